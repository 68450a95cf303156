#pragma once

// The read-only face of a ReactiveCollection: its items and the streams of its changes.
// Subscribing to a stream replays nothing.

#include <cstddef>
#include <vector>

#include "rx/CollectionEvents.h"
#include "rx/IObservable.h"
#include "rx/Unit.h"

namespace Platform::Rx {

template <typename T>
class IReadOnlyReactiveCollection {
public:
    virtual ~IReadOnlyReactiveCollection() = default;

    virtual std::size_t Count() const = 0;
    // Throws ArgumentOutOfRangeError for an index at or past Count().
    virtual const T& At(std::size_t index) const = 0;
    virtual const std::vector<T>& Items() const = 0;

    virtual const IObservable<CollectionAddEvent<T>>& ObserveAdd() const = 0;
    virtual const IObservable<CollectionRemoveEvent<T>>& ObserveRemove() const = 0;
    virtual const IObservable<CollectionReplaceEvent<T>>& ObserveReplace() const = 0;
    virtual const IObservable<CollectionMoveEvent<T>>& ObserveMove() const = 0;
    virtual const IObservable<Unit>& ObserveReset() const = 0;
    // The new count after every change of it.
    virtual const IObservable<std::size_t>& ObserveCountChanged() const = 0;

    const T& operator[](std::size_t index) const { return At(index); }
    typename std::vector<T>::const_iterator begin() const { return Items().begin(); }
    typename std::vector<T>::const_iterator end() const { return Items().end(); }
};

}  // namespace Platform::Rx
