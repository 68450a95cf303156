#pragma once

// Subscription: a move-only handle that unsubscribes on Dispose() and on destruction.
// Disposing twice, or after the source is gone, does nothing.

#include <functional>
#include <utility>
#include <vector>

namespace Platform::Rx {

class Subscription final {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : _unsubscribe(std::move(unsubscribe)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : _unsubscribe(std::exchange(other._unsubscribe, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            _unsubscribe = std::exchange(other._unsubscribe, nullptr);
        }
        return *this;
    }
    ~Subscription() { Dispose(); }

    void Dispose() {
        // Clear first: the unsubscribe action may destroy whatever owns this handle.
        if (auto unsubscribe = std::exchange(_unsubscribe, nullptr)) unsubscribe();
    }
    bool IsDisposed() const { return !_unsubscribe; }

private:
    std::function<void()> _unsubscribe;
};

// Holds many subscriptions and releases them all, in the order they were added.
// It can be reused after Dispose.
class DisposableList final {
public:
    DisposableList() = default;
    DisposableList(const DisposableList&) = delete;
    DisposableList& operator=(const DisposableList&) = delete;
    ~DisposableList() { Dispose(); }

    void Add(Subscription subscription) { _items.push_back(std::move(subscription)); }
    DisposableList& operator+=(Subscription subscription) {
        Add(std::move(subscription));
        return *this;
    }
    void Dispose() {
        // Taken out first so that a subscription disposed here may add to the list again.
        auto items = std::exchange(_items, {});
        for (auto& item : items) item.Dispose();
    }
    std::size_t Count() const { return _items.size(); }

private:
    std::vector<Subscription> _items;
};

// Holds at most one subscription; setting a new one disposes the previous.
class SerialDisposable final {
public:
    void Set(Subscription subscription) {
        auto previous = std::exchange(_current, std::move(subscription));
        previous.Dispose();
    }
    void Dispose() { _current.Dispose(); }
    bool IsEmpty() const { return _current.IsDisposed(); }

private:
    Subscription _current;
};

}  // namespace Platform::Rx
