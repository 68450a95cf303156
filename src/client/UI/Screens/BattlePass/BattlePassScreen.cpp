/*
 * Builds the battle-pass screen and keeps it in step with its model. Register lays out the objects
 * once and hands them to the screen as Parts; Bind then attaches a model, sending values to labels
 * and sub-views and clicks back to the model. The levels live in two lists, opened and closed, and
 * each list mirrors its collection row by row, so a row's index, its place in Views and its
 * sibling index have to agree. Subscriptions made by the screen itself go into _disposableList,
 * which Dispose empties before it releases the sub-views and rows; Bind starts with that same
 * Dispose.
 */
#include "UI/Screens/BattlePass/BattlePassScreen.h"

#include <algorithm>

#include "Game/Assets/IconsManager.h"
#include "Sound/SfxId.h"
#include "UI/Core/UIManager.h"
#include "UI/Screens/BattlePass/BattlePassScreenParts.h"
#include "UI/Screens/BattlePass/BattlePassScreenStyle.h"
#include "UI/Screens/BattlePass/BpQuestsView.h"
#include "UI/Text/Formatter.h"
#include "UI/Text/LocaleKeyExt.h"
#include "UI/Views/Elements/StateColorView.h"
#include "UI/Views/KeepLocale.h"
#include "Util/ObservableExtension.h"
#include "log/EngineLog.h"
#include "ui/Builders.h"
#include "ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/LayoutElement.h"

namespace UI::Screens::BattlePass {

using Platform::Ui::RectTransform;
using Style = BattlePassScreenStyle;
using Shared = BattlePassScreenParts;

namespace {

// Takes the possibly null result of WeakRef::Get, so callers can switch an object that is already
// gone without a check of their own.
void SetActive(Platform::Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// A column of level rows, as tall as its rows.
RectTransform& LevelColumn(const char* name, RectTransform& parent) {
    // Forced expansion is set for the width only: rows fill the column across but take their
    // height from their own layout, which lets the column grow and shrink with the number of rows.
    auto& column = Platform::Ui::Child(name, parent);
    auto& group = column.Add<Platform::Ui::VerticalLayoutGroup>();
    group.SetSpacing(Style::TrackSpacing);
    group.SetChildControlSize(Platform::Ui::Axis::Horizontal, true);
    group.SetChildControlSize(Platform::Ui::Axis::Vertical, true);
    group.SetChildForceExpand(Platform::Ui::Axis::Horizontal, true);
    return column;
}

}  // namespace

BattlePassScreen::BattlePassScreen(const Parts& parts)
    : _rewards(&parts.Rewards), _quests(&parts.Quests), _btnRewards(&parts.BtnRewards), _btnQuests(&parts.BtnQuests),
      _level(&parts.Level), _levelProgress(&parts.LevelProgress), _levelProgressText(&parts.LevelProgressText),
      _btnNextLevel(&parts.BtnNextLevel), _questsView(&parts.QuestsView), _eliteContainer(&parts.EliteContainer),
      _btnElitePass(&parts.BtnElitePass), _timerView(&parts.TimerView), _activatedState(&parts.ActivatedState),
      _dailyGifts(&parts.DailyGifts), _extraRewardIcon(&parts.ExtraRewardIcon), _extraRewardAmount(&parts.ExtraRewardAmount),
      _extraTake(&parts.ExtraTake), _btnExtraTake(&parts.BtnExtraTake), _extraMessage(&parts.ExtraMessage) {
    // Parts carries plain pointers and references; they are kept as weak references, which is why
    // later code tests each Get() before use.
    for (auto* object : parts.HideOnOverlevel) _hideOnOverlevel.emplace_back(object);
    // Each list needs a container of its own, because PlaceFrom uses a row's index in Views
    // directly as its sibling index.
    _openedRewards.Container = &parts.OpenedRewardsContainer;
    _closedRewards.Container = &parts.ClosedRewardsContainer;
}

// Ends the subscriptions first, so no collection or property event can reach a row or sub-view
// that is being released. Bind calls this before the first model too, so every step has to cope
// with nothing being bound. _model itself is kept.
void BattlePassScreen::Dispose() {
    _disposableList.Dispose();
    if (auto* timer = _timerView.Get()) timer->Dispose();
    if (auto* progress = _levelProgress.Get()) progress->Dispose();
    if (auto* gifts = _dailyGifts.Get()) gifts->Dispose();
    if (auto* quests = _questsView.Get()) quests->Dispose();
    _openedRewards.Clear();
    _closedRewards.Clear();
}

void BattlePassScreen::Bind(std::shared_ptr<BattlePassScreenModel> model) {
    // Must come before _model is replaced: the old subscriptions, timer and progress bar refer to
    // data of the old model, which may be destroyed by the assignment.
    Dispose();
    _model = std::move(model);
    // A null model leaves the screen unbound: the rows are gone and the buttons have no handlers
    // from here.
    if (!_model) return;
    auto& screenModel = *_model;
    const auto& data = screenModel.Data();
    // Skips a button that no longer exists. The subscription is stored for Dispose, so binding
    // twice does not leave two handlers that would both run on one click. The handlers read _model
    // when clicked, not when they are attached.
    const auto onClick = [this](Platform::Ui::Button* button, auto action) {
        if (button) _disposableList += button->Clicked().Subscribe(std::move(action));
    };

    // Each bind opens on the quests page, whichever tab was selected before.
    SetQuests();
    onClick(_btnQuests.Get(), [this] { SetQuests(); });
    onClick(_btnRewards.Get(), [this] { SetRewards(); });
    // The timer gets a pointer into the model's data, not a value, so it has to be disposed while
    // that model is still held.
    if (auto* timer = _timerView.Get()) timer->Init(&data.TimeLeft());
    // The activated label and the purchase button are opposites: premium true shows the first and
    // hides the second, false does the reverse.
    _disposableList += data.IsPremium().Subscribe([this](bool premium) {
        SetActive(_activatedState.Get(), premium);
        if (auto* button = _btnElitePass.Get()) button->Owner().SetActive(!premium);
    });
    onClick(_btnElitePass.Get(), [this] { _model->GetPremium(); });
    BindTrack(data);
    if (auto* gifts = _dailyGifts.Get()) gifts->Init(screenModel.DailyGiftsData());
    // This callback is handed to another component, so it holds the model weakly: it neither keeps
    // the model alive nor touches this screen, and does nothing once the model is gone.
    if (auto* quests = _questsView.Get())
        quests->Init(data.Quests(), data.MaxQuests(), [model = std::weak_ptr<BattlePassScreenModel>(_model)] {
            if (auto alive = model.lock()) alive->GetPremium();
        });
    onClick(_btnNextLevel.Get(), [this] { _model->NextBpLevel(); });
    // The objects switched here are those listed in Parts::HideOnOverlevel, which Register fills
    // with the progress bar and the next-level button.
    _disposableList += screenModel.IsOverlevel().Subscribe([this](bool overlevel) {
        for (auto& object : _hideOnOverlevel) SetActive(object.Get(), !overlevel);
    });

    const auto& extra = screenModel.ExtraReward();
    if (auto* icon = _extraRewardIcon.Get()) {
        // Without a sprite the icon object is hidden, so a rebind cannot leave the previous
        // model's picture on show; a later bind that finds one turns it on again.
        const auto sprite = Game::Assets::IconsManager::GetIcon(extra.Resource());
        icon->Owner().SetActive(sprite.has_value());
        if (sprite) icon->SetSprite(*sprite);
    }
    if (auto* label = _extraRewardAmount.Get()) label->SetString(Text::Formatter::Format(extra.Qty()));
    _disposableList += screenModel.CanTakeExtra().Subscribe([this](bool takeable) {
        if (auto* state = _extraTake.Get()) state->SetState(takeable ? ExtraTakeable : ExtraNotTakeable);
    });
    if (auto* label = _extraMessage.Get()) {
        // The amount and the target are read once per bind, and both parameters are set before the
        // label is bound to the message.
        auto& message = Views::KeepLocale(_disposableList, Text::LocaleKeyExt::GetLocale(TypedEntities::LocaleKey(ExtraRewardKey)));
        message.BindStaticParam("reward", extra.Qty()).BindStaticParam("points", screenModel.ExtraTarget());
        _disposableList += Util::ObservableExtension::BindText(message, *label);
    }
    onClick(_btnExtraTake.Get(), [this] { _model->TakeExtraReward(); });
}

// Called from Bind only, after Dispose has emptied both lists and ended the earlier subscriptions.
void BattlePassScreen::BindTrack(const IBattlePassData& data) {
    if (auto* label = _level.Get()) _disposableList += Util::ObservableExtension::BindText(data.Level(), *label);
    if (auto* label = _levelProgressText.Get())
        _disposableList += Util::ObservableExtension::BindText(data.LevelProgressLabel(), *label);
    if (auto* progress = _levelProgress.Get()) progress->Init(data.LevelProgress());
    Follow(data.OpenedItems(), _openedRewards);
    Follow(data.ClosedItems(), _closedRewards);
}

// Copies the present items first and then applies each later change at the index the event
// reports. The handlers hold references to views, a member of this screen, and to items, owned by
// the model's data, so they must not outlive either; _disposableList ends them in Dispose.
void BattlePassScreen::Follow(const IBattlePassData::ItemList& items, LevelViews& views) {
    using namespace Platform::Rx;
    using Item = std::shared_ptr<IBattlePassItemData>;
    views.Rebuild(items);
    _disposableList += items.ObserveAdd().Subscribe([&views](const CollectionAddEvent<Item>& e) { views.Add(e.Index, e.Value); });
    _disposableList += items.ObserveRemove().Subscribe([&views](const CollectionRemoveEvent<Item>& e) { views.Remove(e.Index); });
    _disposableList += items.ObserveReplace().Subscribe(
        [&views](const CollectionReplaceEvent<Item>& e) { views.Replace(e.Index, e.NewValue); });
    _disposableList += items.ObserveMove().Subscribe(
        [&views](const CollectionMoveEvent<Item>& e) { views.Move(e.OldIndex, e.NewIndex); });
    // A reset event carries no items, so the rows are built again from the collection itself.
    _disposableList += items.ObserveReset().Subscribe([&views, &items](const Unit&) { views.Rebuild(items); });
}

// Inserts a row at index and moves the later ones down. With rows A, B, C, adding X at 1 gives A,
// X, B, C, and PlaceFrom(1) renumbers X, B and C while A keeps its place.
void BattlePassScreen::LevelViews::Add(std::size_t index, const std::shared_ptr<IBattlePassItemData>& item) {
    auto* container = Container.Get();
    if (!container) return;
    // An index equal to the size is a normal append. Only a larger one is corrected: with 3 rows,
    // index 5 becomes 3, which keeps the insert below within the vector.
    if (index > Views.size()) {
        Platform::EngineLog::Error("The battle-pass " + std::string(Name) + " got a level at " + std::to_string(index) +
                                   " past its " + std::to_string(Views.size()) + " rows; it is shown last");
        index = Views.size();
    }
    // The row is created under the container before its position is known to the layout; PlaceFrom
    // then moves it to its index. Views holds it weakly, since the object belongs to the
    // container.
    auto& view = BattlePassItem::Create(*container);
    Views.insert(Views.begin() + static_cast<std::ptrdiff_t>(index), Platform::Engine::WeakRef<BattlePassItem>(&view));
    PlaceFrom(index);
    view.Init(item);
}

// Takes out one row; an index at or past the end is logged and ignored. The rows after it need no
// PlaceFrom, because moving the removed object to the end shifts them up by one.
void BattlePassScreen::LevelViews::Remove(std::size_t index) {
    if (index >= Views.size()) {
        Platform::EngineLog::Error("The battle-pass " + std::string(Name) + " lost a level at " + std::to_string(index) +
                                   " past its " + std::to_string(Views.size()) + " rows; nothing is removed");
        return;
    }
    if (auto* view = Views[index].Get()) {
        view->Dispose();
        // Out of the list's places at once: the object itself goes at the end of the frame.
        view->Owner().SetActive(false);
        // Until it is really destroyed, the object still counts as a child. Left in place, it
        // would put the sibling indexes of the later rows one off from their indexes in Views.
        view->Owner().SetAsLastSibling();
        view->Owner().Destroy();
    }
    // Erased even when the row object is already gone, so Views keeps the same length as the
    // collection.
    Views.erase(Views.begin() + static_cast<std::ptrdiff_t>(index));
}

// Binds the existing row to the new item, so no object is created and the order stays as it is.
// Past the end there is no row to reuse: with 3 rows, index 4 turns into Add(3, item).
void BattlePassScreen::LevelViews::Replace(std::size_t index, const std::shared_ptr<IBattlePassItemData>& item) {
    if (index >= Views.size()) {
        Platform::EngineLog::Error("The battle-pass " + std::string(Name) + " replaced a level at " + std::to_string(index) +
                                   " past its " + std::to_string(Views.size()) + " rows; it is added last");
        Add(Views.size(), item);
        return;
    }
    if (auto* view = Views[index].Get()) view->Init(item);
}

// Moves a row without rebinding it. Both indexes must name existing rows, otherwise the lists stay
// untouched.
void BattlePassScreen::LevelViews::Move(std::size_t from, std::size_t to) {
    if (from >= Views.size() || to >= Views.size()) {
        Platform::EngineLog::Error("The battle-pass " + std::string(Name) + " moved a level from " + std::to_string(from) +
                                   " to " + std::to_string(to) + " outside its " + std::to_string(Views.size()) +
                                   " rows; nothing is moved");
        return;
    }
    // Copied before the erase, which would drop the entry. The target index counts positions after
    // the removal: moving 1 to 3 in A, B, C, D gives A, C, D and then A, C, D, B.
    auto view = Views[from];
    Views.erase(Views.begin() + static_cast<std::ptrdiff_t>(from));
    Views.insert(Views.begin() + static_cast<std::ptrdiff_t>(to), view);
    // Rows before the smaller index have not shifted. Both 1 to 3 and 3 to 1 therefore renumber
    // from 1.
    PlaceFrom(std::min(from, to));
}

// Adding in ascending order makes every index equal to the current size, so each Add appends. Rows
// that Clear has just removed may still be children of the container; PlaceFrom puts the new rows
// ahead of them.
void BattlePassScreen::LevelViews::Rebuild(const IBattlePassData::ItemList& items) {
    Clear();
    for (std::size_t i = 0; i < items.Count(); ++i) Add(i, items.At(i));
}

// Removes from the back, so no remaining row shifts and each index stays valid.
void BattlePassScreen::LevelViews::Clear() {
    while (!Views.empty()) Remove(Views.size() - 1);
}

// Goes upwards on purpose: when row i is placed, rows 0 to i-1 already hold their final places, so
// setting it cannot push them out of order. Rows before first must be in place already.
void BattlePassScreen::LevelViews::PlaceFrom(std::size_t first) {
    for (std::size_t i = first; i < Views.size(); ++i)
        if (auto* view = Views[i].Get()) view->Owner().SetSiblingIndex(i);
}

// Shows one page and hides the other. The selected tab stops being interactable, so it cannot be
// clicked again and takes its disabled colour; SetRewards is the mirror image and both must cover
// the same four objects.
void BattlePassScreen::SetQuests() {
    SetActive(_quests.Get(), true);
    SetActive(_rewards.Get(), false);
    if (auto* button = _btnQuests.Get()) button->SetInteractable(false);
    if (auto* button = _btnRewards.Get()) button->SetInteractable(true);
}

void BattlePassScreen::SetRewards() {
    SetActive(_rewards.Get(), true);
    SetActive(_quests.Get(), false);
    if (auto* button = _btnRewards.Get()) button->SetInteractable(false);
    if (auto* button = _btnQuests.Get()) button->SetInteractable(true);
}

// The function registered here builds the layout under the given root and adds the screen
// component last, when the parts it refers to exist. No model is involved yet; texts and states
// that depend on one are set by Bind.
void BattlePassScreen::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) {
        using namespace Platform::Ui;
        root.Stretch();
        root.Add<Image>().SetColor(Style::Background);

        // Header: title and season timer, level badge, progress and next level, the premium block.
        auto& header = Child("Header", root).Pin({0.5f, 1.0f}, {0.0f, 0.0f}, {1080.0f, Style::HeaderHeight});
        header.Add<Image>("dialog_panel").SetColor(Style::Panel);
        auto& title = Shared::KeyLabel("Title", header, Style::Title, "bp.title");
        title.Node().Pin({0.0f, 1.0f}, {Style::Margin, -20.0f}, Style::TitleSize);
        auto& timerLabel = Label("Timer", header, Style::Timer);
        timerLabel.Node().Pin({1.0f, 1.0f}, {-Style::Margin, -20.0f}, Style::TimerSize);
        auto& timer = timerLabel.Owner().AddComponent<Views::Elements::TimerView>(&timerLabel);

        auto& badge = Child("LevelBadge", header).Pin({0.0f, 1.0f}, {Style::Margin, Style::LevelBadgeY}, Style::LevelBadgeSize);
        badge.Add<Image>("dialog_panel").SetColor(Style::Gold).SetRaycastTarget(false);
        auto& level = Label("Level", badge, Style::Badge);
        level.Node().Stretch(Padding::All(12.0f));

        auto& progressFill = ProgressBar("Progress", header, {"bar_back", Style::Background, "bar_fill", Style::Green});
        // ProgressBar returns the fill image, while the whole bar is its parent. The parent is
        // what gets positioned, carries the text and is hidden on overlevel.
        auto& progressNode = *RectTransform::Of(*progressFill.Owner().Parent());
        progressNode.Pin({0.0f, 1.0f}, {Style::ProgressX, Style::ProgressY}, Style::ProgressSize);
        auto& levelProgress = progressNode.Owner().AddComponent<Views::Elements::ProgressBarView>(progressFill);
        auto& progressText = Label("Text", progressNode, Style::Centered);
        progressText.Node().Stretch();
        auto& nextLevel = TextButton("NextLevel", header, {"button", Style::Green, Style::Centered, Padding::All(8.0f)}, "+1");
        nextLevel.Node().Pin({1.0f, 1.0f}, {-Style::Margin, Style::NextLevelY}, Style::NextLevelSize);
        Shared::Clicky(nextLevel.Node(), Sound::SfxId::ButtonDefault);

        auto& elite = Child("Elite", header).Pin({0.5f, 0.0f}, {0.0f, Style::EliteBottom}, Style::EliteSize);
        auto& elitePass = Shared::KeyButton("ElitePass", elite, Style::Gold, "bp.premium.get");
        elitePass.Node().Stretch();
        auto& activated = Child("Activated", elite).Stretch();
        activated.Add<Image>("dialog_panel").SetColor(Style::EliteCell);
        Shared::KeyLabel("Label", activated, {48.0f, Style::Gold, Alignment::MiddleCenter, false, TextOverflow::Shrink}, "bp.premium.active")
            .Node()
            .Stretch(Padding::All(10.0f));
        // Hidden to begin with; the premium subscription in Bind decides between it and the button
        // underneath.
        activated.Owner().SetActive(false);

        // Page tabs: the selected one is not interactable and drawn bright, the other one dimmed.
        auto& tabs = Child("Tabs", root).Pin({0.5f, 1.0f}, {0.0f, Style::TabsY}, {1040.0f, Style::TabSize.Y});
        // The last colour, white, is the disabled one, which is how the selected tab ends up
        // brighter than the other.
        const ColorBlock tabColors{Color::Rgba(0x8A8FA0FF), Color::Rgba(0x9AA0B0FF), Color::Rgba(0x7A7F90FF), Color::White()};
        auto& btnRewards = Shared::KeyButton("Rewards", tabs, Style::Tab, "bp.tab.rewards", Sound::SfxId::UpperTabs);
        btnRewards.Node().Pin({0.0f, 0.5f}, {0.0f, 0.0f}, Style::TabSize);
        btnRewards.SetColors(tabColors);
        auto& btnQuests = Shared::KeyButton("Quests", tabs, Style::Tab, "bp.tab.quests", Sound::SfxId::UpperTabs);
        btnQuests.Node().Pin({1.0f, 0.5f}, {0.0f, 0.0f}, Style::TabSize);
        btnQuests.SetColors(tabColors);

        // The reward track.
        auto& rewards = Child("RewardsPage", root).Stretch(Padding::Top(Style::PageTop));
        auto& captions = Child("Captions", rewards).Pin({0.5f, 1.0f}, {0.0f, 0.0f}, {1080.0f, Style::CaptionHeight});
        // Both captions hang on the right edge with the same width. Their offsets are -30 -
        // CellWidth and -10, a difference of CellWidth + 20, so they stand 20 apart.
        Shared::KeyLabel("Free", captions, Style::Small, "bp.track.free").Node().Pin({1.0f, 0.5f}, {-30.0f - Style::CellWidth, 0.0f},
                                                                          {Style::CellWidth, Style::CaptionHeight});
        Shared::KeyLabel("Premium", captions, {34.0f, Style::Gold, Alignment::MiddleCenter, false, TextOverflow::Shrink}, "bp.track.premium")
            .Node()
            .Pin({1.0f, 0.5f}, {-10.0f, 0.0f}, {Style::CellWidth, Style::CaptionHeight});
        auto track = ScrollList("Track", rewards, {Axis::Vertical, Style::TrackSpacing, Padding::Vertical(10.0f)});
        // The list leaves room for the captions above and the extra reward below. That block
        // starts 10 from the bottom and is ExtraHeight tall, so the additional 20 covers this
        // margin and 10 more above it.
        track.Viewport.Stretch(Padding::Top(Style::CaptionHeight) + Padding::Bottom(Style::ExtraHeight + 20.0f));
        // Creation order is display order: the opened levels come before the closed ones in the
        // scrolled content.
        auto& opened = LevelColumn("Opened", track.Content);
        auto& closed = LevelColumn("Closed", track.Content);

        // The extra reward past the last level.
        auto& extra = Child("Extra", rewards).Pin({0.5f, 0.0f}, {0.0f, 10.0f}, {1040.0f, Style::ExtraHeight});
        extra.Add<Image>("dialog_panel").SetColor(Style::Panel);
        auto& extraIcon = Icon("Icon", extra, "");
        extraIcon.Node().Pin({0.0f, 0.5f}, {30.0f, 20.0f}, {Style::ExtraIcon, Style::ExtraIcon});
        extraIcon.SetRaycastTarget(false);
        auto& extraAmount = Label("Amount", extra, Style::Centered);
        extraAmount.Node().Pin({0.0f, 0.0f}, {30.0f, 10.0f}, {Style::ExtraIcon, 56.0f});
        auto& extraMessage = Label("Message", extra, Style::Body);
        extraMessage.Node().Pin({0.0f, 0.5f}, {200.0f, 0.0f}, {560.0f, Style::ExtraHeight - 20.0f});
        auto& extraTakeNode = Child("Take", extra).Pin({1.0f, 0.5f}, {-30.0f, 0.0f}, Style::ExtraTakeSize);
        auto& extraTakeBack = extraTakeNode.Add<Image>("button");
        auto& extraTakeButton = extraTakeNode.Add<Button>();
        auto& extraTake = extraTakeNode.Add<Views::Elements::StateColorView>(
            extraTakeBack, std::vector<Color>{Style::Grey, Style::Green});
        // Starts as not takeable; Bind switches it through CanTakeExtra.
        extraTake.SetState(ExtraNotTakeable);
        Shared::KeyLabel("Label", extraTakeNode, Style::Centered, "bp.extra.take").Node().Stretch(Padding::All(10.0f));
        Shared::Clicky(extraTakeNode, Sound::SfxId::ButtonDefault);

        // The quests: the daily gifts, then the quest slots.
        auto& quests = Child("QuestsPage", root).Stretch(Padding::Top(Style::PageTop));
        auto list = ScrollList("List", quests, {Axis::Vertical, Style::SlotSpacing, Padding::All(10.0f)});
        list.Viewport.Stretch();
        auto& giftsNode = Child("DailyGifts", list.Content);
        auto& gifts = DailyGiftsBlockView::Build(giftsNode);
        // The height is read after Build has set up the block, and passed on as the preferred
        // height the scroll list can lay out by.
        giftsNode.Add<LayoutElement>().SetPreferredHeight(giftsNode.SizeDelta().Y);
        auto& slots = Child("Slots", list.Content);
        slots.Owner().AddComponent<BpQuestsView>();
        auto& slotsGroup = slots.Add<VerticalLayoutGroup>();
        slotsGroup.SetSpacing(Style::SlotSpacing);
        slotsGroup.SetChildControlSize(Axis::Horizontal, true);
        slotsGroup.SetChildControlSize(Axis::Vertical, true);
        slotsGroup.SetChildForceExpand(Axis::Horizontal, true);
        auto& questsView = slots.Owner().AddComponent<QuestsView>(slots);

        // The values are matched to the fields of Parts by position. Neighbours such as the two
        // pages, the two tab buttons and the opened and closed columns have the same type, so
        // swapping them would still compile but connect the wrong objects.
        root.Add<BattlePassScreen>(Parts{rewards.Owner(), quests.Owner(), btnRewards, btnQuests, opened, closed, level, levelProgress,
                                         progressText, nextLevel, questsView, elite.Owner(), elitePass, timer, activated.Owner(),
                                         gifts, {&progressNode.Owner(), &nextLevel.Owner()}, extraIcon, extraAmount, extraTake,
                                         extraTakeButton, extraMessage});
    });
}

}  // namespace UI::Screens::BattlePass
