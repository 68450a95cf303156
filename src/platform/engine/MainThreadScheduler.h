#pragma once

// MainThreadScheduler: actions that the frame loop runs later on the main thread.
//
//  - Post(action, point) runs once at that point of the next frame: FramePoint::Update is the
//    routine phase (after the waiting routines), FramePoint::EndOfFrame is after the end-of-frame
//    routines and before deferred destruction.
//  - Delay(seconds, clock, action) runs once in the routine phase of the first later frame whose
//    clock (scaled or real time) has passed the delay.
//  - Interval(period, clock, action) runs in the routine phase every time the clock passes
//    another period, at most once per frame; periods skipped by a long frame are dropped, and the
//    action receives the number of the tick (0, 1, 2, ...).
//
// Each returns a Subscription: disposing it cancels the action (also from inside the action),
// so an action is cleared with the owner that holds its subscription. An exception from an
// action is logged to the engine log; an interval keeps running.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/TimeKind.h"
#include "engine/TimeState.h"
#include "rx/Subscription.h"

namespace Platform::Engine {

enum class FramePoint { Update, EndOfFrame };

class Application;

class MainThreadScheduler final {
public:
    MainThreadScheduler(const MainThreadScheduler&) = delete;
    MainThreadScheduler& operator=(const MainThreadScheduler&) = delete;

    // Each throws ArgumentNullError for an empty action.
    [[nodiscard]] Rx::Subscription Post(std::function<void()> action, FramePoint point = FramePoint::Update);
    [[nodiscard]] Rx::Subscription Delay(double seconds, TimeKind clock, std::function<void()> action);
    // Throws ArgumentOutOfRangeError unless the period is a positive number of seconds.
    [[nodiscard]] Rx::Subscription Interval(double period, TimeKind clock, std::function<void(std::int64_t)> action);

    // Actions not yet run or dropped (a cancelled one counts until the next pass drops it).
    std::size_t PendingCount() const { return _update.size() + _endOfFrame.size(); }

private:
    friend class Application;
    explicit MainThreadScheduler(const Detail::TimeState& time) : _time(time) {}
    void RunPass(FramePoint point);
    void Clear();

    struct Entry {
        std::function<void()> Once;
        std::function<void(std::int64_t)> Repeat;
        std::int64_t Frame = 0;  // frame count when posted
        bool Timed = false;
        TimeKind Clock = TimeKind::Scaled;
        std::int64_t Due = 0;     // ticks of its clock
        std::int64_t Period = 0;  // ticks, at least one
        std::int64_t Tick = 0;
        bool Cancelled = false;
        bool Running = false;
    };

    Rx::Subscription Add(std::shared_ptr<Entry> entry, FramePoint point);
    std::int64_t Now(TimeKind clock) const { return clock == TimeKind::Scaled ? _time.TimeTicks : _time.RealTimeTicks; }

    const Detail::TimeState& _time;
    std::vector<std::shared_ptr<Entry>> _update;
    std::vector<std::shared_ptr<Entry>> _endOfFrame;
    std::vector<std::shared_ptr<Entry>> _processing;
};

}  // namespace Platform::Engine
