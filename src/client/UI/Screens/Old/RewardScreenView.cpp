/*
 * Plays queued reward records one at a time in nested routines, where most steps wait on a shared
 * flag that a state's completion or a button press raises. ShowRewards queues the records and
 * shows the background; its Shown event starts RunAll, which empties the queue through RunList and
 * hides the background, and the Hidden event lets a later call start afresh. A chest's contents go
 * through the same RunList with a list of their own. One continue action can be pending at a time:
 * NextPress stores it and Continue uses it up.
 */
#include "UI/Screens/Old/RewardScreenView.h"

#include <algorithm>
#include <utility>

#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "log/EngineLog.h"

namespace UI::Screens::Old {

using Platform::Engine::Routine;
using Platform::Engine::WaitUntil;

RewardScreenView::RewardScreenView(Parts parts)
    : _backgroundState(&parts.BackgroundState),
      _chestState(&parts.ChestState),
      _itemState(&parts.ItemState),
      _rankUp(&parts.RankUp),
      _managerUpgrade(&parts.ManagerUpgrade),
      _finalRewards(&parts.FinalRewards),
      _btnContinueFull(&parts.BtnContinueFull),
      _btnContinueSmall(&parts.BtnContinueSmall),
      _btnFastOpen(&parts.BtnFastOpen),
      _chestView(&parts.ChestView),
      _itemView(&parts.ItemView),
      _newRankView(&parts.NewRank) {
    // Wired as the view is made, so that records shown before its first frame can be continued.
    _buttons += parts.BtnContinueFull.Clicked().Subscribe([this] { Continue(); });
    _buttons += parts.BtnContinueSmall.Clicked().Subscribe([this] { Continue(); });
    _buttons += parts.BtnFastOpen.Clicked().Subscribe([this] {
        // Set before the press is passed on, so ChestRoutine finds it when it resumes.
        _fastOpen = true;
        Continue();
    });
}

void RewardScreenView::Continue() {
    // Taken out before it runs, so a press while nothing waits does nothing and one press cannot
    // serve two waits.
    if (auto action = std::exchange(_onContinue, nullptr)) action();
}

RewardScreenView::Flag RewardScreenView::NextPress() {
    auto pressed = std::make_shared<bool>(false);
    // Replaces any action still pending; presses made before this call do not count.
    _onContinue = Raise(pressed);
    return pressed;
}

void RewardScreenView::ShowRewards(const RewardScreenData& data) {
    _lastClick = 0.0;
    _rewards.insert(_rewards.end(), data.Rewards.begin(), data.Rewards.end());
    _onDone = data.OnDone;  // kept, never run
    // The running RunList reads this same deque, so the appended records need no second start.
    if (_isShown) return;
    _isShown = true;
    Owner().SetActive(true);
    auto* background = _backgroundState.Get();
    if (!background) return;
    // Earlier subscriptions go first, so each event runs its handler once. The new ones are made
    // before Show, so a Shown event raised during that call is caught too.
    _background.Dispose();
    _background += background->Shown().Subscribe([this] { BackgroundShown(); });
    _background += background->Hidden().Subscribe([this] { BackgroundHidden(); });
    background->Show(false, nullptr);
}

void RewardScreenView::BackgroundShown() {
    _skipChestContent = false;
    StartRoutine(RunAll());
}

void RewardScreenView::BackgroundHidden() {
    _background.Dispose();
    _isShown = false;
    Owner().SetActive(false);
}

Routine RewardScreenView::RunAll() {
    co_await RunList(&_rewards);
    // Looked up only after the list has run, since the background may be destroyed during that
    // time.
    if (auto* background = _backgroundState.Get()) background->Hide(false, nullptr);
}

// The list must outlive the routine: RunAll passes the member, ChestRoutine a local of its own
// suspended frame. A chest inside a chest is played by the same recursion.
Routine RewardScreenView::RunList(Records* list) {
    const auto chests = std::count_if(list->begin(), list->end(),
                                      [](const auto& record) { return dynamic_cast<const ChestData*>(record.get()) != nullptr; });
    if (chests > 1) _skipChestContent = true;  // read by nothing
    while (!list->empty()) {
        // Copying the pointer keeps the record alive while its routine is suspended, whatever
        // happens to the list.
        const auto record = list->front();
        if (auto chest = std::dynamic_pointer_cast<ChestData>(record)) {
            co_await ChestRoutine(std::move(chest));
        } else if (std::dynamic_pointer_cast<ItemData>(record)) {
            // Item and rank-up routines get no record; here the record's type only chooses the
            // step.
            co_await ItemRoutine();
        } else if (std::dynamic_pointer_cast<RankUpData>(record)) {
            co_await RankRoutine();
        } else if (auto manager = std::dynamic_pointer_cast<ManagerUpData>(record)) {
            co_await ManagerRoutine(std::move(manager));
        }
        // Records that joined meanwhile went to the end, so the front is still this one.
        if (!list->empty() && list->front() == record) list->pop_front();
    }
}

Routine RewardScreenView::ChestRoutine(std::shared_ptr<ChestData> chest) {
    // Cleared for each chest, so opening one fast does not carry over to the next.
    _fastOpen = false;
    if (auto* view = _chestView.Get()) view->SetActive(true);
    if (auto* state = _chestState.Get()) {
        // The completion shares the flag, so raising it late is harmless, and raising it within
        // Show just ends the wait at once. The predicate needs only the raw pointer, because this
        // local lives in the suspended routine until the wait is over. The other waits on flags
        // work the same way.
        const auto shown = std::make_shared<bool>(false);
        state->Show(false, Raise(shown));
        co_await WaitUntil([shown = shown.get()] { return *shown; });
    }
    SetShown(_btnFastOpen.Get(), true);
    SetShown(_btnContinueFull.Get(), true);
    {
        // Both visible buttons lead to Continue and end this wait; _fastOpen tells them apart
        // further down.
        const auto pressed = NextPress();
        co_await WaitUntil([pressed = pressed.get()] { return *pressed; });
    }
    SetShown(_btnFastOpen.Get(), false);
    SetShown(_btnContinueFull.Get(), false);
    if (auto* state = _chestState.Get()) {
        const auto hidden = std::make_shared<bool>(false);
        state->Hide(false, Raise(hidden));
        co_await WaitUntil([hidden = hidden.get()] { return *hidden; });
    }
    if (!_fastOpen) {
        // RunList pops what it plays, so it gets a copy and the chest record keeps its items.
        Records items(chest->Items.begin(), chest->Items.end());
        co_await RunList(&items);
    }
    Platform::EngineLog::Info("Show all rewards!");
    if (auto* summary = _finalRewards.Get()) {
        const auto shown = std::make_shared<bool>(false);
        summary->Show(false, Raise(shown));
        co_await WaitUntil([shown = shown.get()] { return *shown; });
    }
    SetShown(_btnContinueSmall.Get(), true);
    {
        // The summary waits for a press of its own even after a fast open or with speed-up on.
        const auto pressed = NextPress();
        co_await WaitUntil([pressed = pressed.get()] { return *pressed; });
    }
    SetShown(_btnContinueSmall.Get(), false);
    if (auto* summary = _finalRewards.Get()) {
        const auto gone = std::make_shared<bool>(false);
        summary->Hide(false, Raise(gone));
        co_await WaitUntil([gone = gone.get()] { return *gone; });
    }
}

Routine RewardScreenView::ItemRoutine() {
    if (auto* view = _itemView.Get()) view->SetActive(true);
    auto* state = _itemState.Get();
    if (!state) co_return;
    {
        const auto shown = std::make_shared<bool>(false);
        state->Show(false, Raise(shown));
        co_await WaitUntil([shown = shown.get()] { return *shown; });
    }
    co_await Platform::Engine::WaitForEndOfFrame();
    SetShown(_btnContinueFull.Get(), true);
    // Tested once per item: speed-up turned on during the wait does not end it but applies from
    // the next item.
    if (!_speedup) {
        const auto pressed = NextPress();
        co_await WaitUntil([pressed = pressed.get()] { return *pressed; });
    }
    SetShown(_btnContinueFull.Get(), false);
    // Fetched again because the state may have been destroyed during the waits, which would leave
    // the old pointer dangling.
    if ((state = _itemState.Get())) {
        const auto hidden = std::make_shared<bool>(false);
        state->Hide(false, Raise(hidden));
        co_await WaitUntil([hidden = hidden.get()] { return *hidden; });
    }
}

Routine RewardScreenView::RankRoutine() {
    const auto done = std::make_shared<bool>(false);
    // Setup precedes Show, so the card appears on its current rank and a press during the showing
    // already counts. Without a view nothing could raise the flag, so it is raised here to keep
    // the wait below from lasting forever.
    if (auto* view = _newRankView.Get()) view->Setup(Raise(done));
    else *done = true;
    auto* state = _rankUp.Get();
    if (!state) co_return;
    {
        const auto shown = std::make_shared<bool>(false);
        state->Show(false, Raise(shown));
        co_await WaitUntil([shown = shown.get()] { return *shown; });
    }
    // This flag is raised by the card's own continue button through RankUp, not through NextPress.
    co_await WaitUntil([done = done.get()] { return *done; });
    if ((state = _rankUp.Get())) {
        const auto hidden = std::make_shared<bool>(false);
        state->Hide(false, Raise(hidden));
        co_await WaitUntil([hidden = hidden.get()] { return *hidden; });
    }
}

Routine RewardScreenView::ManagerRoutine(std::shared_ptr<ManagerUpData> record) {
    auto* panel = _managerUpgrade.Get();
    if (!panel) co_return;
    panel->Init(std::move(record));
    panel->Show();
    const Platform::Engine::WeakRef<Modules::Old::ManagerUpgradeState> weak(panel);
    // A panel destroyed while open counts as done; otherwise this routine, and the list waiting
    // for it, would never go on.
    const auto isDone = [weak] { return !weak.Get() || weak->IsDone(); };
    co_await WaitUntil(isDone);
}

void RewardScreenView::OnEnable() {
    _pointer = Platform::Engine::Application::Current().Events().PointerInput().Subscribe(
        [this](const Platform::Engine::PointerEvent& event) { OnPointer(event); });
}

void RewardScreenView::OnPointer(const Platform::Engine::PointerEvent& event) {
    // Releases, moves and other buttons are left out, so they neither start nor complete a double
    // press.
    if (event.Action != Platform::Engine::PointerAction::Down || event.Button != Platform::Engine::PointerButton::Primary)
        return;
    if (_speedup) return;
    const double now = Platform::Engine::Time::RealTimeSinceStart();
    // For presses at 10.0, 10.6 and 11.0 s, the second comes 0.6 s after the first and only moves
    // _lastClick; the third comes 0.4 s later and turns speed-up on. A gap of exactly 0.5 s is too
    // long.
    if (now - _lastClick < SpeedupDelta) _speedup = true;
    else _lastClick = now;
}

void RewardScreenView::OnDisable() {
    // Pairs with OnEnable, so presses are watched only while the screen is enabled.
    _pointer.Dispose();
    _speedup = false;
}

void RewardScreenView::SetShown(Platform::Ui::Button* button, bool shown) {
    // Null is accepted, so callers can pass the result of a weak reference's Get directly.
    if (button) button->Owner().SetActive(shown);
}

}  // namespace UI::Screens::Old
