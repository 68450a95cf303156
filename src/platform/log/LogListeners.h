#pragma once

// LogListeners: every line written to the engine log or to the Log facade, handed to each
// listener as it is written (an on-screen log view, say), whatever printer or sink is installed.
// Lines may come from any thread, so a listener must be quick and thread-safe (queue the line);
// a listener is called with the list locked, so once its subscription is disposed it is not
// called again. A listener that logs does not hear its own line again.

#include <functional>
#include <string_view>

#include "log/Log.h"
#include "rx/Subscription.h"

namespace Platform {

class LogListeners final {
public:
    using Listener = std::function<void(LogLevel level, std::string_view message)>;

    [[nodiscard]] static Rx::Subscription Listen(Listener listener);
    // Called by the logs for each line.
    static void Notify(LogLevel level, std::string_view message);
};

}  // namespace Platform
