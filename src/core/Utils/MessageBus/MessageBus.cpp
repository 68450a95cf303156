/*
 * Delivers messages through one handler list per type. Subscribing and releasing swap in a new
 * list, while a delivery under way keeps walking the one it began with. It can therefore still
 * meet a released entry, whose own flags then decide whether it runs. The subscriptions hold the
 * listener table only weakly.
 */
#include "Utils/MessageBus/MessageBus.h"

#include <algorithm>
#include <utility>

namespace Utils::MessageBus {

MessageBus::MessageBus() : _listeners(std::make_shared<Listeners>()) {}

MessageBus::~MessageBus() = default;

void MessageBus::Dispose() {
    auto& wraps = _listeners->Wraps;
    for (auto& [type, wrap] : wraps) wrap.Clear();
    wraps.clear();
}

Platform::Rx::Subscription MessageBus::SubscribeErased(std::type_index type, ErasedHandler handler,
                                                       std::weak_ptr<const void> owner, bool hasOwner) {
    auto& wrap = _listeners->Wraps[type];  // the wrap exists from the first subscription on
    if (!handler) return {};

    auto entry = std::make_shared<Entry>(Entry{std::move(handler), std::move(owner), hasOwner, true});
    wrap.Subscribe(entry);

    std::weak_ptr<Listeners> listeners = _listeners;
    std::weak_ptr<Entry> weakEntry = entry;
    return Platform::Rx::Subscription([listeners, weakEntry, type] {
        // The lists own the entry, so this is null once they have dropped it, as after Dispose,
        // and a late release does nothing.
        auto entry = weakEntry.lock();
        if (!entry) return;
        // Must be set on the shared entry itself: a running delivery holds the old list, where
        // removal from the new one goes unseen.
        entry->Subscribed = false;
        if (auto alive = listeners.lock()) {
            auto found = alive->Wraps.find(type);
            if (found != alive->Wraps.end()) found->second.UnSubscribe(entry);
        }
    });
}

void MessageBus::FireErased(std::type_index type, const void* message) {
    // A lookup with find adds no wrap for a type that nobody subscribed to.
    auto found = _listeners->Wraps.find(type);
    if (found == _listeners->Wraps.end()) return;
    // Invoke works on its own copy of the list pointer: the bus may even be destroyed meanwhile.
    ListenerWrap snapshot = found->second;
    snapshot.Invoke(message);
}

std::size_t MessageBus::HandlerCount(std::type_index type) const {
    auto found = _listeners->Wraps.find(type);
    return found == _listeners->Wraps.end() ? 0 : found->second.Count();
}

void MessageBus::ListenerWrap::Subscribe(std::shared_ptr<Entry> entry) {
    auto list = _callback ? std::make_shared<HandlerList>(*_callback) : std::make_shared<HandlerList>();
    list->push_back(std::move(entry));
    _callback = std::move(list);
}

void MessageBus::ListenerWrap::UnSubscribe(const std::shared_ptr<Entry>& entry) {
    if (!_callback) return;
    auto found = std::find(_callback->begin(), _callback->end(), entry);
    if (found == _callback->end()) return;
    auto list = std::make_shared<HandlerList>(*_callback);
    // The iterator belongs to the old list, so its offset is carried over: releasing B from A, B,
    // C erases offset 1 of the copy.
    list->erase(list->begin() + (found - _callback->begin()));
    _callback = std::move(list);
}

void MessageBus::ListenerWrap::Invoke(const void* message) const {
    if (!_callback) return;
    const auto list = _callback;
    for (const auto& entry : *list)
        if (entry->MayRun()) entry->Handler(message);
}

}  // namespace Utils::MessageBus
