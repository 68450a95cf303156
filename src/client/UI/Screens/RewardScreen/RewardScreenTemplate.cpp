// The template "RewardScreen": a dim background over the game and the four visual states, one over
// the other (each inactive until its item comes): Chest, Item, Summary and RankUp.

#include "Localization/LText.h"
#include "UI/Core/UIManager.h"
#include "UI/Screens/RewardScreen/AnimatedRewardStateView.h"
#include "UI/Screens/RewardScreen/ChestView.h"
#include "UI/Screens/RewardScreen/FinalRewardsState.h"
#include "UI/Screens/RewardScreen/ItemState.h"
#include "UI/Screens/RewardScreen/ItemView.h"
#include "UI/Screens/RewardScreen/RankUpState.h"
#include "UI/Screens/RewardScreen/RankUpStateView.h"
#include "UI/Screens/RewardScreen/RewardScreen.h"
#include "UI/Screens/RewardScreen/RewardScreenStyle.h"
#include "UI/Views/CardFace.h"
#include "UI/Views/Elements/StateColorView.h"
#include "UI/Views/Elements/StateObjectView.h"
#include "UI/Views/ManagerCardView.h"
#include "engine/GameObject.h"
#include "ui/AnimatorController.h"
#include "ui/Builders.h"
#include "ui/CanvasGroup.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::RewardScreen {

using namespace Platform::Ui;
using Style = RewardScreenStyle;

namespace {

// Passed to Pin as the anchor, so the position that follows it counts from the middle of the
// parent.
constexpr Vector2 Centre{0.5f, 0.5f};

// A state's full-screen node, inactive until its item comes.
RectTransform& StateNode(const char* name, RectTransform& root) {
    auto& node = Child(name, root).Stretch();
    node.Owner().SetActive(false);
    return node;
}

Button& LocalizedButton(const char* name, RectTransform& parent, const ButtonStyle& style, const char* key, Vector2 position,
                        Vector2 size) {
    auto& button = TextButton(name, parent, style, "");
    button.Node().Pin(Centre, position, size);
    // The button is created without text and this component supplies it by key. The line relies on
    // TextButton naming its text child "Label".
    button.Node().Owner().FindChild("Label")->AddComponent<Localization::LText>(key);
    return button;
}

Platform::Ui::Text& CentredLabel(const char* name, RectTransform& parent, const LabelStyle& style, Vector2 position, Vector2 size) {
    auto& label = Label(name, parent, style);
    label.Node().Pin(Centre, position, size);
    return label;
}

// A researcher card of the card's own size (300 x 420), scaled.
Views::ManagerCardView& Card(RectTransform& parent, Vector2 position, float scale) {
    auto& node = Child("Card", parent).Pin(Centre, position, Views::CardFace::Size);
    // Scaled rather than resized, so the parts inside the card keep the layout made for its full
    // size.
    node.SetScale(scale);
    return Views::ManagerCardView::Build(node);
}

ChestView& BuildChest(RectTransform& root) {
    auto& node = StateNode("Chest", root);
    auto& view = AnimatedRewardStateView::Build(node, Style::StateIn, Style::StateOut);
    auto& top = Icon("Top", node, "");
    top.Node().Pin(Centre, {0.0f, Style::ChestTopY}, Style::ChestHalf);
    auto& bottom = Icon("Bottom", node, "");
    bottom.Node().Pin(Centre, {0.0f, Style::ChestBottomY}, Style::ChestHalf);
    auto& open = LocalizedButton("Open", node, Style::Continue, "rewards.open", {0.0f, Style::ButtonY}, Style::ButtonSize);
    auto& fast = LocalizedButton("OpenFast", node, Style::Fast, "rewards.openfast", {0.0f, Style::SecondButtonY},
                                 Style::SecondButtonSize);
    // Added last because Parts refers to the widgets built above. The view and the state sit on
    // the same node, so deactivating that node takes both away.
    return node.Owner().AddComponent<ChestView>(ChestView::Parts{view, top, bottom, open, fast});
}

ItemState& BuildItem(RectTransform& root) {
    auto& node = StateNode("Item", root);
    auto& view = AnimatedRewardStateView::Build(node, Style::StateIn, Style::StateOut);

    auto& ribbon = Child("Ribbon", node).Pin(Centre, {0.0f, Style::RibbonY}, Style::Ribbon);
    // The ribbon starts in the first colour of the same list that the StateColorView receives, so
    // its initial look is one the view can also select.
    auto& ribbonImage = ribbon.Add<Image>("button").SetColor(Views::CardFace::FrameColors().front());
    auto& tape = ribbon.Owner().AddComponent<Views::Elements::StateColorView>(ribbonImage, Views::CardFace::FrameColors());
    auto& rarity = Label("Rarity", ribbon, Style::Small);
    rarity.Node().Stretch(Padding::Horizontal(16.0f));
    auto& name = CentredLabel("Name", node, Style::Title, {0.0f, Style::NameY}, Style::NameSize);

    // The card layout
    auto& cardLayout = Child("CardLayout", node).Stretch();
    auto& card = Card(cardLayout, {0.0f, Style::CardY}, Style::CardScale);
    auto& cardAmount = CentredLabel("CardAmount", cardLayout, Style::Amount, {0.0f, Style::CardAmountY}, Style::CardAmountSize);
    // The row is 2 * (64 + 280) = 688 wide: one half for the current value and one for the next,
    // each with an icon and a label.
    auto& stats = Child("Stats", cardLayout).Pin(Centre, {0.0f, Style::StatsY}, {2 * (Style::StatIcon.X + Style::StatLabel.X), Style::StatIcon.Y});
    auto& currentIcon = Icon("CurrentIcon", stats, "");
    currentIcon.Node().Pin({0.0f, 0.5f}, {0.0f, 0.0f}, Style::StatIcon);
    auto& current = Label("Current", stats, Style::Stat);
    current.Node().Pin({0.0f, 0.5f}, {Style::StatIcon.X + 8.0f, 0.0f}, Style::StatLabel);
    auto& nextIcon = Icon("NextIcon", stats, "");
    // Placed by its middle, so half its width is added: an offset of 32 makes it start exactly at
    // the row's centre.
    nextIcon.Node().Pin({0.5f, 0.5f}, {Style::StatIcon.X / 2, 0.0f}, Style::StatIcon);
    auto& next = Label("Next", stats, Style::Stat);
    // 64 + 8 + 280 / 2 = 212 puts the label's left edge 72 from the row's centre, the same 8 unit
    // gap after the icon as in the left half.
    next.Node().Pin({0.5f, 0.5f}, {Style::StatIcon.X + 8.0f + Style::StatLabel.X / 2, 0.0f}, Style::StatLabel);
    auto& fill = ProgressBar("Progress", cardLayout, Style::Progress);
    // ProgressBar returns the inner fill, but the bar around it is what must be placed, so it is
    // reached through the fill's parent. A change in that nesting breaks this line.
    auto& bar = *fill.Owner().Parent()->GetComponent<RectTransform>();
    bar.Pin(Centre, {0.0f, Style::ProgressY}, Style::ProgressSize);
    auto& cardsAmount = Label("CardsAmount", bar, Style::Small);
    cardsAmount.Node().Stretch();

    // The resource layout
    auto& resourceLayout = Child("ResourceLayout", node).Stretch();
    auto& itemIcon = Icon("ItemIcon", resourceLayout, "");
    itemIcon.Node().Pin(Centre, {0.0f, Style::ItemIconY}, Style::ItemIcon);
    auto& itemAmount = CentredLabel("ItemAmount", resourceLayout, Style::Amount, {0.0f, Style::ItemAmountY}, Style::CardAmountSize);
    // The two layouts cover the same area and are meant to be shown one at a time. The names are
    // the keys for choosing between them, so a rename must also be made where a state is selected.
    auto& substate = node.Owner().AddComponent<Views::Elements::StateObjectView>(std::vector<Views::Elements::ObjectState>{
        {"Resource", {&resourceLayout.Owner()}}, {"Card", {&cardLayout.Owner()}}});

    // The description and the button hang on the state's node and not on a layout, so they stay
    // whichever layout is chosen.
    auto& desc = CentredLabel("Desc", node, Style::Body, {0.0f, Style::DescY}, Style::DescSize);
    auto& proceed = LocalizedButton("Continue", node, Style::Continue, "rewards.continue", {0.0f, Style::ButtonY}, Style::ButtonSize);
    // Parts is filled by position. Several neighbours are plain labels, so swapping two of them
    // would still compile and show texts in the wrong places.
    return node.Owner().AddComponent<ItemState>(ItemState::Parts{view, proceed, substate, tape, name, desc, rarity, card, cardAmount,
                                                                 {&currentIcon, &nextIcon}, current, next, cardsAmount, fill,
                                                                 itemIcon, itemAmount});
}

FinalRewardsState& BuildSummary(RectTransform& root) {
    auto& node = StateNode("Summary", root);
    // A point without size, 400 / 4 = 100 above the centre. Cells and fly points count from it, so
    // moving it shifts the whole summary.
    auto& cells = Child("Cells", node).Pin(Centre, {0.0f, Style::Spacing.Y / 4}, {0.0f, 0.0f});
    std::vector<ItemView*> views;
    for (int i = 0; i < Style::Cells; ++i) {
        // The cells all start on the same point; the distance between them goes to
        // FinalRewardsState as Spacing.
        auto& cell = Child("Cell" + std::to_string(i), cells).Pin(Centre, {0.0f, 0.0f}, Style::Cell);
        // Raised by half the label's height, 60 / 2 = 30, to leave room for the text along the
        // cell's lower edge.
        auto& card = Card(cell, {0.0f, Style::CellLabel.Y / 2}, Style::CellCardScale);
        auto& level = Label("Level", cell, Style::Small);
        level.Node().Pin({0.5f, 0.0f}, {0.0f, 0.0f}, Style::CellLabel);
        auto& item = Child("Item", cell).Stretch();
        auto& icon = Icon("Icon", item, "");
        icon.Node().Pin(Centre, {0.0f, Style::CellLabel.Y / 2}, Style::CellIcon);
        // Takes the same strip as Level. It lies inside Item, so hiding Item removes the icon and
        // the amount together and leaves the card's level alone.
        auto& amount = Label("Amount", item, Style::Small);
        amount.Node().Pin({0.5f, 0.0f}, {0.0f, 0.0f}, Style::CellLabel);
        views.push_back(&cell.Owner().AddComponent<ItemView>(ItemView::Parts{card, level, item.Owner(), icon, amount}));
        cell.Owner().SetActive(false);
    }
    // Children of the cells' node, so both points share the cells' coordinates: seen from the
    // canvas centre they lie at y -1100 and 1300.
    auto& from = Child("From", cells).Pin(Centre, {0.0f, Style::FlyFromY}, {0.0f, 0.0f});
    auto& to = Child("To", cells).Pin(Centre, {0.0f, Style::FlyToY}, {0.0f, 0.0f});
    auto& next = LocalizedButton("Continue", node, Style::Continue, "rewards.continue", {0.0f, Style::ButtonY}, Style::ButtonSize);
    return node.Owner().AddComponent<FinalRewardsState>(FinalRewardsState::Parts{views, Style::Spacing, from, to, next});
}

// Differs from the other states in its view: RankUpStateView also runs the views of the preview
// cards, so those are built first and passed to it.
RankUpState& BuildRankUp(RectTransform& root) {
    auto& node = StateNode("RankUp", root);
    auto& avatar = Icon("Avatar", node, "");
    avatar.Node().Pin(Centre, {0.0f, Style::AvatarY}, Style::Avatar);
    auto& name = CentredLabel("Name", node, Style::Title, {0.0f, Style::RankNameY}, Style::NameSize);
    auto& unlocks = CentredLabel("Unlocks", node, Style::Body, {0.0f, Style::UnlocksY}, Style::NameSize);
    // A fixed text, localized here by its key; RankUpState gets no reference to it.
    unlocks.Owner().AddComponent<Localization::LText>("rewards.rankup.unlocks");

    auto& previews = Child("Researchers", node).Pin(Centre, {0.0f, Style::PreviewTopY}, {0.0f, 0.0f});
    std::vector<UnlockResearcherPreview*> slots;
    std::vector<AbstractRewardStateView*> cardViews;
    for (int i = 0; i < Style::PreviewSlots; ++i) {
        // Three to a row, with the middle column on the centre. Slot 0 is at (-300, 0); slot 4 has
        // column 4 % 3 - 1 = 0 and row 4 / 3 = 1, which gives (0, -290).
        const Vector2 position{Style::PreviewSpacing.X * static_cast<float>(i % 3 - 1),
                               -Style::PreviewSpacing.Y * static_cast<float>(i / 3)};
        auto& slot = Child("Preview" + std::to_string(i), previews).Pin(Centre, position, {0.0f, 0.0f});
        auto& slotView = AnimatedRewardStateView::Build(slot, Style::PreviewIn, Style::PreviewOut);
        auto& card = Card(slot, {0.0f, 0.0f}, Style::PreviewScale);
        // The slot goes into two lists: this one lets the state fill it, while cardViews lets the
        // rank-up view animate it. Both must cover the same slots.
        slots.push_back(&slot.Owner().AddComponent<UnlockResearcherPreview>(card, slotView));
        cardViews.push_back(&slotView);
        // The rank-up view plays only active card views, so a slot left inactive is neither
        // animated nor waited for.
        slot.Owner().SetActive(false);
    }

    // Carries the alpha that the tracks below drive, so the state fades as a whole and not widget
    // by widget.
    node.Add<CanvasGroup>();
    auto controller = std::make_shared<AnimatorController>();
    // Idle has no tracks and leaves the alpha alone. The other two take their names from the
    // constants that RankUpStateView looks up in its constructor, and each curve lasts as long as
    // its state, so the fade ends with it.
    controller->AddState({"Idle", 0.0f, true, 1.0f, {}})
        .AddState({RankUpStateView::ShowClip, Style::StateIn, false, 1.0f,
                   {AnimationTrack("", AnimatedProperty::Alpha, Curve::Between(0.0f, 1.0f, Style::StateIn))}})
        .AddState({RankUpStateView::HideClip, Style::StateOut, false, 1.0f,
                   {AnimationTrack("", AnimatedProperty::Alpha, Curve::Between(1.0f, 0.0f, Style::StateOut))}});
    auto& view = node.Owner().AddComponent<RankUpStateView>(node.Add<Animator>(controller), cardViews);
    auto& next = LocalizedButton("Continue", node, Style::Continue, "rewards.continue", {0.0f, Style::ButtonY}, Style::ButtonSize);
    return node.Owner().AddComponent<RankUpState>(RankUpState::Parts{view, avatar, name, next, slots});
}

}  // namespace

void RewardScreen::Register(TemplateRegistry& registry) {
    registry.Register(
        Core::UIManager::ScreenSet, TemplateName,
        [](RectTransform& root) {
            root.Stretch();
            auto& background = Child("Background", root).Stretch();
            background.Add<Image>().SetColor(Style::Dim).SetRaycastTarget(true);  // nothing beneath takes a tap
            auto& backgroundView = AnimatedRewardStateView::Build(background, Style::BackgroundIn, Style::BackgroundOut);
            // A braced list is evaluated left to right, so the nodes are created in this order,
            // after the background. Each state must serve a different item class, or the screen's
            // constructor throws.
            std::vector<BaseVisualState*> states{&BuildChest(root), &BuildItem(root), &BuildSummary(root), &BuildRankUp(root)};
            // Added once its parts exist. The two speed-up values are left out and take their
            // defaults, 0.5 s and a scale of 2.
            root.Add<RewardScreen>(Parts{backgroundView, std::move(states)});
        },
        Layer::Dialog);
}

}  // namespace UI::Screens::RewardScreen
