#pragma once

// IObservable<T>: a source of values that observers subscribe to. Subscribing returns the
// Subscription that ends it; an observer may also ask to hear when the source completes.

#include <functional>
#include <utility>

#include "rx/Subscription.h"

namespace Platform::Rx {

template <typename T>
class IObservable {
public:
    using OnNext = std::function<void(const T&)>;
    using OnCompleted = std::function<void()>;

    virtual ~IObservable() = default;

    [[nodiscard]] Subscription Subscribe(OnNext onNext) const { return SubscribeCore(std::move(onNext), nullptr); }
    [[nodiscard]] Subscription Subscribe(OnNext onNext, OnCompleted onCompleted) const {
        return SubscribeCore(std::move(onNext), std::move(onCompleted));
    }

protected:
    // onCompleted may be empty.
    virtual Subscription SubscribeCore(OnNext onNext, OnCompleted onCompleted) const = 0;
};

}  // namespace Platform::Rx
