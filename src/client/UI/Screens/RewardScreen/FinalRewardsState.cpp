/*
 * Lays out a summary's cells and flies them in and out with one coroutine, Fly, that serves both
 * directions. Setup has to run first: it fills and places the cells while they are inactive, and
 * Fly reads those places as its tween targets. _activeCount carries the number of cells from Setup
 * through both flights, and _isSpeedup chooses the timings.
 */
#include "UI/Screens/RewardScreen/FinalRewardsState.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Waits.h"
#include "ui/Tween.h"

namespace UI::Screens::RewardScreen {

using Platform::Engine::Routine;
using Platform::Ui::RectTransform;
using Platform::Ui::Vector2;

FinalRewardsState::FinalRewardsState(Parts parts)
    : AbstractVisualState(nullptr),
      _spacing(parts.Spacing),
      _fromPoint(&parts.FromPoint),
      _toPoint(&parts.ToPoint),
      _btnContinue(&parts.BtnContinue),
      _normal(parts.Normal),
      _speedup(parts.Speedup) {
    for (auto* view : parts.ItemViews) _itemViews.emplace_back(view);
    _continue = parts.BtnContinue.Clicked().Subscribe([this] { Continue(); });
    ShowContinue(false);
}

void FinalRewardsState::ShowContinue(bool shown) {
    if (auto* button = _btnContinue.Get()) button->Owner().SetActive(shown);
}

void FinalRewardsState::Setup(const Modules::Rewards::ItemRewards& items) {
    _activeCount = static_cast<int>(items.size());
    // Every cell is switched off first, so none left from a longer summary stays visible. Fly
    // switches the needed ones on as their turn comes.
    for (const auto& view : _itemViews)
        if (auto* cell = view.Get()) cell->Owner().SetActive(false);
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count && i < static_cast<int>(_itemViews.size()); ++i) {
        auto* cell = _itemViews[static_cast<std::size_t>(i)].Get();
        if (!cell || !items[static_cast<std::size_t>(i)]) continue;
        cell->Init(*items[static_cast<std::size_t>(i)]);
        if (count == 1) cell->Owner().GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 0.0f});
        else SetPosition(*cell, count, i);
    }
}

// The grid fills left to right and a short last row is not centred. With Spacing (100, 80), index
// 2 of 3 gives c = 0, r = 1 and lands at (-50, -40); index 4 of 5 gives c = 1, r = 1 and lands at
// (0, -40); index 6 of 7 gives c = 0, r = 2 and lands at (-100, -80).
void FinalRewardsState::SetPosition(ItemView& view, int count, int index) const {
    const float sx = _spacing.X;
    const float sy = _spacing.Y;
    Vector2 position;
    if (count >= 5) {
        const int c = index % 3;
        const int r = index / 3;
        position.X = sx * static_cast<float>(c) - sx;
        position.Y = count >= 7 ? -sy * static_cast<float>(r - 1) : sy / 2 - sy * static_cast<float>(r);
    } else {
        const int c = index % 2;
        const int r = index / 2;
        position.X = sx * static_cast<float>(c) - sx / 2;
        position.Y = sy / 2 - sy * static_cast<float>(r);
    }
    view.Owner().GetComponent<RectTransform>()->SetAnchoredPosition(position);
}

void FinalRewardsState::StartState() {
    Owner().SetActive(true);
    Show(false, [this] { OnEntered(); });
}

void FinalRewardsState::Show(bool isSpeedup, Done onDone) {
    _isSpeedup = isSpeedup;
    Owner().SetActive(true);
    StartRoutine(Fly(true, std::move(onDone)));
}

void FinalRewardsState::Hide(bool isSpeedup, Done onDone) {
    _isSpeedup = isSpeedup;
    StartRoutine(Fly(false, std::move(onDone)));
}

void FinalRewardsState::Continue() {
    if (!Data()) return;
    // Hidden before the flight starts, so a second tap cannot start another one.
    ShowContinue(false);
    Hide(_isSpeedup, [this] { FinishEnd(); });
}

Routine FinalRewardsState::Fly(bool appear, Done onDone) {
    // Shared with the tweens, which may outlive this routine.
    auto completed = std::make_shared<int>(0);
    // Capped only when appearing, because the later disappear flight reuses the stored value.
    // Until then _activeCount is the item count, which may exceed the number of cells and would
    // index past the vector below.
    if (appear) _activeCount = std::min(_activeCount, static_cast<int>(_itemViews.size()));
    const DurationSettings timings = Timings();
    const double duration = appear ? timings.AppearDuration : timings.DisappearDuration;
    const double delay = appear ? timings.AppearDelay : timings.DisappearDelay;
    const int count = _activeCount;
    for (int i = 0; i < count; ++i) {
        auto* cell = _itemViews[static_cast<std::size_t>(i)].Get();
        auto* node = cell ? cell->Owner().GetComponent<RectTransform>() : nullptr;
        auto* point = (appear ? _fromPoint : _toPoint).Get();
        if (!node || !point) {
            // A cell or point that is gone counts as finished; otherwise the wait after the loop
            // would never end. It also takes no delay.
            ++*completed;
            continue;
        }
        Vector2 target = point->AnchoredPosition();
        if (appear) {
            target = node->AnchoredPosition();  // where Setup placed it
            // The place is read into target before this line overwrites it, and the cell is
            // activated only once it sits at the start point, so it does not flash at its final
            // place.
            node->SetAnchoredPosition(point->AnchoredPosition());
            node->Owner().SetActive(true);
        }
        Platform::Ui::Tween::AnchoredPosition(*node, target, duration).OnComplete([completed] { ++*completed; });
        co_await Platform::Engine::WaitForSeconds(delay);
    }
    const auto allDone = [completed, count] { return *completed >= count; };
    // The last delay also runs before this wait. With a delay of 0.2 and a duration of 0.4, three
    // cells start at about 0, 0.2 and 0.4 s, the loop ends at 0.6 s and the last tween at 0.8 s.
    co_await Platform::Engine::WaitUntil(allDone);
    if (!appear) Owner().SetActive(false);
    if (onDone) onDone();
}

}  // namespace UI::Screens::RewardScreen
