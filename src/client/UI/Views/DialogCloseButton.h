#pragma once

// DialogCloseButton: the dialogs' "×" button in the top-right corner of their panel, `margin`
// in from both edges, with the click animation and sound.

#include <memory>

#include "Sound/SfxId.h"
#include "UI/Animations/ClickAnimation.h"
#include "ui/Animator.h"
#include "ui/AnimatorController.h"
#include "ui/Builders.h"

namespace UI::Views {

inline Platform::Ui::Button& DialogCloseButton(Platform::Ui::RectTransform& panel, Platform::Ui::Color color,
                                               Platform::Ui::Vector2 size, float font, float margin) {
    using namespace Platform::Ui;
    auto& close = TextButton("Close", panel,
                             {"card_frame", color, {font, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink},
                              Padding::All(4.0f)},
                             "\u00D7");
    close.Node().Pin({1.0f, 1.0f}, {-margin, -margin}, size);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({"Idle", 0.0f, true, 1.0f, {}}).AddParameter(Animations::ClickAnimation::Pressed, ParameterType::Bool);
    close.Node().Owner().AddComponent<Animations::ClickAnimation>(close.Node().Add<Animator>(controller), Sound::SfxId::ButtonDefault);
    return close;
}

}  // namespace UI::Views
