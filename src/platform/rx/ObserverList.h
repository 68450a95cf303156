#pragma once

// ObserverList<T>: the observer bookkeeping behind Subject, ReactiveProperty and the collection
// events, on a HandlerList (see there for the delivery rules and costs). The shared list outlives
// the owner while a delivery is under way, so the owner may be destroyed from inside a handler,
// and subscriptions stay safe to dispose afterwards.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "rx/HandlerList.h"
#include "rx/IObservable.h"
#include "rx/Subscription.h"

namespace Platform::Rx::Detail {

template <typename T>
class ObserverList final {
public:
    using NextHandler = typename IObservable<T>::NextHandler;
    using CompletedHandler = typename IObservable<T>::CompletedHandler;
    using SubscribeFunction = std::function<Subscription(NextHandler, CompletedHandler)>;

    ObserverList() = default;
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;
    ~ObserverList() {
        if (!_list) return;
        auto list = _list;
        list->Close();  // first: releasing a handler may try to subscribe through a weak handle
        list->Clear();
    }

    // Adds an observer; the returned handle removes it.
    Subscription Add(NextHandler onNext, CompletedHandler onCompleted) {
        auto list = List();
        return Observers::Add(list, Observer{std::move(onNext), std::move(onCompleted)});
    }

    // Adds an observer and delivers `first` to it alone at once. `first` must not live in the owner.
    Subscription Add(NextHandler onNext, CompletedHandler onCompleted, const T& first) {
        auto list = List();
        return Observers::Add(list, Observer{std::move(onNext), std::move(onCompleted)},
                              [&first](Observer& observer) { observer.onNext(first); });
    }

    bool HasObservers() const { return _list && _list->Count() > 0; }
    std::size_t ObserverCount() const { return _list ? _list->Count() : 0; }

    // Delivers `value` to every observer present now. With `supersede`, a delivery stops as soon as
    // a handler starts a newer one (a nested set of the same value), which has reached everyone.
    // `value` must not live in the owner: the owner may be destroyed by a handler.
    void Notify(const T& value, bool supersede = false) const {
        if (!HasObservers()) return;
        auto list = _list;
        list->ForEach([&value](Observer& observer) { observer.onNext(value); }, supersede);
    }

    // Calls every observer's completion and releases them all.
    void Complete() const {
        if (!HasObservers()) return;
        auto list = _list;
        list->RemoveEach([](Observer& observer) {
            if (observer.onCompleted) observer.onCompleted();
        });
    }

    // Releases every observer without calling it.
    void Release() const {
        if (!_list) return;
        auto list = _list;
        list->Clear();
    }

    // A subscribe function for operators that holds `owner` (the source this list belongs to)
    // weakly: once the owner is gone, it completes the observer at once and touches nothing.
    SubscribeFunction WeakSubscriber(const IObservable<T>& owner) const {
        return [list = std::weak_ptr<const Observers>(List()), source = &owner](NextHandler onNext,
                                                                                CompletedHandler onCompleted) {
            auto alive = list.lock();
            if (!alive || alive->IsClosed()) {
                if (onCompleted) onCompleted();
                return Subscription();
            }
            return source->Subscribe(std::move(onNext), std::move(onCompleted));
        };
    }

private:
    struct Observer {
        NextHandler onNext;
        CompletedHandler onCompleted;
    };
    using Observers = HandlerList<Observer>;

    // Made on first use: most values never get observed.
    const std::shared_ptr<Observers>& List() const {
        if (!_list) _list = std::make_shared<Observers>();
        return _list;
    }

    mutable std::shared_ptr<Observers> _list;
};

}  // namespace Platform::Rx::Detail
