#include "engine/PhaseHooks.h"

#include <utility>

#include "engine/Guarded.h"
#include "errors/Error.h"

namespace Platform::Engine::Detail {

Rx::Subscription PhaseHooks::Add(std::function<void()> hook) {
    if (!hook) throw ArgumentNullError("hook");
    auto entry = std::make_shared<Entry>();
    entry->Hook = std::move(hook);
    std::weak_ptr<Entry> weak = entry;
    _hooks.push_back(std::move(entry));
    return Rx::Subscription([this, weak] {
        auto entry = weak.lock();
        if (!entry || entry->Removed) return;
        entry->Removed = true;
        _dirty = true;
        // Captures are released at once, unless the hook is running now.
        if (!entry->Running) entry->Hook = nullptr;
    });
}

void PhaseHooks::Run() {
    std::size_t count = _hooks.size();  // hooks added meanwhile wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *_hooks[i];
        if (entry.Removed) continue;
        entry.Running = true;
        Guarded([&entry] { entry.Hook(); });
        entry.Running = false;
        if (entry.Removed) entry.Hook = nullptr;
    }
    if (std::exchange(_dirty, false)) std::erase_if(_hooks, [](const auto& entry) { return entry->Removed; });
}

void PhaseHooks::Clear() {
    // Moved out first: destroying a hook may dispose subscriptions of this list.
    auto hooks = std::exchange(_hooks, {});
    for (auto& entry : hooks) entry->Removed = true;
    _dirty = false;
}

}  // namespace Platform::Engine::Detail
