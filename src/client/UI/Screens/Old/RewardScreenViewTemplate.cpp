// The "RewardScreenView" template: a background and, above it, one node per part of the
// presentation, each inactive until its record comes: Chest, Item, RankUp, ManagerUpgrade and
// Summary, with the three buttons on top.

#include "Localization/LText.h"
#include "UI/Core/UIManager.h"
#include "UI/Screens/Old/RewardScreenView.h"
#include "UI/Screens/Old/RewardScreenViewStyle.h"
#include "UI/Screens/RewardScreen/AnimatedRewardStateView.h"
#include "engine/GameObject.h"
#include "ui/Builders.h"
#include "ui/CanvasGroup.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::Old {

using namespace Platform::Ui;
using RewardScreen::AnimatedRewardStateView;
using Style = RewardScreenViewStyle;

namespace {

constexpr Vector2 Centre{0.5f, 0.5f};

// Makes a full-size child of the root and deactivates it at once, so whatever is then built under
// it stays hidden until the node is activated.
RectTransform& StateNode(const char* name, RectTransform& root) {
    auto& node = Child(name, root).Stretch();
    node.Owner().SetActive(false);
    return node;
}

// Builds one of the shared bottom buttons. The button is itself inactive, unlike the Continue
// buttons inside RankUp and ManagerUpgrade, which appear together with their node.
Button& KeyButton(const char* name, RectTransform& parent, Color color, const char* key, Vector2 position, Vector2 size) {
    auto& button = TextButton(name, parent, {"button", color, Style::ButtonLabel, Padding::All(10.0f)}, "");
    button.Node().Pin(Centre, position, size);
    // The caption starts empty and the LText component carries its key. The lookup relies on
    // TextButton naming its caption child "Label"; the result is used without a null check.
    button.Node().Owner().FindChild("Label")->AddComponent<Localization::LText>(key);
    button.Owner().SetActive(false);
    return button;
}

// Each line gets the same centred 900 x 100 box, so only the height distinguishes one from
// another.
Platform::Ui::Text& Line(const char* name, RectTransform& parent, const LabelStyle& style, float y) {
    auto& label = Label(name, parent, style);
    label.Node().Pin(Centre, {0.0f, y}, Style::LineSize);
    return label;
}

Image& Picture(const char* name, RectTransform& parent, const char* sprite, Vector2 size, float y) {
    auto& image = Icon(name, parent, sprite);
    image.Node().Pin(Centre, {0.0f, y}, size);
    return image;
}

// Icon and Next share one position, as do Name and NextName, so the new rank can take the old
// one's place without any layout change.
NewRankView& BuildNewRank(RectTransform& node) {
    auto& label = Line("Label", node, Style::Title, Style::RankLabelY);
    label.SetString("");
    auto& icon = Picture("Icon", node, "rank_badge", Style::RankIcon, Style::RankY);
    auto& next = Picture("Next", node, "rank_badge", Style::RankIcon, Style::RankY);
    auto& name = Line("Name", node, Style::Title, Style::RankNameY);
    auto& nextName = Line("NextName", node, Style::Title, Style::RankNameY);
    auto& more = Line("More", node, Style::Body, Style::MoreY);
    auto& proceed = TextButton("Continue", node, {"button", Style::ContinueColor, Style::ButtonLabel, Padding::All(10.0f)}, "");
    proceed.Node().Pin(Centre, {0.0f, Style::ButtonY}, Style::ButtonSize);
    // The search starts at the button's own node, so it does not pick up the RankUp title, which
    // is also named "Label".
    proceed.Node().Owner().FindChild("Label")->AddComponent<Localization::LText>("rewards.continue");
    // Parts are filled by position and not in creation order. Icon and next have the same type, as
    // do the text lines, so a swapped pair would still compile.
    return node.Owner().AddComponent<NewRankView>(NewRankView::Parts{icon, next, label, name, nextName, proceed, more, {}});
}

// Does not use StateNode because this part is a fixed 900 x 900 panel, not a stretched node; it
// deactivates itself at the end instead. Target and Stat start without a sprite.
Modules::Old::ManagerUpgradeState& BuildManagerUpgrade(RectTransform& root) {
    auto& node = Child("ManagerUpgrade", root).Pin(Centre, {0.0f, 0.0f}, Style::UpgradePanel);
    node.Add<Image>().SetColor(Style::Panel);
    auto& group = node.Add<CanvasGroup>();
    auto& name = Line("Name", node, Style::Title, 340.0f);
    auto& target = Picture("Target", node, "", Style::UpgradeIcon, 120.0f);
    auto& stat = Icon("Stat", node, "");
    stat.Node().Pin(Centre, {-250.0f, -100.0f}, Style::StatIcon);
    auto& statName = Line("StatName", node, Style::Body, -200.0f);
    auto& value = Label("Value", node, Style::Value);
    // The box is 500 wide around x = 60, so its left edge is at -190. The stat icon ends at -250 +
    // 40 = -210, which puts the left-aligned number 20 to its right.
    value.Node().Pin(Centre, {60.0f, -100.0f}, Style::ValueSize);
    auto& proceed = TextButton("Continue", node, {"button", Style::ContinueColor, Style::ButtonLabel, Padding::All(10.0f)}, "");
    proceed.Node().Pin({0.5f, 0.0f}, {0.0f, 60.0f + Style::ButtonSize.Y / 2}, Style::ButtonSize);
    proceed.Node().Owner().FindChild("Label")->AddComponent<Localization::LText>("rewards.continue");
    // The two times are neighbouring floats and the two colours neighbouring Colors, so their
    // order here decides which is which.
    auto& panel = node.Owner().AddComponent<Modules::Old::ManagerUpgradeState>(Modules::Old::ManagerUpgradeState::Parts{
        group, target, value, stat, statName, name, proceed, Curve::Between(0.0f, 1.0f), Style::FadeTime, Style::CountUpTime,
        Color::White(), Style::UpdatedValue});
    node.Owner().SetActive(false);
    return panel;
}

}  // namespace

// Registers a builder that captures nothing and works only on the root it is given. Nodes are
// created from back to front, and components that refer to other parts are added once those parts
// exist.
void RewardScreenView::Register(TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) {
        root.Stretch();
        auto& background = StateNode("Background", root);
        // The background takes raycasts, so taps that miss the buttons do not reach what lies
        // behind the screen.
        background.Add<Image>().SetColor(Style::Dim).SetRaycastTarget(true);
        auto& backgroundView = AnimatedRewardStateView::Build(background, Style::BackgroundIn, Style::BackgroundOut);

        auto& chest = StateNode("Chest", root);
        auto& chestState = AnimatedRewardStateView::Build(chest, Style::StateIn, Style::StateOut);
        auto& chestView = Picture("Picture", chest, Style::ChestSprite, Style::ChestIcon, Style::ChestY);

        auto& item = StateNode("Item", root);
        auto& itemState = AnimatedRewardStateView::Build(item, Style::StateIn, Style::StateOut);
        auto& itemView = Picture("Picture", item, Style::ItemSprite, Style::ItemIcon, Style::ItemY);

        auto& rankUp = StateNode("RankUp", root);
        auto& rankState = AnimatedRewardStateView::Build(rankUp, Style::StateIn, Style::StateOut);
        auto& newRank = BuildNewRank(rankUp);

        auto& upgrade = BuildManagerUpgrade(root);

        auto& summary = StateNode("Summary", root);
        // From and To have no size and draw nothing: they only mark the two ends of the flight.
        auto& from = Child("From", summary).Pin(Centre, {0.0f, Style::FlyFromY}, {0.0f, 0.0f});
        auto& to = Child("To", summary).Pin(Centre, {0.0f, Style::FlyToY}, {0.0f, 0.0f});
        // Created before FinalRewardsState, which needs a reference to it. It hangs under the
        // root, not under Summary, so activating Summary alone does not show it.
        auto& small = KeyButton("ContinueSmall", root, Style::ContinueColor, "rewards.continue", {0.0f, Style::ButtonY},
                                Style::SmallButtonSize);
        auto& finalRewards = summary.Owner().AddComponent<RewardScreen::FinalRewardsState>(
            RewardScreen::FinalRewardsState::Parts{{}, {0.0f, 0.0f}, from, to, small});

        // Sits at the same centre and has the same caption key as ContinueSmall, so the two would
        // overlap if both were active.
        auto& full = KeyButton("ContinueFull", root, Style::ContinueColor, "rewards.continue", {0.0f, Style::ButtonY},
                               Style::ButtonSize);
        auto& fast = KeyButton("FastOpen", root, Style::FastColor, "rewards.openfast", {0.0f, Style::SecondButtonY},
                               Style::ButtonSize);

        // Added last because it takes references to the parts built above. The chest and item
        // pictures are passed as their owner objects, separately from the states that animate the
        // surrounding nodes.
        root.Owner().AddComponent<RewardScreenView>(Parts{backgroundView, chestState, itemState, rankState, upgrade, finalRewards,
                                                          full, small, fast, chestView.Owner(), itemView.Owner(), newRank});
    });
}

}  // namespace UI::Screens::Old
