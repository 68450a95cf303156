#pragma once

// Subject<T>: a hot stream. OnNext delivers at once, in subscription order, to the observers present
// when it began; a value sent from inside a handler is delivered to everyone first (depth-first),
// then the outer delivery goes on. After OnCompleted nothing more is delivered, and a new
// subscriber is told at once that the stream has completed. Destroying a subject releases its
// observers without calling them.

#include <cstddef>

#include "rx/IObservable.h"
#include "rx/ObserverList.h"

namespace Platform::Rx {

template <typename T>
class Subject final : public IObservable<T> {
public:
    using typename IObservable<T>::NextHandler;
    using typename IObservable<T>::CompletedHandler;

    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) const {
        if (!_completed) _observers.Notify(value);
    }

    void OnCompleted() {
        if (_completed) return;
        _completed = true;
        _observers.Complete();
    }

    bool IsCompleted() const { return _completed; }
    bool HasObservers() const { return _observers.HasObservers(); }
    std::size_t ObserverCount() const { return _observers.ObserverCount(); }

protected:
    Subscription SubscribeCore(NextHandler onNext, CompletedHandler onCompleted) const override {
        if (_completed) {
            if (onCompleted) onCompleted();
            return {};
        }
        return _observers.Add(std::move(onNext), std::move(onCompleted));
    }
    typename IObservable<T>::SubscribeFunction WeakSubscriber() const override {
        return _observers.WeakSubscriber(*this);
    }

private:
    mutable Detail::ObserverList<T> _observers;
    bool _completed = false;
};

}  // namespace Platform::Rx
