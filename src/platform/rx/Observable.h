#pragma once

// Observable<T>: an observable made of a subscribe function, as the operators return. Copies share
// the function. Observable<T>::From(source) adapts any IObservable: an Observable is copied, any
// other source is held by reference and must outlive every Subscribe call made through it (the
// subscriptions themselves stay safe to dispose after the source is gone).

#include <functional>
#include <memory>
#include <utility>

#include "rx/IObservable.h"

namespace Platform::Rx {

template <typename T>
class Observable final : public IObservable<T> {
public:
    using typename IObservable<T>::OnNext;
    using typename IObservable<T>::OnCompleted;
    using SubscribeFunction = std::function<Subscription(OnNext, OnCompleted)>;

    explicit Observable(SubscribeFunction subscribe)
        : _subscribe(std::make_shared<const SubscribeFunction>(std::move(subscribe))) {}

    static Observable From(const IObservable<T>& source) {
        if (const auto* observable = dynamic_cast<const Observable*>(&source)) return *observable;
        return Observable([&source](OnNext onNext, OnCompleted onCompleted) {
            return source.Subscribe(std::move(onNext), std::move(onCompleted));
        });
    }

protected:
    Subscription SubscribeCore(OnNext onNext, OnCompleted onCompleted) const override {
        return (*_subscribe)(std::move(onNext), std::move(onCompleted));
    }

private:
    std::shared_ptr<const SubscribeFunction> _subscribe;
};

}  // namespace Platform::Rx
