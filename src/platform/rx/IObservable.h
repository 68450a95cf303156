#pragma once

// IObservable<T>: a source of values that observers subscribe to. Subscribing returns the
// Subscription that ends it; an observer may also ask to hear when the source completes.

#include <functional>
#include <utility>

#include "errors/Error.h"
#include "rx/Subscription.h"

namespace Platform::Rx {

template <typename T>
class IObservable {
public:
    using NextHandler = std::function<void(const T&)>;
    using CompletedHandler = std::function<void()>;

    virtual ~IObservable() = default;

    // Throws ArgumentNullError for an empty onNext (it would otherwise fail later, inside a delivery).
    [[nodiscard]] Subscription Subscribe(NextHandler onNext) const { return Subscribe(std::move(onNext), nullptr); }
    [[nodiscard]] Subscription Subscribe(NextHandler onNext, CompletedHandler onCompleted) const {
        if (!onNext) throw ArgumentNullError("Value cannot be null. (Parameter 'onNext')");
        return SubscribeCore(std::move(onNext), std::move(onCompleted));
    }

protected:
    // onCompleted may be empty.
    virtual Subscription SubscribeCore(NextHandler onNext, CompletedHandler onCompleted) const = 0;
};

}  // namespace Platform::Rx
