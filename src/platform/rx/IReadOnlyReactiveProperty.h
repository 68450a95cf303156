#pragma once

// The read-only face of a ReactiveProperty: its current value, and a subscription that delivers
// the current value inside Subscribe and then every change.

#include "rx/IObservable.h"

namespace Platform::Rx {

template <typename T>
class IReadOnlyReactiveProperty : public IObservable<T> {
public:
    virtual const T& Value() const = 0;
};

}  // namespace Platform::Rx
