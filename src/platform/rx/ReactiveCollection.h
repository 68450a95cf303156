#pragma once

// ReactiveCollection<T>: a list that tells its observers how it changes. Each change is made first
// and then announced, synchronously: add, insert (an add event at its index), remove, replace,
// move, clear (a reset event); every change of the count is followed by a count event. Replacing
// an item always announces, even with an equal value. Dispose completes every stream.
// Bad indices throw ArgumentOutOfRangeError and change nothing. A handler may change the
// collection again (announced depth-first) or destroy it.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "errors/Error.h"
#include "rx/IDisposable.h"
#include "rx/IReadOnlyReactiveCollection.h"
#include "rx/Subject.h"

namespace Platform::Rx {

template <typename T>
class ReactiveCollection final : public IReadOnlyReactiveCollection<T>, public IDisposable {
public:
    ReactiveCollection() = default;
    explicit ReactiveCollection(std::vector<T> items) : _items(std::move(items)) {}
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;
    ~ReactiveCollection() override {
        if (_destroyed) *_destroyed = true;
    }

    std::size_t Count() const override { return _items.size(); }
    const T& At(std::size_t index) const override {
        CheckIndex(index, _items.size());
        return _items[index];
    }
    const std::vector<T>& Items() const override { return _items; }

    void Add(T value) { Insert(_items.size(), std::move(value)); }

    void Insert(std::size_t index, T value) {
        CheckIndex(index, _items.size() + 1);
        _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(index), std::move(value));
        LivenessGuard guard(*this);
        if (_add.HasObservers()) _add.OnNext(CollectionAddEvent<T>{index, _items[index]});
        if (!guard.Destroyed()) _count.OnNext(_items.size());
    }

    void RemoveAt(std::size_t index) {
        CheckIndex(index, _items.size());
        T removed = std::move(_items[index]);
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
        LivenessGuard guard(*this);
        if (_remove.HasObservers()) _remove.OnNext(CollectionRemoveEvent<T>{index, std::move(removed)});
        if (!guard.Destroyed()) _count.OnNext(_items.size());
    }

    // Removes the first item equal to value; false when there is none.
    bool Remove(const T& value) {
        auto it = std::find(_items.begin(), _items.end(), value);
        if (it == _items.end()) return false;
        RemoveAt(static_cast<std::size_t>(std::distance(_items.begin(), it)));
        return true;
    }

    // Replaces the item at index (the indexer's setter).
    void Set(std::size_t index, T value) {
        CheckIndex(index, _items.size());
        T old = std::exchange(_items[index], std::move(value));
        if (_replace.HasObservers()) _replace.OnNext(CollectionReplaceEvent<T>{index, std::move(old), _items[index]});
    }

    // Takes the item at oldIndex out and puts it back at newIndex; both below Count().
    void Move(std::size_t oldIndex, std::size_t newIndex) {
        CheckIndex(oldIndex, _items.size());
        CheckIndex(newIndex, _items.size());
        auto from = _items.begin() + static_cast<std::ptrdiff_t>(oldIndex);
        auto to = _items.begin() + static_cast<std::ptrdiff_t>(newIndex);
        if (oldIndex < newIndex)
            std::rotate(from, from + 1, to + 1);
        else if (newIndex < oldIndex)
            std::rotate(to, from, from + 1);
        if (_move.HasObservers()) _move.OnNext(CollectionMoveEvent<T>{oldIndex, newIndex, _items[newIndex]});
    }

    void Clear() {
        const std::size_t before = _items.size();
        _items.clear();
        LivenessGuard guard(*this);
        _reset.OnNext(Unit{});
        if (before > 0 && !guard.Destroyed()) _count.OnNext(0);
    }

    const IObservable<CollectionAddEvent<T>>& ObserveAdd() const override { return _add; }
    const IObservable<CollectionRemoveEvent<T>>& ObserveRemove() const override { return _remove; }
    const IObservable<CollectionReplaceEvent<T>>& ObserveReplace() const override { return _replace; }
    const IObservable<CollectionMoveEvent<T>>& ObserveMove() const override { return _move; }
    const IObservable<Unit>& ObserveReset() const override { return _reset; }
    const IObservable<std::size_t>& ObserveCountChanged() const override { return _count; }

    void Dispose() override {
        LivenessGuard guard(*this);
        _add.OnCompleted();
        if (!guard.Destroyed()) _remove.OnCompleted();
        if (!guard.Destroyed()) _replace.OnCompleted();
        if (!guard.Destroyed()) _move.OnCompleted();
        if (!guard.Destroyed()) _reset.OnCompleted();
        if (!guard.Destroyed()) _count.OnCompleted();
    }

private:
    // Tells an announcement that a handler destroyed the collection, so that it stops touching it.
    // Nested announcements chain their flags; no allocation.
    class LivenessGuard {
    public:
        // The destructor takes the flag's address back out (or the owner is gone), which GCC 12
        // cannot see at -O3 and reports as a dangling pointer.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
        explicit LivenessGuard(ReactiveCollection& owner) : _owner(&owner), _outer(owner._destroyed) {
            owner._destroyed = &_flag;
        }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
        ~LivenessGuard() {
            if (_flag) {
                if (_outer) *_outer = true;
            } else {
                _owner->_destroyed = _outer;
            }
        }
        LivenessGuard(const LivenessGuard&) = delete;
        LivenessGuard& operator=(const LivenessGuard&) = delete;
        bool Destroyed() const { return _flag; }

    private:
        ReactiveCollection* _owner;
        bool* _outer;
        bool _flag = false;
    };

    static void CheckIndex(std::size_t index, std::size_t limit) {
        if (index >= limit)
            throw ArgumentOutOfRangeError("Index was out of range. Must be non-negative and less than the size of the "
                                          "collection. (Parameter 'index')");
    }

    std::vector<T> _items;
    Subject<CollectionAddEvent<T>> _add;
    Subject<CollectionRemoveEvent<T>> _remove;
    Subject<CollectionReplaceEvent<T>> _replace;
    Subject<CollectionMoveEvent<T>> _move;
    Subject<Unit> _reset;
    Subject<std::size_t> _count;
    bool* _destroyed = nullptr;
};

}  // namespace Platform::Rx
