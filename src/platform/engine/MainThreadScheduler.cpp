/*
 * Holds delayed actions in one queue per frame point and runs the due ones when RunPass is called.
 * Each queue owns its entries, while the returned subscription has only a weak reference with
 * which to cancel. A pass swaps its queue into _processing, runs or drops entries from there, and
 * puts back those not yet due and the intervals that go on. Actions added during a pass therefore
 * land in the live queue and wait for a later frame.
 */
#include "engine/MainThreadScheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Guarded.h"
#include "errors/Error.h"

namespace Platform::Engine {

Rx::Subscription MainThreadScheduler::Post(std::function<void()> action, FramePoint point) {
    if (!action) throw ArgumentNullError("action");
    auto entry = std::make_shared<Entry>();
    entry->Once = std::move(action);
    return Add(std::move(entry), point);
}

Rx::Subscription MainThreadScheduler::Delay(double seconds, TimeKind clock, std::function<void()> action) {
    if (!action) throw ArgumentNullError("action");
    auto entry = std::make_shared<Entry>();
    entry->Once = std::move(action);
    entry->Timed = true;
    entry->Clock = clock;
    // A zero delay still waits for the next frame, because RunPass also compares frame counts.
    entry->Due = Detail::AddTicks(Now(clock), Detail::SecondsToTicks(seconds));
    return Add(std::move(entry), FramePoint::Update);
}

Rx::Subscription MainThreadScheduler::Interval(double period, TimeKind clock,
                                               std::function<void(std::int64_t)> action) {
    if (!action) throw ArgumentNullError("action");
    // Written as a negation so that NaN is refused too.
    if (!(period > 0.0) || !std::isfinite(period))
        throw ArgumentOutOfRangeError("The interval period must be a positive number of seconds");
    auto entry = std::make_shared<Entry>();
    entry->Repeat = std::move(action);
    entry->Timed = true;
    entry->Clock = clock;
    // At least one tick, since RunPass divides by the period.
    entry->Period = std::max<std::int64_t>(Detail::SecondsToTicks(period), 1);
    entry->Due = Detail::AddTicks(Now(clock), entry->Period);
    return Add(std::move(entry), FramePoint::Update);
}

Rx::Subscription MainThreadScheduler::Add(std::shared_ptr<Entry> entry, FramePoint point) {
    entry->Frame = _time.FrameCount;
    std::weak_ptr<Entry> weak = entry;
    (point == FramePoint::Update ? _update : _endOfFrame).push_back(std::move(entry));
    // Disposing after the entry has run and been released finds nothing to lock and does nothing.
    return Rx::Subscription([weak] {
        auto entry = weak.lock();
        if (!entry) return;
        entry->Cancelled = true;
        // Captures are released at once, unless the action is running now.
        if (!entry->Running) {
            entry->Once = nullptr;
            entry->Repeat = nullptr;
        }
    });
}

void MainThreadScheduler::RunPass(FramePoint point) {
    auto& list = point == FramePoint::Update ? _update : _endOfFrame;
    // After the swap, actions can add entries without disturbing the loop over _processing.
    _processing.swap(list);
    for (auto& entry : _processing) {
        if (entry->Cancelled) continue;
        bool due = _time.FrameCount > entry->Frame && (!entry->Timed || Now(entry->Clock) >= entry->Due);
        if (!due) {
            list.push_back(std::move(entry));
            continue;
        }
        entry->Running = true;
        if (entry->Repeat) {
            Detail::Guarded([&] { entry->Repeat(entry->Tick); });
            ++entry->Tick;
        } else {
            Detail::Guarded([&] { entry->Once(); });
        }
        entry->Running = false;
        if (entry->Repeat && !entry->Cancelled) {
            // Next tick on the period's grid, skipping the ticks this frame has passed.
            std::int64_t now = Now(entry->Clock);
            entry->Due = Detail::AddTicks(entry->Due, entry->Period);
            // Lands strictly after now. With period 10, due 10 and now 37, the line above gives
            // 20, then (37 - 20) / 10 + 1 = 2 periods more give 40; the ticks at 20 and 30 are
            // dropped.
            if (entry->Due <= now)
                entry->Due = Detail::AddTicks(entry->Due, ((now - entry->Due) / entry->Period + 1) * entry->Period);
            entry->Frame = _time.FrameCount;
            list.push_back(std::move(entry));
        }
    }
    _processing.clear();
}

void MainThreadScheduler::Clear() {
    // Moved out first: destroying an action may dispose subscriptions of this scheduler.
    auto update = std::exchange(_update, {});
    auto endOfFrame = std::exchange(_endOfFrame, {});
}

}  // namespace Platform::Engine
