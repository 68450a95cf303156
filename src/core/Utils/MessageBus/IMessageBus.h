#pragma once

// The world's message bus: synchronous publish and subscribe keyed by the exact message type.
//
// Subscribe returns the subscription; disposing it (or destroying it) removes that one entry, so
// a handler subscribed twice runs twice until both are released. Fire delivers to the handlers
// present when it began, in subscription order, before it returns; a handler's exception leaves
// Fire at once and reaches the firing code. That is the rule for game messages, so that the code
// that fired learns of the failure; application and engine events (focus, pause, quitting, frame
// updates) are Platform::Rx::Event instead, where every handler runs and a failure is logged.
//
// A handler removed while a message is being delivered still receives that message when it
// stands later in the list, provided its owner is known to be alive: pass the owner's weak
// pointer to Subscribe. Without an owner nothing proves that what the handler captures still
// lives, so a handler removed during a delivery is skipped.

#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "rx/Subscription.h"

namespace Utils::MessageBus {

class IMessageBus {
public:
    virtual ~IMessageBus() = default;

    template <typename T>
    [[nodiscard]] Platform::Rx::Subscription Subscribe(std::function<void(const T&)> evnt) {
        return SubscribeErased(typeid(T), Erase<T>(std::move(evnt)), {}, false);
    }

    // The handler runs only while `owner` lives, also for a message already being delivered.
    template <typename T>
    [[nodiscard]] Platform::Rx::Subscription Subscribe(std::function<void(const T&)> evnt,
                                                       std::weak_ptr<const void> owner) {
        return SubscribeErased(typeid(T), Erase<T>(std::move(evnt)), std::move(owner), true);
    }

    // The message is taken by value: a handler cannot change what later handlers receive.
    template <typename T>
    void Fire(T evnt) {
        FireErased(typeid(T), &evnt);
    }

protected:
    using ErasedHandler = std::function<void(const void*)>;

    // An empty handler subscribes nothing (the returned subscription does nothing).
    virtual Platform::Rx::Subscription SubscribeErased(std::type_index type, ErasedHandler handler,
                                                       std::weak_ptr<const void> owner, bool hasOwner) = 0;
    virtual void FireErased(std::type_index type, const void* message) = 0;

private:
    template <typename T>
    static ErasedHandler Erase(std::function<void(const T&)> evnt) {
        if (!evnt) return {};
        return [evnt = std::move(evnt)](const void* message) { evnt(*static_cast<const T*>(message)); };
    }
};

}  // namespace Utils::MessageBus
