#pragma once

// ReactiveProperty<T>: a value that tells its observers when it changes.
//
// - Subscribe delivers the current value to the new observer inside the call, then every change.
// - Set stores and notifies only when !(held == value), using T's own operator== exactly that way
//   round (a tolerant or asymmetric equality is honoured as written). SetValueAndForceNotify always
//   stores and notifies.
// - Notification is synchronous, in subscription order. A set from inside a handler is delivered
//   to every observer at once (depth-first); the outer delivery then stops, since everyone has
//   already seen the newer value, so each observer's last value is always Value().
// - A handler may unsubscribe itself or others (those removed are not called afterwards) and may
//   destroy the property.
// - Dispose completes and releases every observer; a later subscriber is completed at once.
//   Destruction releases the observers without calling them.
//
// A Set that changes nothing costs one comparison and never allocates; notifying copies the value
// once per delivery and allocates nothing.

#include <concepts>
#include <cstddef>
#include <utility>

#include "rx/IDisposable.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/ObserverList.h"

namespace Platform::Rx {

template <typename T>
class ReactiveProperty final : public IReadOnlyReactiveProperty<T>, public IDisposable {
public:
    using typename IObservable<T>::NextHandler;
    using typename IObservable<T>::CompletedHandler;

    ReactiveProperty()
        requires std::default_initializable<T>
        : _value() {}
    explicit ReactiveProperty(T value) : _value(std::move(value)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const override { return _value; }

    void Set(const T& value) {
        if (_value == value) return;
        _value = value;
        Publish();
    }
    void Set(T&& value) {
        if (_value == value) return;
        _value = std::move(value);
        Publish();
    }

    void SetValueAndForceNotify(const T& value) {
        _value = value;
        Publish();
    }
    void SetValueAndForceNotify(T&& value) {
        _value = std::move(value);
        Publish();
    }

    bool HasObservers() const { return _observers.HasObservers(); }
    std::size_t ObserverCount() const { return _observers.ObserverCount(); }
    bool IsDisposed() const { return _disposed; }

    void Dispose() override {
        if (_disposed) return;
        _disposed = true;
        _observers.Complete();
    }

protected:
    Subscription SubscribeCore(NextHandler onNext, CompletedHandler onCompleted) const override {
        if (_disposed) {
            if (onCompleted) onCompleted();
            return {};
        }
        const T current = _value;  // a copy: the handler may set or destroy the property
        return _observers.Add(std::move(onNext), std::move(onCompleted), current);
    }
    typename IObservable<T>::SubscribeFunction WeakSubscriber() const override {
        return _observers.WeakSubscriber(*this);
    }

private:
    void Publish() {
        if (!_observers.HasObservers()) return;
        const T current = _value;
        _observers.Notify(current, /*supersede=*/true);
    }

    T _value;
    mutable Detail::ObserverList<T> _observers;
    bool _disposed = false;
};

}  // namespace Platform::Rx
