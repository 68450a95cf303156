/*
 * Builds the object tree of a generator row in code and binds it to one generator's data at a
 * time. Build creates the blocks through the helpers below, which return their view components,
 * and passes these to the GeneratorView it adds last. Init then hands each sub-view its part of
 * the data and keeps only the visibility and lock subscriptions for itself. The helpers also
 * collect the id fillers in one shared list, so that Init can give all of them the generator's id.
 * Dispose undoes a binding but keeps the tree, which is ready for the next Init.
 */
#include "UI/Screens/ProductionScreen/GeneratorView.h"

#include "UI/Screens/PlacedParts.h"
#include "Sound/SfxId.h"
#include "Tutorial/TutorialUiIds.h"
#include "UI/Screens/BattlePass/BattlePassScreenParts.h"
#include "UI/Screens/ProductionScreen/GeneratorViewStyle.h"
#include "UI/Tooltips/TooltipHideTimer.h"
#include "UI/Views/Elements/StateColorView.h"
#include "UI/Views/Elements/StateObjectView.h"
#include "engine/GameObject.h"
#include "ui/Builders.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/LayoutElement.h"
#include "ui/Text.h"

namespace UI::Screens::ProductionScreen {

using Platform::Ui::Image;
using Platform::Ui::RectTransform;
using Platform::Ui::Text;
using Style = GeneratorViewStyle;
using Views::Elements::ObjectState;
using Views::Elements::StateObjectView;

// The parts are held as weak references, because the object tree owns them and they may be
// destroyed before this component; that is why each use tests Get() first.
GeneratorView::GeneratorView(const Parts& parts)
    : _animator(&parts.Animator), _lockedState(&parts.LockedStateView), _cardView(&parts.Card),
      _controlBlockView(&parts.ControlBlock), _lockedProductionView(&parts.LockedProduction),
      _productionProgressBar(&parts.ProductionProgress), _productionView(&parts.Production) {
    for (auto* filler : parts.UiRuleFillers) _uiRuleFillers.emplace_back(filler);
}

// May be called again on a bound row without a Dispose in between. The data must stay alive until
// the next Dispose, since the sub-views are bound to objects reached through it.
void GeneratorView::Init(IGeneratorData& data) {
    Dispose();
    if (auto* animator = _animator.Get()) animator->Play(AppearState);
    _disposableList += data.IsVisible().Subscribe([this](bool visible) { Owner().SetActive(visible); });
    // Only the lock state is switched here; which block that shows is decided by the state list
    // made in Build.
    _disposableList += data.LockedData().IsUnlocked().Subscribe([this](bool unlocked) {
        if (auto* state = _lockedState.Get()) state->SetState(unlocked ? UnlockedState : LockedState);
    });
    if (auto* bar = _productionProgressBar.Get()) bar->Init(data.ProgressData().Progress());
    if (auto* view = _lockedProductionView.Get()) view->Init(data.LockedData());
    if (auto* view = _productionView.Get()) view->Init(data.ProgressData());
    if (auto* view = _controlBlockView.Get()) view->Init(data.ControlBlockData());
    if (auto* view = _cardView.Get()) {
        auto* card = data.CardData();
        // Set in both directions, because a pooled row may have hidden its card for the previous
        // generator and must show it again for one that has a manager.
        view->Owner().SetActive(card != nullptr);
        if (card) view->Init(*card);
    }
    for (auto& filler : _uiRuleFillers)
        if (auto* item = filler.Get()) item->FillId(data.Id().ToString());
}

// Can run on a row that was never bound or is already released, since Init calls it first and
// OnDestroy calls it last. The id fillers are left alone and keep the last id until the next Init
// replaces it.
void GeneratorView::Dispose() {
    _disposableList.Dispose();
    if (auto* view = _cardView.Get()) view->Dispose();
    if (auto* view = _controlBlockView.Get()) view->Dispose();
    if (auto* view = _lockedProductionView.Get()) view->Dispose();
    if (auto* view = _productionView.Get()) view->Dispose();
    if (auto* bar = _productionProgressBar.Get()) bar->Dispose();
}

namespace {

// Makes a label and pins it in one step; the position is an offset from the anchor point of the
// parent.
Text& Caption(const char* name, RectTransform& parent, const Platform::Ui::LabelStyle& style, Platform::Ui::Vector2 anchor,
              Platform::Ui::Vector2 position, Platform::Ui::Vector2 size) {
    auto& label = Platform::Ui::Label(name, parent, style);
    label.Node().Pin(anchor, position, size);
    return label;
}

// The pressed look and the click sound of a control (the battle-pass screen's, shared).
void Clicky(RectTransform& node, Sound::SfxId sfx) { BattlePass::BattlePassScreenParts::Clicky(node, sfx); }

// The marker has to be added first, because the filler is constructed with a reference to it. The
// caller must put the result in the fillers list, or Init will never give it an id.
Tutorial::RuleUiIdFiller& IdFiller(RectTransform& node, const char* rule) {
    auto& marker = node.Add<Tutorial::UiIdMarker>();
    return node.Owner().AddComponent<Tutorial::RuleUiIdFiller>(marker, rule);
}

// The row fades in whenever it is bound.
std::shared_ptr<const Platform::Ui::AnimatorController> RowAnimations() {
    auto controller = std::make_shared<Platform::Ui::AnimatorController>();
    controller->AddState({"Idle", 0.0f, true, 1.0f, {}});
    Platform::Ui::AnimatorState appear{GeneratorView::AppearState, Style::AppearSeconds, false, 1.0f, {}};
    // Alpha runs from 0 to 1 over AppearSeconds, the same 0.25 used as the state's length, so the
    // two must change together.
    appear.Tracks.emplace_back("", Platform::Ui::AnimatedProperty::Alpha,
                               Platform::Ui::Curve::Between(0.0f, 1.0f, Style::AppearSeconds, Platform::Ui::Ease::OutQuad));
    controller->AddState(std::move(appear));
    // Leads from the fade to Idle; Init starts the fade again by playing the state by its name, so
    // both must use AppearState.
    controller->AddTransition({GeneratorView::AppearState, "Idle", {}, 1.0f, 0.0f});
    return controller;
}

// Builds the left block. The produce and collect buttons sit on the same block, and the state list
// near the end decides which frame or button is visible.
GeneratorControlBlockView& BuildControlBlock(RectTransform& block, std::vector<Tutorial::RuleUiIdFiller*>& fillers) {
    const Platform::Ui::Vector2 top{0.5f, 1.0f};
    // The ready and running frames have the same place, size and sprite and differ in colour, so
    // switching the state looks like one frame changing colour.
    auto& ready = Picture("Ready", block, top, {0.0f, 0.0f}, Style::FrameSize, "button");
    ready.SetColor(Style::ReadyFrame);
    auto& running = Picture("Running", block, top, {0.0f, 0.0f}, Style::FrameSize, "button");
    running.SetColor(Style::RunningFrame);
    auto& icon = Picture("GeneratorIcon", block, top, {0.0f, -10.0f}, Style::GeneratorIconSize);

    // The produce button has its own node with a clear image instead of sitting on a frame, so it
    // stays in place whichever of the two frames is switched off.
    auto& produceNode = Placed("Produce", block, top, {0.0f, 0.0f}, Style::FrameSize);
    produceNode.Add<Image>().SetColor(Platform::Ui::Color::Clear());
    auto& produce = produceNode.Add<Platform::Ui::Button>();
    produce.SetTransition(Platform::Ui::SelectableTransition::None);
    Clicky(produceNode, Sound::SfxId::ButtonDefault);
    // Appended to the caller's list, through which Init later reaches this filler.
    fillers.push_back(&IdFiller(produceNode, Tutorial::TutorialUiIds::GeneratorProduceRule));

    auto& scienceNode = Placed("Science", block, {0.5f, 1.0f}, {0.0f, -96.0f}, Style::ScienceButtonSize);
    scienceNode.Add<Image>("button").SetColor(Style::ScienceButton);
    auto& collect = scienceNode.Add<Platform::Ui::Button>();
    Clicky(scienceNode, Sound::SfxId::ButtonDefault);
    auto& scienceIcon = Picture("Icon", scienceNode, {0.0f, 0.5f}, {10.0f, 0.0f}, Style::ScienceIconSize);
    // The text starts at 44 + 16 = 60 and is 200 - 44 - 26 = 130 wide, so it ends at 190, leaving
    // 10 units on the right to match the icon's inset on the left.
    auto& scienceAmount = Caption("Amount", scienceNode, Style::Science, {0.0f, 0.5f}, {Style::ScienceIconSize.X + 16.0f, 0.0f},
                                  {Style::ScienceButtonSize.X - Style::ScienceIconSize.X - 26.0f, Style::ScienceButtonSize.Y});
    // Hidden until the Science state shows it.
    scienceNode.Owner().SetActive(false);

    auto& notification = Picture("Notification", block, {0.5f, 1.0f}, {70.0f, -4.0f}, Style::NotificationSize, "button");
    notification.SetColor(Style::Notification);
    notification.Owner().SetActive(false);

    auto& count = Caption("Count", block, Style::Owned, {0.5f, 0.0f}, {0.0f, 30.0f}, {Style::ControlSize.X, Style::CountHeight});
    auto& scienceFill = Platform::Ui::ProgressBar("ScienceBar", block, {"bar_back", Style::BarTrack, "bar_fill", Style::ScienceButton});
    // ProgressBar returns the fill, whose parent is the whole bar; the parent is the node to
    // place, and the view added to it drives the fill.
    auto& scienceBar = *RectTransform::Of(*scienceFill.Owner().Parent());
    scienceBar.Pin({0.5f, 0.0f}, {0.0f, 10.0f}, Style::ScienceBarSize);
    auto& scienceProgress = scienceBar.Owner().AddComponent<Views::Elements::ProgressBarView>(scienceFill);
    // A point without size at the middle of the frame, 160 / 2 = 80 below the block's top.
    auto& shields = Placed("ShieldEffects", block, top, {0.0f, -Style::FrameSize.Y / 2}, {0.0f, 0.0f});

    // Normal: the ready frame; Produce: the running frame; Science: the collect button.
    auto& states = block.Owner().AddComponent<StateObjectView>(std::vector<ObjectState>{
        {"Normal", {&ready.Owner()}}, {"Produce", {&running.Owner()}}, {"Science", {&scienceNode.Owner()}}});
    // The parts are matched by position. produce and collect have the same type, as do count and
    // scienceAmount, so a swapped pair would compile and bind the wrong control.
    return block.Owner().AddComponent<GeneratorControlBlockView>(GeneratorControlBlockView::Parts{
        icon, states, produce, collect, scienceProgress, count, scienceIcon, scienceAmount, notification.Owner(), shields});
}

// Builds the middle block. The cycle's bar is made here but driven by GeneratorView, so it is
// passed out through cycleBar, which is set before the function returns.
UnlockedProductionView& BuildProduction(RectTransform& block, Views::Elements::ProgressBarView*& cycleBar,
                                        const Platform::Ui::TemplateRegistry& templates,
                                        std::vector<Tutorial::RuleUiIdFiller*>& fillers) {
    const Platform::Ui::Vector2 topLeft{0.0f, 1.0f};
    auto& resourceIcon = Picture("ResourceIcon", block, topLeft, {0.0f, 0.0f}, Style::ResourceIconSize);
    // The count begins at 64 + 16 = 80, right of the icon, and takes the remaining 540 - 80 = 460
    // units of the block.
    const float countX = Style::ResourceIconSize.X + 16.0f;
    auto& count = Caption("Count", block, Style::Count, topLeft, {countX, 0.0f},
                          {Style::ProductionSize.X - countX, Style::ResourceIconSize.Y});
    auto& effectAnchor = Placed("EffectAnchor", block, topLeft, {countX + 120.0f, -Style::ResourceIconSize.Y / 2}, {0.0f, 0.0f});

    // The cycle's bar with the cycle time (idle) or the time left (running) over it.
    auto& fill = Platform::Ui::ProgressBar("Cycle", block, {"bar_back", Style::BarTrack, "bar_fill", Style::NormalFill});
    // As with the science bar, the parent of the returned fill is the node to place.
    auto& bar = *RectTransform::Of(*fill.Owner().Parent());
    bar.Pin({0.5f, 1.0f}, {0.0f, Style::BarY}, Style::BarSize);
    cycleBar = &bar.Owner().AddComponent<Views::Elements::ProgressBarView>(fill);
    // Both captions fill the same area over the bar, so only one may be active at a time; the time
    // left starts hidden.
    auto& timer = Caption("Timer", bar, Style::Time, {0.5f, 0.5f}, {0.0f, 0.0f}, Style::BarSize);
    auto& timeLeft = Caption("TimeLeft", bar, Style::Time, {0.5f, 0.5f}, {0.0f, 0.0f}, Style::BarSize);
    timeLeft.Owner().SetActive(false);
    // A fast generator's cycle is too short to follow: its bar shows full, in its own colour.
    auto& fast = Platform::Ui::Child("Fast", bar).Stretch().Add<Image>("bar_fill");
    fast.SetColor(Style::FastFill).SetRaycastTarget(false);
    // The fast fill was created after the captions, so it is moved to the front of the child order
    // to be drawn behind them and leave the time readable.
    fast.Owner().SetAsFirstSibling();
    fast.Owner().SetActive(false);
    // Swaps one fill for the other, so the Normal fill is hidden while the Fast one is shown.
    auto& progressState = bar.Owner().AddComponent<StateObjectView>(
        std::vector<ObjectState>{{"Normal", {&fill.Owner()}}, {"Fast", {&fast.Owner()}}});

    auto& buyNode = Placed("Buy", block, {0.5f, 0.0f}, {0.0f, 0.0f}, Style::BuySize);
    auto& buyImage = buyNode.Add<Image>("button");
    // A RepeatButton is used here, unlike the plain Button of the other controls in the row.
    auto& buy = buyNode.Owner().AddComponent<Views::Elements::RepeatButton>();
    Clicky(buyNode, Sound::SfxId::ProductionBuy);
    fillers.push_back(&IdFiller(buyNode, Tutorial::TutorialUiIds::GeneratorBuyRule));
    auto& buyLabel = Caption("Label", buyNode, Style::Buy, {0.5f, 0.5f}, {0.0f, 0.0f}, {Style::BuySize.X - 30.0f, Style::BuySize.Y});
    // The colours are listed in state order, CanBuy first and CannotBuy second; reversing them
    // would show a payable purchase in grey.
    auto& buttonState = buyNode.Owner().AddComponent<Views::Elements::StateColorView>(
        buyImage, std::vector<Platform::Ui::Color>{Style::CanBuy, Style::CannotBuy});
    // The middle of the buy button, 96 / 2 = 48 above the block's bottom.
    auto& shields = Placed("ShieldEffects", block, {0.5f, 0.0f}, {0.0f, Style::BuySize.Y / 2}, {0.0f, 0.0f});

    // The price tooltip, above the buy button with its tail at the bottom. It is not under the
    // button, so that a tap on it does not buy.
    auto& frame = Placed("Tooltip", block, {0.5f, 0.0f}, {0.0f, Style::BuySize.Y + Style::TooltipLift}, Style::TooltipSize);
    auto& content = Placed("Content", frame, {0.5f, 0.5f}, {0.0f, 0.0f}, Style::TooltipSize);
    // The tooltip's images take no raycasts, so they do not catch touches themselves.
    content.Add<Image>("tooltip_frame").SetColor(Style::TooltipColor).SetRaycastTarget(false);
    auto& tail = Platform::Ui::Child("Tail", frame).Stretch();
    // The frame's bottom is 96 + 12 = 108 above the block's bottom. The tail hangs 28 below it,
    // down to 80, and so overlaps the top 16 units of the button.
    auto& bottom = Placed("TailBottom", tail, {0.5f, 0.0f}, {0.0f, -Style::TailSize}, {Style::TailSize, Style::TailSize});
    bottom.Add<Image>("tooltip_tail").SetColor(Style::TooltipColor).SetRaycastTarget(false);
    // One state per TailLocation; the row only ever uses the bottom one.
    auto& tailState = tail.Owner().AddComponent<StateObjectView>(
        std::vector<ObjectState>{{"TailTop", {}}, {"TailBottom", {&bottom.Owner()}}, {"TailLeft", {}}, {"TailRight", {}}});
    auto& tooltip = frame.Owner().AddComponent<Tooltips::TooltipView>(content, tailState);
    // Added after the tooltip because it is constructed with a reference to it.
    frame.Owner().AddComponent<Tooltips::TooltipHideTimer>(tooltip);

    // Matched by position again: count, timer, timeLeft and buyLabel are all texts, so the
    // compiler would not notice a wrong order.
    return block.Owner().AddComponent<UnlockedProductionView>(UnlockedProductionView::Parts{
        count, timer, timeLeft, resourceIcon, buy, buyLabel, progressState, buttonState, tooltip, templates, effectAnchor, shields});
}

// The whole card is the button, with the portrait and the two marks laid over it.
GeneratorCardView& BuildCard(RectTransform& card) {
    card.Add<Image>("card_frame").SetColor(Style::CardFrame);
    auto& button = card.Add<Platform::Ui::Button>();
    Clicky(card, Sound::SfxId::ButtonDefault);
    auto& portrait = Picture("Portrait", card, {0.5f, 0.5f}, {0.0f, 0.0f}, Style::PortraitSize);
    auto& locked = Picture("Locked", card, {0.5f, 0.5f}, {0.0f, 0.0f}, Style::CardMarkSize, "card_locked");
    auto& upgrade = Picture("Upgrade", card, {1.0f, 1.0f}, {0.0f, 0.0f}, Style::CardMarkSize, "card_upgrade_arrow");
    upgrade.Owner().SetActive(false);
    // NotUpgradable lists no objects, so in that state the arrow is simply hidden. The lock mark
    // is not in the list but handed over on its own, so it can be shown independently of the
    // arrow.
    auto& states = card.Owner().AddComponent<StateObjectView>(
        std::vector<ObjectState>{{"NotUpgradable", {}}, {"Upgradable", {&upgrade.Owner()}}});
    return card.Owner().AddComponent<GeneratorCardView>(button, states, portrait, locked.Owner());
}

// Builds the block that takes the place of the others while the generator is locked, with a header
// above and a requirement line below.
LockedProductionView& BuildLocked(RectTransform& block) {
    auto& selfIcon = Picture("SelfIcon", block, {0.0f, 0.5f}, {Style::Margin + 40.0f, 0.0f}, Style::LockedIconSize);
    // White with an alpha of 0x80 out of 0xFF, which draws the icon at about half strength.
    selfIcon.SetColor(Platform::Ui::Color::Rgba(0xFFFFFF80));
    // 20 + 40 + 120 + 40 = 220, so the text starts 40 units right of the icon; its width is 1040 -
    // 220 - 20 = 800, up to the right margin.
    const float textX = Style::Margin + 40.0f + Style::LockedIconSize.X + 40.0f;
    const float textWidth = Style::RowSize.X - textX - Style::Margin;
    auto& header = Caption("Header", block, Style::Title, {0.0f, 0.5f}, {textX, 36.0f}, {textWidth, 60.0f});
    auto& requireIcon = Picture("RequireIcon", block, {0.0f, 0.5f}, {textX, -40.0f},
                                Style::RequireIconSize);
    // The requirement text follows its icon at 220 + 56 + 16 = 292 and is 1040 - 292 - 20 = 728
    // wide.
    const float requirementX = textX + Style::RequireIconSize.X + 16.0f;
    const float requirementWidth = Style::RowSize.X - requirementX - Style::Margin;
    auto& requirement = Caption("Requirement", block, Style::Requirement, {0.0f, 0.5f},
                                {requirementX, -40.0f}, {requirementWidth, 52.0f});
    return block.Owner().AddComponent<LockedProductionView>(selfIcon, requireIcon, header, requirement);
}

}  // namespace

// Creates an unbound row; nothing in it follows a generator until Init is called on the result.
GeneratorView& GeneratorView::Build(RectTransform& root, const Platform::Ui::TemplateRegistry& templates) {
    root.SetSizeDelta(Style::RowSize);
    // The preferred size repeats the size delta, so that a layout that arranges the rows gives
    // each one the same space.
    auto& layout = root.Add<Platform::Ui::LayoutElement>();
    layout.SetPreferredHeight(Style::RowSize.Y);
    layout.SetPreferredWidth(Style::RowSize.X);
    auto& background = root.Add<Image>("dialog_panel");
    background.SetColor(Style::Row);
    // The animator's only track changes alpha, and the group lets the row fade as one.
    root.Add<Platform::Ui::CanvasGroup>();
    auto& animator = root.Add<Platform::Ui::Animator>(RowAnimations());
    // The list starts with the row's own filler, and the two block builders below append theirs.
    std::vector<Tutorial::RuleUiIdFiller*> fillers{&IdFiller(root, Tutorial::TutorialUiIds::GeneratorRowRule)};

    auto& unlocked = Platform::Ui::Child("Unlocked", root).Stretch();
    auto& control = Placed("Control", unlocked, {0.0f, 0.5f}, {Style::Margin, 0.0f}, Style::ControlSize);
    auto& controlBlock = BuildControlBlock(control, fillers);
    // Starts at 2 * 20 + 240 = 280 and ends at 820. The card's left edge is at 1040 - 20 - 180 =
    // 840, so all the gaps are one margin wide.
    auto& production = Placed("Production", unlocked, {0.0f, 0.5f},
                              {2 * Style::Margin + Style::ControlSize.X, 0.0f}, Style::ProductionSize);
    // Stays null until BuildProduction sets it, so that call must come before the dereference in
    // the Parts below.
    Views::Elements::ProgressBarView* cycleBar = nullptr;
    auto& productionView = BuildProduction(production, cycleBar, templates, fillers);
    auto& card = Placed("Card", unlocked, {1.0f, 0.5f}, {-Style::Margin, 0.0f}, Style::CardSize);
    auto& cardView = BuildCard(card);

    auto& locked = Platform::Ui::Child("Locked", root).Stretch();
    locked.Add<Image>("dialog_panel").SetColor(Style::LockedRow);
    auto& lockedView = BuildLocked(locked);
    // A new row shows its unlocked block until Init applies the real state.
    locked.Owner().SetActive(false);

    // The order must match LockedState = 0 and UnlockedState = 1, because Init selects a state by
    // its index.
    auto& lockedState = root.Owner().AddComponent<StateObjectView>(
        std::vector<ObjectState>{{"Locked", {&locked.Owner()}}, {"Unlocked", {&unlocked.Owner()}}});
    // Added last, since its Parts need references to all the components made above. The fillers
    // are moved, so the local list must not be used afterwards.
    return root.Owner().AddComponent<GeneratorView>(
        Parts{animator, lockedState, cardView, controlBlock, lockedView, *cycleBar, productionView, std::move(fillers)});
}

}  // namespace UI::Screens::ProductionScreen
