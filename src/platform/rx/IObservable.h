#pragma once

// IObservable<T>: a source of values that observers subscribe to. Subscribing returns the
// Subscription that ends it; an observer may also ask to hear when the source completes.
// An operator holds its source through WeakSubscriber, never by reference, so an operator's result
// may outlive its source: subscribing to it afterwards completes the observer at once.

#include <functional>
#include <utility>

#include "errors/Error.h"
#include "rx/Subscription.h"

namespace Platform::Rx {

template <typename T>
class Observable;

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
    using SubscribeFunction = std::function<Subscription(NextHandler, CompletedHandler)>;

    // onCompleted may be empty.
    virtual Subscription SubscribeCore(NextHandler onNext, CompletedHandler onCompleted) const = 0;

    // A subscribe function that stays safe to call after this source is gone, and then only
    // completes the observer. What Observable::From keeps of a source.
    virtual SubscribeFunction WeakSubscriber() const = 0;

private:
    friend class Observable<T>;
};

}  // namespace Platform::Rx
