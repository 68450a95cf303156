#include "Utils/ActionExtension.h"

#include <exception>

#include "Utils/Logger/Log.h"

namespace Logic::Utilities {

void ActionExtension::TryInvoke(const std::vector<std::function<void()>>& action) {
    // A copy: a handler may change the list it was called from.
    const auto handlers = action;
    for (const auto& handler : handlers) TryInvoke(handler);
}

void ActionExtension::TryInvoke(const std::function<void()>& action) {
    if (!action) return;
    try {
        action();
    } catch (const std::exception& error) {
        Platform::Logger::Log::Error(error);
    } catch (...) {
        Platform::Logger::Log::Error("Unknown exception");
    }
}

}  // namespace Logic::Utilities
