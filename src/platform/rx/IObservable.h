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
    using NextHandler = std::function<void(const T&)>;
    using CompletedHandler = std::function<void()>;

    virtual ~IObservable() = default;

    [[nodiscard]] Subscription Subscribe(NextHandler onNext) const { return SubscribeCore(std::move(onNext), nullptr); }
    [[nodiscard]] Subscription Subscribe(NextHandler onNext, CompletedHandler onCompleted) const {
        return SubscribeCore(std::move(onNext), std::move(onCompleted));
    }

protected:
    // onCompleted may be empty.
    virtual Subscription SubscribeCore(NextHandler onNext, CompletedHandler onCompleted) const = 0;
};

}  // namespace Platform::Rx
