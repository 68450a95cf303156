/*
 * Both calls look up the current application's scheduler when they are made and return its
 * subscription, so a caller that drops the result unsubscribes at once.
 */
#include "rx/Timer.h"

#include <utility>

#include "engine/Application.h"

namespace Platform::Rx {

Subscription Timer::After(double seconds, std::function<void()> action, TimeKind clock) {
    return Engine::Application::Current().Scheduler().Delay(seconds, clock, std::move(action));
}

Subscription Timer::Interval(double period, std::function<void(std::int64_t)> action, TimeKind clock) {
    return Engine::Application::Current().Scheduler().Interval(period, clock, std::move(action));
}

}  // namespace Platform::Rx
