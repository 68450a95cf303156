#pragma once

// How the desktop services give an answer that the platform would give later: in the update
// phase of the running application's next frame, never inside the call that asked. Without a
// running application (a tool, a test without frames) the action runs at once. Disposing the
// subscription drops an answer not yet given.

#include <functional>

#include "rx/Subscription.h"

namespace Platform::Services {

[[nodiscard]] Rx::Subscription PostNextFrame(std::function<void()> action);

}  // namespace Platform::Services
