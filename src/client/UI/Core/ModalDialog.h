#pragma once

// What makes a dialog modal (AbstractDialog uses it): the dialog's root is stretched over the
// screen container and gets, beneath everything the template put in it, a full-screen "Blocker"
// image that takes every tap and wheel turn while the dialog is shown, clear or dimming what lies
// under it. The stock show and hide animations ("Idle", "Show", "Hide") fade the dialog in and
// out through a canvas group on its root and pop its panel in.

#include <memory>

#include "ui/Animator.h"
#include "ui/AnimatorController.h"
#include "ui/Color.h"
#include "ui/RectTransform.h"

namespace UI::Core::ModalDialog {

constexpr const char* BlockerName = "Blocker";
constexpr float ShowSeconds = 0.2f;
constexpr float HideSeconds = 0.15f;
// The panel's scale when the show starts and when the hide ends.
constexpr float ShowFromScale = 0.9f;
constexpr float HideToScale = 0.95f;

// Stretches the root and adds the blocker as its first child.
Platform::Ui::RectTransform& AddBlocker(Platform::Ui::RectTransform& root, Platform::Ui::Color dim);

// The stock animations for a panel somewhere under the root.
std::shared_ptr<const Platform::Ui::AnimatorController> StockAnimations(const Platform::Ui::RectTransform& root,
                                                                        const Platform::Ui::RectTransform& panel);
// An animator of the stock animations on the root (with the canvas group they fade).
Platform::Ui::Animator& AddStockAnimator(Platform::Ui::RectTransform& root, const Platform::Ui::RectTransform& panel);

}  // namespace UI::Core::ModalDialog
