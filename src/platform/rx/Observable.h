#pragma once

// Observable<T>: an observable made of a subscribe function, as the operators return. Copies share
// the function. Observable<T>::From(source) adapts any IObservable: an Observable is copied, any
// other source is held weakly (its WeakSubscriber), so that subscribing after the source is gone
// completes the observer at once.

#include <functional>
#include <memory>
#include <utility>

#include "rx/IObservable.h"

namespace Platform::Rx {

template <typename T>
class Observable final : public IObservable<T> {
public:
    using typename IObservable<T>::NextHandler;
    using typename IObservable<T>::CompletedHandler;
    using typename IObservable<T>::SubscribeFunction;

    explicit Observable(SubscribeFunction subscribe)
        : _subscribe(std::make_shared<const SubscribeFunction>(std::move(subscribe))) {}

    static Observable From(const IObservable<T>& source) {
        if (const auto* observable = dynamic_cast<const Observable*>(&source)) return *observable;
        return Observable(source.WeakSubscriber());
    }

protected:
    Subscription SubscribeCore(NextHandler onNext, CompletedHandler onCompleted) const override {
        return (*_subscribe)(std::move(onNext), std::move(onCompleted));
    }
    // A value owns what it subscribes to: its copies hold the function strongly.
    SubscribeFunction WeakSubscriber() const override {
        return [subscribe = _subscribe](NextHandler onNext, CompletedHandler onCompleted) {
            return (*subscribe)(std::move(onNext), std::move(onCompleted));
        };
    }

private:
    std::shared_ptr<const SubscribeFunction> _subscribe;
};

}  // namespace Platform::Rx
