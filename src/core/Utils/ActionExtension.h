#pragma once

// Invoking callbacks that may be empty. The handler-list form survives a throwing handler: its
// exception goes to Log::Error and the next handler still runs. The forms with arguments do not
// catch.

#include <functional>
#include <utility>
#include <vector>

namespace Logic::Utilities {

class ActionExtension final {
public:
    ActionExtension() = delete;

    // Calls each handler in order; an empty handler is skipped.
    static void TryInvoke(const std::vector<std::function<void()>>& action);
    static void TryInvoke(const std::function<void()>& action);

    template <typename... Params, typename... Args>
        requires(sizeof...(Params) >= 1 && sizeof...(Params) <= 3 && sizeof...(Params) == sizeof...(Args))
    static void TryInvoke(const std::function<void(Params...)>& action, Args&&... args) {
        if (action) action(std::forward<Args>(args)...);
    }
};

}  // namespace Logic::Utilities
