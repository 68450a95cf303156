/*
 * Hands the action to the current application's scheduler, or runs it before returning an empty
 * subscription.
 */
#include "services/NextFrame.h"

#include "engine/Application.h"

namespace Platform::Services {

Rx::Subscription PostNextFrame(std::function<void()> action) {
    if (auto* application = Engine::Application::TryCurrent()) return application->Scheduler().Post(std::move(action));
    action();
    return {};
}

}  // namespace Platform::Services
