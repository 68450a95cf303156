#pragma once

// Timers on the frame loop of the running application (main thread only), through its
// MainThreadScheduler:
//
//     _disposables += Timer::After(2.0, [this] { ShowHint(); });
//     _disposables += Timer::Interval(1.0, [this](std::int64_t tick) { Refresh(); }, TimeKind::Real);
//
// After runs the action once, in the routine phase of the first frame in which the delay has
// passed (at least one frame later). Interval runs it every period, at most once per frame;
// periods that one long frame spans are dropped, and the action gets the tick number (0, 1, ...).
// Scaled time follows the time scale (and stops at 0); real time does not. Disposing the
// subscription cancels the timer, also from inside its own action.

#include <cstdint>
#include <functional>

#include "engine/TimeKind.h"
#include "rx/Subscription.h"

namespace Platform::Engine {

class Timer final {
public:
    Timer() = delete;

    // Throws InvalidOperationError when no application runs, ArgumentNullError for an empty action.
    [[nodiscard]] static Rx::Subscription After(double seconds, std::function<void()> action,
                                            TimeKind clock = TimeKind::Scaled);
    // Also throws ArgumentOutOfRangeError unless the period is a positive number of seconds.
    [[nodiscard]] static Rx::Subscription Interval(double period, std::function<void(std::int64_t)> action,
                                               TimeKind clock = TimeKind::Scaled);
};

}  // namespace Platform::Engine
