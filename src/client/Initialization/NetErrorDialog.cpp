/*
 * Builds the dialog's node tree in code and runs it as a small cycle driven by the animator.
 * Activation plays one animation, its end arms the button, a press plays the other, and that one's
 * end deactivates the object. The button listener therefore exists only between the end of the
 * opening animation and the press.
 */
#include "Initialization/NetErrorDialog.h"

#include <utility>

#include "Localization/LText.h"
#include "engine/GameObject.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace Initialization {

namespace {

using Platform::Ui::RectTransform;
using Style = NetErrorDialogStyle;

Platform::Ui::Text& Label(RectTransform& node, const char* key, float fontSize, Platform::Ui::Color color) {
    auto& text = node.Add<Platform::Ui::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.SetAlignment(Platform::Ui::Alignment::MiddleCenter);
    // The text lies over its parent's image, so it must not catch the tap meant for the button.
    text.SetRaycastTarget(false);
    node.Owner().AddComponent<Localization::LText>(key);
    return text;
}

}  // namespace

NetErrorDialog::NetErrorDialog(Platform::Ui::Animator& animator, Platform::Ui::Button& connectionButton)
    : _animator(&animator), _connectionButton(&connectionButton) {
    // The state names compared here must match those in Animations and in the Play calls,
    // otherwise the button is never armed or the dialog never closes.
    _stateEnded = animator.StateEnded().Subscribe([this](const std::string& state) {
        if (state == "Show") Shown();
        if (state == "Hide") Hidden();
    });
}

std::shared_ptr<const Platform::Ui::AnimatorController> NetErrorDialog::Animations() {
    auto controller = std::make_shared<Platform::Ui::AnimatorController>();
    controller->AddState({"Idle", 0.0f, true, 1.0f, {}});
    // With a length of 0.2 s at speed 1, a press 0.1 s after opening does nothing, because the
    // button is not listened to yet.
    controller->AddState({"Show", Style::AnimationSeconds, false, 1.0f, {}});
    controller->AddState({"Hide", Style::AnimationSeconds, false, 1.0f, {}});
    return controller;
}

NetErrorDialog& NetErrorDialog::Build(RectTransform& slot) {
    auto& root = RectTransform::Create("NetErrorDialog", &slot).Stretch();
    root.Add<Platform::Ui::Image>().SetColor(Style::Blocker);  // takes the taps meant for what lies below
    auto& animator = root.Add<Platform::Ui::Animator>(Animations());

    auto& panel = RectTransform::Create("Panel", &root).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Style::PanelSize);
    panel.Add<Platform::Ui::Image>("dialog_panel").SetColor(Style::Panel);
    auto& message = RectTransform::Create("Message", &panel).Pin({0.5f, 0.5f}, {0.0f, Style::MessageY}, Style::MessageSize);
    Label(message, MessageKey, Style::MessageFontSize, Style::MessageColor).SetWrap(true);

    auto& buttonNode = RectTransform::Create("Connection", &panel).Pin({0.5f, 0.5f}, {0.0f, Style::ButtonY}, Style::ButtonSize);
    buttonNode.Add<Platform::Ui::Image>("button_green").SetColor(Style::Button);
    auto& button = buttonNode.Add<Platform::Ui::Button>();
    Label(RectTransform::Create("Label", &buttonNode).Stretch(), ButtonKey, Style::ButtonFontSize, Style::ButtonText);

    auto& dialog = root.Add<NetErrorDialog>(animator, button);
    root.Owner().SetActive(false);
    return dialog;
}

void NetErrorDialog::Show(std::function<void()> onButton) {
    _onClick = std::move(onButton);
    // The callback is stored before activation, which leads to OnEnable and starts the animation.
    Owner().SetActive(true);
}

void NetErrorDialog::OnEnable() {
    if (auto* animator = _animator.Get()) animator->Play("Show");
}

void NetErrorDialog::Shown() {
    auto* button = _connectionButton.Get();
    // A live subscription is kept as it is, since a second one would handle a single press twice.
    if (!button || !_click.IsDisposed()) return;
    _click = button->Clicked().Subscribe([this] { OnConnectionClicked(); });
}

void NetErrorDialog::OnConnectionClicked() {
    _click.Dispose();
    if (auto* animator = _animator.Get()) animator->Play("Hide");
    // The callback is moved out before it is called, so a new one that it hands to Show is not
    // wiped afterwards.
    auto callback = std::exchange(_onClick, nullptr);
    if (callback) callback();
}

void NetErrorDialog::Hidden() { Owner().SetActive(false); }

void NetErrorDialog::OnDestroy() {
    // Both handlers capture this component, so they are dropped before it goes away.
    _click.Dispose();
    _stateEnded.Dispose();
}

}  // namespace Initialization
