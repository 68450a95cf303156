#pragma once

// NetErrorDialog: the dialog shown when the backend cannot be reached. It covers the whole screen
// (a dim blocker takes every tap below it) with a message and one button, the connection button.
//
// Show(callback) keeps the callback (replacing one kept before) and activates the dialog; each
// activation plays the animator's "Show", at whose end (Shown) the button starts listening. A
// press removes the listener, plays "Hide", and runs the kept callback once, clearing it first,
// so a second press runs nothing. At the end of "Hide" (Hidden) the dialog deactivates.
//
//     UIRoot::Services services{..., [](RectTransform& slot) -> INetErrorDialog& {
//         return NetErrorDialog::Build(slot);
//     }};

#include <functional>
#include <memory>

#include "UI/Core/INetErrorDialog.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Animator.h"
#include "ui/AnimatorController.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Geometry.h"
#include "ui/RectTransform.h"

namespace Initialization {

struct NetErrorDialogStyle {
    static constexpr Platform::Ui::Color Blocker = Platform::Ui::Color::Rgba(0x000000B3);
    static constexpr Platform::Ui::Color Panel = Platform::Ui::Color::Rgba(0xF4E9D2FF);
    static constexpr Platform::Ui::Vector2 PanelSize{860.0f, 560.0f};
    static constexpr Platform::Ui::Color MessageColor = Platform::Ui::Color::Rgba(0x2B2F3AFF);
    static constexpr Platform::Ui::Vector2 MessageSize{760.0f, 220.0f};
    static constexpr float MessageY = 80.0f;
    static constexpr float MessageFontSize = 48.0f;
    static constexpr Platform::Ui::Color Button = Platform::Ui::Color::Rgba(0x3F7D3AFF);
    static constexpr Platform::Ui::Color ButtonText = Platform::Ui::Color::Rgba(0xFFFFFFFF);
    static constexpr Platform::Ui::Vector2 ButtonSize{480.0f, 140.0f};
    static constexpr float ButtonY = -150.0f;
    static constexpr float ButtonFontSize = 52.0f;
    static constexpr float AnimationSeconds = 0.2f;
};

class NetErrorDialog final : public Platform::Engine::Component, public UI::Core::INetErrorDialog {
public:
    static constexpr const char* MessageKey = "neterror.message";
    static constexpr const char* ButtonKey = "neterror.button";

    NetErrorDialog(Platform::Ui::Animator& animator, Platform::Ui::Button& connectionButton);

    // Builds the dialog into `slot` (inactive) and returns it.
    static NetErrorDialog& Build(Platform::Ui::RectTransform& slot);
    static std::shared_ptr<const Platform::Ui::AnimatorController> Animations();

    void Show(std::function<void()> onButton) override;
    // The ends of the "Show" and "Hide" animations.
    void Shown();
    void Hidden();

    bool HasCallback() const { return static_cast<bool>(_onClick); }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnConnectionClicked();

    Platform::Engine::WeakRef<Platform::Ui::Animator> _animator;
    Platform::Engine::WeakRef<Platform::Ui::Button> _connectionButton;
    std::function<void()> _onClick;
    Platform::Rx::Subscription _click;
    Platform::Rx::Subscription _stateEnded;
};

}  // namespace Initialization
