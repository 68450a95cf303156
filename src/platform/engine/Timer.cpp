/*
 * Hands each timer to the current application's scheduler, moving the action into the call; the
 * returned subscription is the caller's means of cancelling it.
 */
#include "engine/Timer.h"

#include <utility>

#include "engine/Application.h"

namespace Platform::Engine {

Rx::Subscription Timer::After(double seconds, std::function<void()> action, TimeKind clock) {
    return Application::Current().Scheduler().Delay(seconds, clock, std::move(action));
}

Rx::Subscription Timer::Interval(double period, std::function<void(std::int64_t)> action, TimeKind clock) {
    return Application::Current().Scheduler().Interval(period, clock, std::move(action));
}

}  // namespace Platform::Engine
