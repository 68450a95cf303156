/*
 * Builds the small controls shared by the battle-pass views, creating each node first and then
 * adding behaviour to its owner as components. KeyButton combines the other ideas: a text button
 * whose label follows a key and which gets Clicky's press reaction.
 */
#include "UI/Screens/BattlePass/BattlePassScreenParts.h"

#include <memory>

#include "Localization/LText.h"
#include "UI/Animations/ClickAnimation.h"
#include "UI/Screens/BattlePass/BattlePassScreenStyle.h"
#include "ui/Animator.h"
#include "ui/AnimatorController.h"

namespace UI::Screens::BattlePass {

using Platform::Ui::RectTransform;
using Style = BattlePassScreenStyle;

void BattlePassScreenParts::Clicky(RectTransform& node, Sound::SfxId sfx) {
    auto controller = std::make_shared<Platform::Ui::AnimatorController>();
    // The controller has a single looping state and declares the Pressed flag under
    // ClickAnimation's own name; the two must stay the same.
    controller->AddState({"Idle", 0.0f, true, 1.0f, {}})
        .AddParameter(Animations::ClickAnimation::Pressed, Platform::Ui::ParameterType::Bool);
    node.Owner().AddComponent<Animations::ClickAnimation>(node.Add<Platform::Ui::Animator>(controller), sfx);
}

Platform::Ui::Text& BattlePassScreenParts::KeyLabel(const char* name, RectTransform& parent, const Platform::Ui::LabelStyle& style,
                                                    const char* key) {
    auto& label = Platform::Ui::Label(name, parent, style);
    label.Owner().AddComponent<Localization::LText>(key);
    return label;
}

Platform::Ui::Button& BattlePassScreenParts::KeyButton(const char* name, RectTransform& parent, Platform::Ui::Color color,
                                                       const char* key, Sound::SfxId sfx) {
    const auto& label = color == Style::Gold ? Style::OnGold : Style::Centered;
    auto& button = Platform::Ui::TextButton(name, parent, {"button", color, label, Platform::Ui::Padding::All(10.0f)}, "");
    // The button is built with empty text because LText supplies it. The child must be called
    // "Label": the result of FindChild is used unchecked.
    button.Owner().FindChild("Label")->AddComponent<Localization::LText>(key);
    Clicky(button.Node(), sfx);
    return button;
}

}  // namespace UI::Screens::BattlePass
