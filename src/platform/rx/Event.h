#pragma once

// Event<Args...>: a multicast callback list. Raising calls the handlers present when the raise
// began, in subscription order; a handler removed meanwhile (also by itself) is skipped.
// The event may be destroyed from inside a handler.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "rx/Subscription.h"

namespace Platform::Rx {

template <typename... Args>
class Event final {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{std::move(handler), true});
        _core->entries.push_back(entry);
        std::weak_ptr<Core> core = _core;
        std::weak_ptr<Entry> weakEntry = entry;
        return Subscription([core, weakEntry] {
            auto entry = weakEntry.lock();
            if (!entry) return;
            entry->alive = false;
            if (auto c = core.lock()) std::erase(c->entries, entry);
        });
    }

    void Raise(Args... args) const {
        auto core = _core;  // survives the event's destruction inside a handler
        auto snapshot = core->entries;
        for (const auto& entry : snapshot)
            if (entry->alive) entry->handler(args...);
    }

    std::size_t HandlerCount() const { return _core->entries.size(); }

    void Clear() {
        for (auto& entry : _core->entries) entry->alive = false;
        _core->entries.clear();
    }

private:
    struct Entry {
        Handler handler;
        bool alive;
    };
    struct Core {
        std::vector<std::shared_ptr<Entry>> entries;
    };
    std::shared_ptr<Core> _core = std::make_shared<Core>();
};

}  // namespace Platform::Rx
