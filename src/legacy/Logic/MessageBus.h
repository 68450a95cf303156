#pragma once

// The old game state's process-wide bus, keyed by the message type a send names (never by the
// message's run-time type). One table for the whole program, apart from the worlds' own buses.
//
// A handler is a member function on an object, or a free function; subscribing the same one
// twice calls it twice, and one unsubscribe removes every copy. Handlers are called plainly: an
// exception ends the send and reaches the sender. Subscribing to or unsubscribing from the type
// being sent, from inside one of its handlers, ends that send with InvalidOperationError once the
// handler returns (the change itself is kept). Main thread only; the table has no lock.

#include <any>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "errors/Error.h"

namespace Logic {

class MessageBus final {
public:
    MessageBus() = delete;

    // One subscription: the handler's identity, its hash and the call that unboxes the message.
    class MessageWrap final {
    public:
        using Todo = std::function<void(const std::any&)>;

        MessageWrap(std::int32_t hash, Todo todo, std::string identity = {})
            : _hash(hash), _todo(std::make_shared<const Todo>(std::move(todo))), _identity(std::move(identity)) {}

        // Calls the handler when there is one; the message is a `const T*` in the box.
        void Call(const std::any& message) const {
            auto todo = _todo;  // the handler may unsubscribe itself while it runs
            if (todo && *todo) (*todo)(message);
        }
        std::int32_t GetHashCode() const { return _hash; }
        const std::string& Identity() const { return _identity; }

    private:
        std::int32_t _hash;
        std::shared_ptr<const Todo> _todo;
        std::string _identity;
    };

    template <typename T, typename C>
    static void Subscribe(C& object, void (C::*handler)(const T&)) {
        Add<T>(IdentityOf(&object, handler), [target = &object, handler](const T& message) { (target->*handler)(message); });
    }
    template <typename T>
    static void Subscribe(void (*handler)(const T&)) {
        if (!handler) throw ::Platform::ArgumentNullError("Value cannot be null. (Parameter 'handler')");
        Add<T>(IdentityOf(nullptr, handler), handler);
    }

    template <typename T, typename C>
    static void Unsubscribe(C& object, void (C::*handler)(const T&)) {
        Remove(typeid(T), IdentityOf(&object, handler));
    }
    template <typename T>
    static void Unsubscribe(void (*handler)(const T&)) {
        Remove(typeid(T), IdentityOf(nullptr, handler));
    }

    // Calls the subscribers of T in subscription order; nothing when T has none.
    template <typename T>
    static void SendMessage(const T& message) {
        Send(typeid(T), std::any(&message));
    }

    // Empties the table.
    static void Reset();

private:
    template <typename P>
    static std::string IdentityOf(const void* object, P pointer) {
        std::string identity(sizeof(object) + sizeof(pointer), '\0');
        std::memcpy(identity.data(), &object, sizeof(object));
        std::memcpy(identity.data() + sizeof(object), &pointer, sizeof(pointer));
        return identity;
    }

    template <typename T, typename H>
    static void Add(std::string identity, H handler) {
        auto todo = [handler = std::move(handler)](const std::any& message) {
            const auto* typed = std::any_cast<const T*>(&message);
            if (!typed || !*typed)
                throw ::Platform::InvalidCastError(std::string("The message is not a ") + typeid(T).name() + ".");
            handler(**typed);
        };
        Insert(typeid(T), MessageWrap(HashOf(identity), std::move(todo), std::move(identity)));
    }

    static std::int32_t HashOf(const std::string& identity);
    static void Insert(std::type_index type, MessageWrap wrap);
    static void Remove(std::type_index type, const std::string& identity);
    static void Send(std::type_index type, const std::any& message);
};

}  // namespace Logic
