#include "log/LogListeners.h"

#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace Platform {

namespace {

struct ListenerList {
    std::recursive_mutex lock;
    std::vector<std::pair<std::uint64_t, LogListeners::Listener>> listeners;
    std::uint64_t next = 0;
};

ListenerList& List() {
    static ListenerList list;
    return list;
}

thread_local bool notifying = false;

}  // namespace

Rx::Subscription LogListeners::Listen(Listener listener) {
    auto& list = List();
    std::lock_guard guard(list.lock);
    const std::uint64_t id = ++list.next;
    list.listeners.emplace_back(id, std::move(listener));
    return Rx::Subscription([id] {
        auto& owner = List();
        std::lock_guard inner(owner.lock);
        std::erase_if(owner.listeners, [id](const auto& entry) { return entry.first == id; });
    });
}

void LogListeners::Notify(LogLevel level, std::string_view message) {
    if (notifying) return;
    auto& list = List();
    std::lock_guard guard(list.lock);
    if (list.listeners.empty()) return;
    notifying = true;
    // Copied: a listener may end its own subscription while it is called.
    const auto listeners = list.listeners;
    for (const auto& entry : listeners) {
        try {
            entry.second(level, message);
        } catch (...) {
            // A listener that fails loses that line; logging the failure would come back here.
        }
    }
    notifying = false;
}

}  // namespace Platform
