/*
 * Builds the production screen's node tree in code and ties it to a model. Register stores a
 * template whose callback creates the parts, from the upper panel down to the missions, and then
 * adds the ProductionScreen component with references to them. Bind hands the model's data to the
 * child views and subscribes to the states the screen handles itself: missions status, selected
 * industry, unlocking and the caravan. Those subscriptions live in _disposableList, which a new
 * Bind empties first.
 */
#include "UI/Screens/ProductionScreen/ProductionScreen.h"

#include "UI/Screens/PlacedParts.h"
#include <string>

#include "Effects/DelayedDisable.h"
#include "Game/Assets/IconsManager.h"
#include "Localization/LText.h"
#include "Sound/SfxId.h"
#include "Tutorial/TutorialUiIds.h"
#include "UI/Core/UIManager.h"
#include "UI/Screens/BattlePass/BattlePassScreenParts.h"
#include "UI/Screens/ProductionScreen/ProductionScreenStyle.h"
#include "UI/Views/Elements/StateColorView.h"
#include "UI/Views/Elements/StateObjectView.h"
#include "UI/Views/Elements/TimerView.h"
#include "Util/ObservableExtension.h"
#include "errors/Error.h"
#include "ui/AnimatorController.h"
#include "ui/Builders.h"
#include "ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/LayoutElement.h"

namespace UI::Screens::ProductionScreen {

using Platform::Engine::GameObject;
using Platform::Ui::Image;
using Platform::Ui::Padding;
using Platform::Ui::RectTransform;
using Platform::Ui::Text;
using Platform::Ui::Vector2;
using Style = ProductionScreenStyle;
using Views::Elements::ObjectState;
using Views::Elements::StateColorView;
using Views::Elements::StateObjectView;

// The parts are kept as weak references, so the methods below test Get() before using one and skip
// a part that has been destroyed.
ProductionScreen::ProductionScreen(const Parts& parts)
    : _generators(&parts.Generators),
      _missionsView(&parts.Missions),
      _upperPanel(&parts.UpperPanel),
      _rankProgressView(&parts.RankProgress),
      _industryTabs(&parts.Tabs),
      _caravanAnimation(&parts.Caravan),
      _caravanPanel(&parts.CaravanPanel),
      _unlockPanel(&parts.UnlockPanel),
      _unlockIcon(&parts.UnlockIcon),
      _unlockPrice(&parts.UnlockPrice),
      _btnUnlock(&parts.BtnUnlock),
      _unlockState(&parts.UnlockState),
      _moreMissionsFlag(&parts.MoreMissionsFlag),
      _lockedMissionsFlag(&parts.LockedMissionsFlag),
      _scrollRect(&parts.ScrollRect) {
    for (auto* object : parts.LockedMissionsObjectsHide) _lockedMissionsObjectsHide.emplace_back(object);
}

void ProductionScreen::Bind(std::shared_ptr<ProductionScreenModel> model) {
    // Must come before _model is replaced: the unlock and caravan handlers hold a reference to the
    // data of the old model, which _model keeps alive. With a null model the screen is left with
    // no subscriptions of its own.
    _disposableList.Dispose();
    _model = std::move(model);
    if (!_model) return;
    auto& data = _model->Data();
    if (auto* generators = _generators.Get()) generators->Bind(data.CurrentGenerators());
    _disposableList += _model->MissionsStatus().Subscribe([this](MissionsPanelStatus status) { OnMissionsStatus(status); });
    _disposableList += data.SelectedIndustry().Subscribe([this](int index) { OnSelectedIndustry(index); });
    if (auto* panel = _upperPanel.Get()) panel->Init(data.UpperPanelData());
    if (auto* missions = _missionsView.Get()) missions->Init(data.Missions());
    if (auto* rank = _rankProgressView.Get()) rank->Init(data.RankProgressData());
    if (auto* tabs = _industryTabs.Get()) tabs->Init(data.Industries());
    _disposableList += data.CanUnlock().Subscribe([this](bool canUnlock) {
        if (auto* state = _unlockState.Get()) state->SetState(canUnlock ? CanUnlockState : CannotUnlockState);
    });
    if (auto* button = _btnUnlock.Get()) _disposableList += button->Clicked().Subscribe([&data] { data.Unlock(); });
    _disposableList += data.IsIndustryLocked().Subscribe([this](bool locked) {
        if (auto* panel = _unlockPanel.Get()) panel->SetActive(locked);
    });
    if (auto* price = _unlockPrice.Get()) _disposableList += Util::ObservableExtension::BindText(data.UnlockPrice(), *price);
    _disposableList += data.UnlockIcon().Subscribe([this](const std::optional<std::string>& icon) {
        if (auto* image = _unlockIcon.Get()) image->SetSprite(icon.value_or(""));
    });
    // With the missions status Active, an enabled caravan hides the mission rows and a disabled
    // one brings them back. With Locked the rows stay hidden either way.
    _disposableList += data.CaravanEnabled().Subscribe([this, &data](bool enabled) {
        if (auto* caravan = _caravanAnimation.Get()) {
            if (enabled)
                caravan->ShowCaravanAnimation(data.CaravanProgress());
            else
                caravan->HideCaravanAnimation();
        }
        // After the status handler, and over it: no rows while a drop waits.
        SetMissionsShown(!enabled && _model && _model->MissionsStatus().Value() == MissionsPanelStatus::Active);
    });
    if (auto* button = _caravanPanel.Get())
        _disposableList += button->Clicked().Subscribe([this] {
            if (_model) _model->ShowCaravan();
        });
}

// Switches the whole node instead of clearing the rows. MissionsView drops its binding when
// destroyed, not when disabled, so it goes on following the collection while hidden.
void ProductionScreen::SetMissionsShown(bool shown) {
    if (auto* missions = _missionsView.Get()) missions->Owner().SetActive(shown);
}

// Sets three things together: the mission rows, the objects of the hide list (the rank strip in
// the template below) and the two message texts. Active shows rows and rank strip without a
// message, Completed shows the rows' node and the "more" text, and Locked shows just the locked
// text. The two texts are never switched on together, which matters because they share one place.
void ProductionScreen::OnMissionsStatus(MissionsPanelStatus status) {
    const auto setHideList = [this](bool active) {
        for (auto& object : _lockedMissionsObjectsHide)
            if (auto* live = object.Get()) live->SetActive(active);
    };
    const auto setFlags = [this](bool more, bool locked) {
        if (auto* flag = _moreMissionsFlag.Get()) flag->SetActive(more);
        if (auto* flag = _lockedMissionsFlag.Get()) flag->SetActive(locked);
    };
    switch (status) {
        case MissionsPanelStatus::Completed:
            SetMissionsShown(true);
            setHideList(false);
            setFlags(true, false);
            return;
        case MissionsPanelStatus::Active:
            SetMissionsShown(true);
            setHideList(true);
            setFlags(false, false);
            return;
        case MissionsPanelStatus::Locked:
            setFlags(false, true);
            setHideList(false);
            SetMissionsShown(false);
            return;
    }
    // Reached only by a value outside the three cases, since each of them returns.
    throw Platform::ArgumentOutOfRangeError("status");
}

// Remembers a scroll position per industry. The position must be saved before
// _selectedIndustryIndex changes, or it would be stored under the industry being opened. Going
// from industry 0 at 0.3 to a new industry 2 stores 0.3 under 0 and scrolls to 1.0; going back to
// 0 restores 0.3.
void ProductionScreen::OnSelectedIndustry(int index) {
    if (auto* scroll = _scrollRect.Get()) _industryScroll[_selectedIndustryIndex] = scroll->NormalizedPosition(Platform::Ui::Axis::Vertical);
    _selectedIndustryIndex = index;
    // try_emplace leaves an existing entry as it is, so 1.0 applies only to an industry with no
    // stored position.
    const auto stored = _industryScroll.try_emplace(index, 1.0f).first->second;
    if (auto* generators = _generators.Get()) generators->SetScroll(stored);
}

namespace {

using BattlePass::BattlePassScreenParts;

// A card of a layout row (a tab, a mission): its size, also as the layout's preferred size.
RectTransform& Cell(const char* name, RectTransform& container, Vector2 size) {
    auto& cell = Platform::Ui::Child(name, container);
    cell.SetSizeDelta(size);
    auto& layout = cell.Add<Platform::Ui::LayoutElement>();
    layout.SetPreferredWidth(size.X);
    layout.SetPreferredHeight(size.Y);
    return cell;
}

// Puts the image on the given node itself, so a caller that needs two looks, as BuildTab does,
// makes a child node for each.
Image& Panel(RectTransform& node, Platform::Ui::Color color, const char* sprite = "dialog_panel") {
    auto& image = node.Add<Image>(sprite);
    image.SetColor(color);
    return image;
}

Text& KeyLabel(const char* name, RectTransform& parent, const Platform::Ui::LabelStyle& style, const char* key) {
    return BattlePassScreenParts::KeyLabel(name, parent, style, key);
}

// The marker has to exist first, because the filler is constructed with it.
void StaticId(RectTransform& node, const char* id) {
    auto& marker = node.Add<Tutorial::UiIdMarker>();
    node.Owner().AddComponent<Tutorial::StaticUiIdFiller>(marker, id);
}

// A button of the sprite "button" in `color` with a label; the pressed look and `sfx`.
Platform::Ui::Button& ColorButton(const char* name, RectTransform& parent, Platform::Ui::Color color, Image*& image,
                                  Sound::SfxId sfx = Sound::SfxId::ButtonDefault) {
    // The return value is the button, so its image goes out through the reference parameter;
    // callers need it to build the StateColorView that tints the button.
    auto& node = Platform::Ui::Child(name, parent);
    image = &Panel(node, color, "button");
    auto& button = node.Add<Platform::Ui::Button>();
    BattlePassScreenParts::Clicky(node, sfx);
    return button;
}

// Creates the panel's parts first and the WallBlock last, because its Parts takes them all. The
// locked hint is a child of root instead of panel, as it lies below the panel's lower edge.
WallBlock& BuildUpperPanel(RectTransform& root) {
    auto& panel = Placed("UpperPanel", root, {0.5f, 1.0f}, {0.0f, -Style::TopInset}, {1080.0f, Style::PanelHeight});
    Panel(panel, Style::Panel, "");

    Image* amountImage = nullptr;
    auto& amount = ColorButton("Amount", panel, Style::Green, amountImage);
    amount.Node().Pin({0.0f, 0.5f}, {30.0f, 0.0f}, Style::PanelButton);
    StaticId(amount.Node(), Tutorial::TutorialUiIds::ProductionAmount);
    auto& amountLabel = Platform::Ui::Label("Label", amount.Node(), Style::Button);
    amountLabel.Node().Stretch(Padding::All(10.0f));
    // Grey is listed first here and for the boost button, while the unlock button in Register
    // lists green first. State numbers therefore can't be carried over from one button to the
    // other.
    auto& amountState = amount.Owner().AddComponent<StateColorView>(*amountImage, std::vector<Platform::Ui::Color>{Style::Grey, Style::Green});

    Image* boostImage = nullptr;
    auto& boost = ColorButton("Boost", panel, Style::Orange, boostImage);
    boost.Node().Pin({1.0f, 0.5f}, {-30.0f, 0.0f}, Style::PanelButton);
    StaticId(boost.Node(), Tutorial::TutorialUiIds::ProductionBoost);
    KeyLabel("Label", boost.Node(), Style::Button, "production.boost").Node().Stretch(Padding::All(10.0f));
    auto& boostState = boost.Owner().AddComponent<StateColorView>(*boostImage, std::vector<Platform::Ui::Color>{Style::Grey, Style::Orange});

    // The running boost's countdown and, while none runs, the hint bubble, in one place.
    auto& timerNode = Placed("Timer", panel, {1.0f, 0.5f}, {-350.0f, 0.0f}, Style::BoostHint);
    auto& timerLabel = Platform::Ui::Label("Label", timerNode, Style::Rank);
    timerLabel.Node().Stretch();
    auto& timer = timerNode.Owner().AddComponent<Views::Elements::TimerView>(&timerLabel);
    auto& hint = Placed("Tooltip", panel, {1.0f, 0.5f}, {-350.0f, 0.0f}, Style::BoostHint);
    Panel(hint, Style::Hint, "tooltip_frame");
    auto& hintButton = hint.Add<Platform::Ui::Button>();
    KeyLabel("Label", hint, Style::HintText, "production.boost.hint").Node().Stretch(Padding::All(12.0f));
    hint.Owner().AddComponent<BoostTooltip>(hint.Owner(), hintButton);

    // The locked boost's hint, shown for a moment under the panel.
    auto& locked = Placed("LockedHint", root, {1.0f, 1.0f}, {-30.0f, -(Style::TopInset + Style::PanelHeight + 10.0f)}, Style::LockedHint);
    // The hint starts 10 below the panel and so lies over the tab strip, which begins right at the
    // panel's edge. With raycasts off, its image does not take presses meant for the tabs.
    Panel(locked, Style::Hint, "tooltip_frame").SetRaycastTarget(false);
    KeyLabel("Label", locked, Style::HintText, "production.boost.locked").Node().Stretch(Padding::All(12.0f));
    auto& lockedHint = locked.Owner().AddComponent<Effects::DelayedDisable>(2.0f);
    // Hidden from the start; the WallBlock receives the DelayedDisable component, through which it
    // can reach this node.
    locked.Owner().SetActive(false);

    return panel.Owner().AddComponent<WallBlock>(
        WallBlock::Parts{amount, amountLabel, boost, timer, hint.Owner(), lockedHint, amountState, boostState});
}

// Builds one tab without any industry data. Two stretched children give the normal and the
// selected background, and the tab starts with the normal one active.
IndustryTabView& BuildTab(RectTransform& container) {
    auto& tab = Cell("Tab", container, Style::Tab);
    auto& unselected = Platform::Ui::Child("Unselected", tab).Stretch();
    Panel(unselected, Style::Cell);
    auto& selected = Platform::Ui::Child("Selected", tab).Stretch();
    Panel(selected, Style::Selected);
    selected.Owner().SetActive(false);
    auto& button = tab.Add<Platform::Ui::Button>();
    // Fully transparent, so the tab's own node has an image without changing the look given by the
    // two backgrounds.
    tab.Add<Image>().SetColor(Platform::Ui::Color::Clear());
    BattlePassScreenParts::Clicky(tab, Sound::SfxId::UpperTabs);
    auto& marker = tab.Add<Tutorial::UiIdMarker>();
    // Every tab comes from this builder, so one fixed id would be repeated across them. The filler
    // therefore gets a rule, unlike the single buttons that go through StaticId.
    auto& filler = tab.Owner().AddComponent<Tutorial::RuleUiIdFiller>(marker, Tutorial::TutorialUiIds::IndustryTabRule);

    auto& icon = Placed("Icon", tab, {0.5f, 1.0f}, {0.0f, -12.0f}, Style::TabIcon).Add<Image>();
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    // Takes the same position and size as the icon, so the lock appears exactly where the icon is.
    // It starts hidden.
    auto& lock = Placed("Lock", tab, {0.5f, 1.0f}, {0.0f, -12.0f}, Style::TabIcon).Add<Image>("card_locked");
    lock.SetPreserveAspect(true);
    lock.SetRaycastTarget(false);
    lock.Owner().SetActive(false);
    auto& amount = Platform::Ui::Label("Amount", tab, Style::Amount);
    amount.Node().Pin({0.5f, 0.0f}, {0.0f, 12.0f}, {Style::Tab.X - 16.0f, 44.0f});
    // Being 40 narrower than the tab and centred, the underline leaves 20 free on each side; the
    // amount above it, 16 narrower, leaves 8.
    auto& underline = Placed("Underline", tab, {0.5f, 0.0f}, {0.0f, 0.0f}, {Style::Tab.X - 40.0f, 6.0f}).Add<Image>();
    underline.SetRaycastTarget(false);
    auto& state = underline.Owner().AddComponent<StateColorView>(underline, std::vector<Platform::Ui::Color>{Platform::Ui::Color::Clear(), Style::Gold});

    auto& badgeNode = Placed("Badge", tab, {1.0f, 1.0f}, {-6.0f, -6.0f}, Style::Badge);
    Panel(badgeNode, Style::Red, "button").SetRaycastTarget(false);
    auto& badgeLabel = Platform::Ui::Label("Count", badgeNode, Style::BadgeText);
    badgeLabel.Node().Stretch();
    auto& badge = badgeNode.Owner().AddComponent<Views::Elements::NotificationCountView>(badgeLabel);
    badgeNode.Owner().SetActive(false);

    // The parts are matched by position. The lock, selected and unselected nodes are all passed as
    // owners of the same kind, so swapping two of them would still compile but switch the wrong
    // node.
    return tab.Owner().AddComponent<IndustryTabView>(IndustryTabView::Parts{
        state, {&icon}, amount, badge, button, lock.Owner(), filler, selected.Owner(), unselected.Owner()});
}

// MissionsView calls this as its row builder, only when its pool has no live row left. The row
// must therefore hold nothing specific to a mission; MissionView::Init fills it in for each use.
MissionView& BuildMission(RectTransform& container) {
    auto& row = Cell("Mission", container, Style::Mission);
    auto& background = Panel(row, Style::Cell);
    auto& states = row.Owner().AddComponent<StateColorView>(background, std::vector<Platform::Ui::Color>{Style::Cell, Style::Completed});
    auto& button = row.Add<Platform::Ui::Button>();
    BattlePassScreenParts::Clicky(row, Sound::SfxId::ButtonDefault);
    auto& marker = row.Add<Tutorial::UiIdMarker>();
    auto& filler = row.Owner().AddComponent<Tutorial::RuleUiIdFiller>(marker, Tutorial::TutorialUiIds::MissionRule);

    auto& icon = Placed("Icon", row, {0.0f, 1.0f}, {14.0f, -14.0f}, Style::MissionIcon).Add<Image>();
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    auto& chest = Placed("Chest", row, {1.0f, 1.0f}, {-14.0f, -14.0f}, Style::MissionIcon).Add<Image>();
    chest.SetPreserveAspect(true);
    chest.SetRaycastTarget(false);
    auto& description = Platform::Ui::Label("Description", row, Style::Description);
    // Starts 14 from the left and is 28 narrower than the card, which leaves 14 on the right as
    // well.
    description.Node().Pin({0.0f, 1.0f}, {14.0f, -94.0f}, {Style::Mission.X - 28.0f, 70.0f});
    auto& fill = Platform::Ui::ProgressBar("Bar", row, {"bar_back", Style::Background, "bar_fill", Style::Green});
    // ProgressBar returns the fill image, but the whole bar has to be placed, so the bar's node is
    // reached as the fill's parent. This depends on the fill being a direct child of the bar.
    auto& bar = *RectTransform::Of(*fill.Owner().Parent());
    bar.Pin({0.5f, 0.0f}, {0.0f, 14.0f}, Style::MissionBar);
    auto& progressBar = bar.Owner().AddComponent<Views::Elements::ProgressBarView>(fill);
    // Made a child of the bar and stretched, so the text keeps to the bar's area wherever the bar
    // is pinned.
    auto& progress = Platform::Ui::Label("Progress", bar, Style::Progress);
    progress.Node().Stretch();
    return row.Owner().AddComponent<MissionView>(
        MissionView::Parts{states, progressBar, progress, description, icon, chest, button, filler});
}

// The strip's lower edge is at BottomInset + MissionsHeight, exactly where the missions strip
// ends, so the two touch without overlapping. A change to the missions height moves this strip
// with it.
RankProgressView& BuildRank(RectTransform& root) {
    auto& rank = Placed("Rank", root, {0.5f, 0.0f}, {0.0f, Style::BottomInset + Style::MissionsHeight}, {1080.0f, Style::RankHeight});
    auto& progress = Platform::Ui::Label("Progress", rank, Style::Rank);
    progress.Node().Pin({0.0f, 0.5f}, {Style::Margin, 0.0f}, {150.0f, Style::RankHeight});
    // Starting at 180 with a width of 600, the bar ends at 780 and leaves 300 of the strip's 1080
    // for the button at the right edge.
    auto& barNode = Placed("Bar", rank, {0.0f, 0.5f}, {180.0f, 0.0f}, {600.0f, 44.0f});
    auto& bar = RankProgressBar::Build(barNode, Style::RankSegments);
    // Placed again: Build stretches the bar over its node's parent.
    barNode.Pin({0.0f, 0.5f}, {180.0f, 0.0f}, {600.0f, 44.0f});
    auto& rankUp = BattlePassScreenParts::KeyButton("RankUp", rank, Style::Gold, "production.rankup");
    rankUp.Node().Pin({1.0f, 0.5f}, {-Style::Margin, 0.0f}, Style::RankUp);
    StaticId(rankUp.Node(), Tutorial::TutorialUiIds::ProductionRankUp);
    rankUp.Owner().SetActive(false);
    // Only "Complete" lists the button, while "NotComplete" has no objects. The button is hidden
    // above to match the state in which the rank is not complete.
    auto& state = rank.Owner().AddComponent<StateObjectView>(
        std::vector<ObjectState>{{"NotComplete", {}}, {"Complete", {&rankUp.Owner()}}});
    return rank.Owner().AddComponent<RankProgressView>(RankProgressView::Parts{state, progress, bar, rankUp});
}

// The state and the bool parameter take their names from CaravanAnimation's constants, so the
// controller and the component that drives it can't drift apart in spelling.
std::shared_ptr<const Platform::Ui::AnimatorController> MarkerAnimations() {
    auto controller = std::make_shared<Platform::Ui::AnimatorController>();
    controller->AddState({CaravanAnimation::ActiveState, 0.0f, true, 1.0f, {}})
        .AddParameter(CaravanAnimation::ShownParameter, Platform::Ui::ParameterType::Bool);
    return controller;
}

}  // namespace

void ProductionScreen::Register(Platform::Ui::TemplateRegistry& registry) {
    // The callback captures the registry by reference and passes it on to the row builder of the
    // generator list. The registry must therefore outlive the screens made from this template, not
    // just this call.
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [&registry](RectTransform& root) {
        using namespace Platform::Ui;
        root.Stretch();
        root.Add<Image>().SetColor(Style::Background);

        auto& upperPanel = BuildUpperPanel(root);

        auto& tabsNode = Placed("Tabs", root, {0.5f, 1.0f}, {0.0f, -(Style::TopInset + Style::PanelHeight)}, {1080.0f, Style::TabsHeight});
        auto& tabsRow = tabsNode.Add<HorizontalLayoutGroup>();
        tabsRow.SetSpacing(10.0f);
        tabsRow.SetPadding(Padding::Horizontal(Style::Margin) + Padding::Vertical(10.0f));
        tabsRow.SetChildAlignment(Alignment::MiddleLeft);
        // BuildTab is passed on as a function and no tab is made here; IndustryTabs gets its tabs
        // once Bind gives it the industries.
        auto& tabs = tabsNode.Owner().AddComponent<IndustryTabs>(tabsNode, BuildTab);

        // The generator list: pool row 0 is the last child, so the first generator is the lowest row.
        auto list = ScrollList("List", root, {Axis::Vertical, Style::ListSpacing, Padding::All(Style::Margin)});
        // The viewport fills the space between the insets ListTop and ListBottom. The unlock
        // overlay below uses the same insets, so it covers just the list; change both together.
        list.Viewport.Stretch(Padding::Top(Style::ListTop) + Padding::Bottom(Style::ListBottom));
        list.Group.SetChildAlignment(Alignment::UpperCenter);
        // Held at the viewport's lower edge, so the lowest row (the first generator, where play
        // starts) is in view when the list opens, and the list grows upward as generators open.
        list.Content.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f}).SetPivot({0.5f, 0.0f});
        // Needs the GeneratorView template to be registered by the time the list asks for a row,
        // and that template's root to carry a GeneratorView, because the result is dereferenced
        // straight away.
        auto& generators = list.Viewport.Owner().AddComponent<GeneratorsView>(&list.Scroll, list.Content, [&registry](RectTransform& container) -> GeneratorView& {
            return *registry.Instantiate(GeneratorView::TemplateName, &container).Owner().GetComponent<GeneratorView>();
        });

        // The selected industry's unlock, over the list.
        auto& unlock = Child("Unlock", root).Stretch(Padding::Top(Style::ListTop) + Padding::Bottom(Style::ListBottom));
        Panel(unlock, Style::Shade, "");
        auto& unlockIcon = Placed("Icon", unlock, {0.5f, 0.5f}, {0.0f, 170.0f}, Style::UnlockIcon).Add<Image>();
        unlockIcon.SetPreserveAspect(true);
        unlockIcon.SetRaycastTarget(false);
        auto& unlockPrice = Label("Price", unlock, Style::Price);
        unlockPrice.Node().Pin({0.5f, 0.5f}, {0.0f, 0.0f}, {700.0f, 90.0f});
        Image* unlockImage = nullptr;
        auto& unlockButton = ColorButton("Button", unlock, Style::Green, unlockImage);
        unlockButton.Node().Pin({0.5f, 0.5f}, {0.0f, -140.0f}, Style::UnlockButton);
        StaticId(unlockButton.Node(), Tutorial::TutorialUiIds::ProductionUnlock);
        KeyLabel("Label", unlockButton.Node(), Style::Button, "production.unlock").Node().Stretch(Padding::All(10.0f));
        auto& unlockState = unlockButton.Owner().AddComponent<StateColorView>(*unlockImage, std::vector<Color>{Style::Green, Style::Grey});
        // Starts hidden; the IsIndustryLocked handler in Bind shows it for a locked industry.
        unlock.Owner().SetActive(false);

        // The air-drop lane over the list's top; the marker enters from the right.
        auto& lane = Child("Caravan", root).Pin({0.5f, 1.0f}, {0.0f, -(Style::ListTop + 10.0f)}, {1080.0f, Style::LaneHeight});
        // Pinned to the middle of the lane's right edge, the side from which it enters. The button
        // inside is stretched over it, so the press area moves along with the marker.
        auto& marker = Placed("Marker", lane, {1.0f, 0.5f}, {0.0f, 0.0f}, Style::Marker);
        Image* markerImage = nullptr;
        auto& markerButton = ColorButton("Button", marker, Style::Gold, markerImage);
        markerButton.Node().Stretch();
        StaticId(markerButton.Node(), Tutorial::TutorialUiIds::ProductionCaravan);
        KeyLabel("Label", markerButton.Node(), {36.0f, Style::DarkText, Alignment::MiddleCenter, false, TextOverflow::Shrink}, "caravan.title")
            .Node()
            .Stretch(Padding::All(12.0f));
        auto& markerAnimator = marker.Add<Animator>(MarkerAnimations());
        auto& caravan = lane.Owner().AddComponent<CaravanAnimation>(marker, markerAnimator, &lane);
        // Hidden only after CaravanAnimation has been added, which is given the lane and the
        // marker; Bind shows or hides the caravan through that component.
        lane.Owner().SetActive(false);

        auto& rank = BuildRank(root);

        auto& missionsNode = Placed("Missions", root, {0.5f, 0.0f}, {0.0f, Style::BottomInset}, {1080.0f, Style::MissionsHeight});
        auto& missionsRow = missionsNode.Add<HorizontalLayoutGroup>();
        missionsRow.SetSpacing(15.0f);
        missionsRow.SetPadding(Padding::Horizontal(Style::Margin) + Padding::Vertical(15.0f));
        missionsRow.SetChildAlignment(Alignment::MiddleCenter);
        // As with the tabs, only the builder is handed over, and the rows are made when missions
        // are shown.
        auto& missions = missionsNode.Owner().AddComponent<MissionsView>(missionsNode, BuildMission);

        auto& more = KeyLabel("MoreMissions", root, Style::Flag, "production.missions.more");
        // Raised 40 from the strip's lower edge and 80 shorter than the strip, the text keeps 40
        // free above and below. The locked text uses the same rectangle, so only one of them may
        // be active at a time.
        more.Node().Pin({0.5f, 0.0f}, {0.0f, Style::BottomInset + 40.0f}, {1000.0f, Style::MissionsHeight - 80.0f});
        more.Owner().SetActive(false);
        auto& lockedMissions = KeyLabel("LockedMissions", root, Style::Flag, "production.missions.locked");
        lockedMissions.Node().Pin({0.5f, 0.0f}, {0.0f, Style::BottomInset + 40.0f}, {1000.0f, Style::MissionsHeight - 80.0f});
        lockedMissions.Owner().SetActive(false);

        // Added last because it takes references to all the parts built above, matched by
        // position. markerButton serves as the caravan panel, so pressing the marker calls
        // ShowCaravan on the model. The rank strip is the single entry of the hide list, which is
        // why it disappears while missions are locked or completed.
        root.Add<ProductionScreen>(Parts{generators, missions, upperPanel, rank, tabs, caravan, markerButton, unlock.Owner(), unlockIcon,
                                         unlockPrice, unlockButton, unlockState, more.Owner(), lockedMissions.Owner(),
                                         {&rank.Owner()}, list.Scroll});
    });
}

}  // namespace UI::Screens::ProductionScreen
