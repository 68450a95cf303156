#pragma once

// One bus per world; see IMessageBus for the delivery rules. The handler list of each message
// type is immutable and replaced as a whole on every change (copy on write), so Fire walks the
// list that was current when it began, whatever its handlers subscribe or release meanwhile.

#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Utils/MessageBus/IMessageBus.h"
#include "rx/IDisposable.h"

namespace Utils::MessageBus {

class MessageBus final : public IMessageBus, public Platform::Rx::IDisposable {
public:
    MessageBus();
    MessageBus(const MessageBus&) = delete;
    MessageBus& operator=(const MessageBus&) = delete;
    ~MessageBus() override;

    // Drops every handler; the bus stays usable and later subscriptions start afresh.
    void Dispose() override;

    // How many handlers of message type T are subscribed.
    template <typename T>
    std::size_t HandlerCount() const {
        return HandlerCount(typeid(T));
    }

protected:
    Platform::Rx::Subscription SubscribeErased(std::type_index type, ErasedHandler handler,
                                               std::weak_ptr<const void> owner, bool hasOwner) override;
    void FireErased(std::type_index type, const void* message) override;

private:
    struct Entry {
        ErasedHandler Handler;
        std::weak_ptr<const void> Owner;
        bool HasOwner = false;
        bool Subscribed = true;

        bool MayRun() const { return HasOwner ? !Owner.expired() : Subscribed; }
    };
    using HandlerList = std::vector<std::shared_ptr<Entry>>;

    // The handlers of one message type; empty is no list at all.
    class ListenerWrap final {
    public:
        void Subscribe(std::shared_ptr<Entry> entry);
        void UnSubscribe(const std::shared_ptr<Entry>& entry);
        void Invoke(const void* message) const;
        void Clear() { _callback.reset(); }
        std::size_t Count() const { return _callback ? _callback->size() : 0; }

    private:
        std::shared_ptr<const HandlerList> _callback;
    };

    struct Listeners {
        std::unordered_map<std::type_index, ListenerWrap> Wraps;
    };

    std::size_t HandlerCount(std::type_index type) const;

    // Shared with the subscriptions, which may outlive the bus.
    std::shared_ptr<Listeners> _listeners;
};

}  // namespace Utils::MessageBus
