#pragma once

// The few stream operators the game uses. Each returns a cold Observable: every Subscribe on it
// subscribes to the source anew, with its own state. A source other than an Observable is held
// weakly: the result may outlive it, and subscribing to it afterwards completes at once (as a
// source that completed). Completion is passed on.
//
//   Skip(source, n)                 drops the first n values (Skip(property, 1): changes only)
//   Where(source, predicate)        passes the values the predicate accepts
//   Select(source, selector)        maps each value
//   CombineLatest(a, b, combiner)   once both have a value, combiner(latestA, latestB) on each value
//                                   of either; completes when both have completed, or when one
//                                   completes before it ever gave a value
//   DistinctUntilChanged(source)    drops a value equal to the one passed before (previous == value)
//   First(source)                   the first value, then completes and unsubscribes from the source

#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "rx/IObservable.h"
#include "rx/Observable.h"
#include "rx/Subscription.h"

namespace Platform::Rx {

template <typename T>
Observable<T> Skip(const IObservable<T>& source, std::size_t count) {
    using NextHandler = typename IObservable<T>::NextHandler;
    using CompletedHandler = typename IObservable<T>::CompletedHandler;
    return Observable<T>([upstream = Observable<T>::From(source), count](NextHandler onNext, CompletedHandler onCompleted) {
        return upstream.Subscribe(
            [remaining = count, onNext = std::move(onNext)](const T& value) mutable {
                if (remaining > 0) {
                    --remaining;
                    return;
                }
                onNext(value);
            },
            std::move(onCompleted));
    });
}

template <typename T, typename Predicate>
Observable<T> Where(const IObservable<T>& source, Predicate predicate) {
    using NextHandler = typename IObservable<T>::NextHandler;
    using CompletedHandler = typename IObservable<T>::CompletedHandler;
    return Observable<T>([upstream = Observable<T>::From(source), predicate](NextHandler onNext, CompletedHandler onCompleted) {
        return upstream.Subscribe(
            [predicate, onNext = std::move(onNext)](const T& value) {
                if (predicate(value)) onNext(value);
            },
            std::move(onCompleted));
    });
}

template <typename T, typename Selector, typename U = std::decay_t<std::invoke_result_t<Selector&, const T&>>>
Observable<U> Select(const IObservable<T>& source, Selector selector) {
    using NextHandler = typename IObservable<U>::NextHandler;
    using CompletedHandler = typename IObservable<U>::CompletedHandler;
    return Observable<U>([upstream = Observable<T>::From(source), selector](NextHandler onNext, CompletedHandler onCompleted) {
        return upstream.Subscribe([selector, onNext = std::move(onNext)](const T& value) { onNext(selector(value)); },
                                  std::move(onCompleted));
    });
}

template <typename A, typename B, typename Combiner,
          typename R = std::decay_t<std::invoke_result_t<Combiner&, const A&, const B&>>>
Observable<R> CombineLatest(const IObservable<A>& first, const IObservable<B>& second, Combiner combiner) {
    using NextHandler = typename IObservable<R>::NextHandler;
    using CompletedHandler = typename IObservable<R>::CompletedHandler;
    return Observable<R>([a = Observable<A>::From(first), b = Observable<B>::From(second), combiner](
                             NextHandler onNext, CompletedHandler onCompleted) {
        struct State {
            State(Combiner c, NextHandler next, CompletedHandler completed)
                : combiner(std::move(c)), onNext(std::move(next)), onCompleted(std::move(completed)) {}
            Combiner combiner;
            NextHandler onNext;
            CompletedHandler onCompleted;
            std::optional<A> latestA;
            std::optional<B> latestB;
            bool completedA = false;
            bool completedB = false;
            bool done = false;
            Subscription subscriptionA;
            Subscription subscriptionB;

            void Emit() {
                if (!done && latestA && latestB) onNext(combiner(*latestA, *latestB));
            }
            void Finish() {
                if (done) return;
                done = true;
                auto completed = std::move(onCompleted);
                subscriptionA.Dispose();
                subscriptionB.Dispose();
                if (completed) completed();
            }
        };
        auto state = std::make_shared<State>(combiner, std::move(onNext), std::move(onCompleted));
        // The observers hold the state weakly: the state holds their subscriptions.
        std::weak_ptr<State> weak = state;
        state->subscriptionA = a.Subscribe(
            [weak](const A& value) {
                if (auto s = weak.lock()) {
                    s->latestA = value;
                    s->Emit();
                }
            },
            [weak] {
                if (auto s = weak.lock()) {
                    s->completedA = true;
                    if (s->completedB || !s->latestA) s->Finish();
                }
            });
        state->subscriptionB = b.Subscribe(
            [weak](const B& value) {
                if (auto s = weak.lock()) {
                    s->latestB = value;
                    s->Emit();
                }
            },
            [weak] {
                if (auto s = weak.lock()) {
                    s->completedB = true;
                    if (s->completedA || !s->latestB) s->Finish();
                }
            });
        if (state->done) {  // completed while subscribing
            state->subscriptionA.Dispose();
            state->subscriptionB.Dispose();
        }
        return Subscription([state] {
            state->done = true;
            state->subscriptionA.Dispose();
            state->subscriptionB.Dispose();
        });
    });
}

template <typename T>
Observable<T> DistinctUntilChanged(const IObservable<T>& source) {
    using NextHandler = typename IObservable<T>::NextHandler;
    using CompletedHandler = typename IObservable<T>::CompletedHandler;
    return Observable<T>([upstream = Observable<T>::From(source)](NextHandler onNext, CompletedHandler onCompleted) {
        return upstream.Subscribe(
            [previous = std::optional<T>(), onNext = std::move(onNext)](const T& value) mutable {
                if (previous && *previous == value) return;
                previous = value;
                onNext(value);
            },
            std::move(onCompleted));
    });
}

template <typename T>
Observable<T> First(const IObservable<T>& source) {
    using NextHandler = typename IObservable<T>::NextHandler;
    using CompletedHandler = typename IObservable<T>::CompletedHandler;
    return Observable<T>([upstream = Observable<T>::From(source)](NextHandler onNext, CompletedHandler onCompleted) {
        struct State {
            State(NextHandler next, CompletedHandler completed)
                : onNext(std::move(next)), onCompleted(std::move(completed)) {}
            NextHandler onNext;
            CompletedHandler onCompleted;
            bool done = false;
            Subscription upstream;
        };
        auto state = std::make_shared<State>(std::move(onNext), std::move(onCompleted));
        std::weak_ptr<State> weak = state;
        Subscription subscription = upstream.Subscribe(
            [weak](const T& value) {
                auto s = weak.lock();
                if (!s || s->done) return;
                s->done = true;
                auto next = std::move(s->onNext);
                auto completed = std::move(s->onCompleted);
                s->upstream.Dispose();
                next(value);
                if (completed) completed();
            },
            [weak] {
                auto s = weak.lock();
                if (!s || s->done) return;
                s->done = true;
                auto completed = std::move(s->onCompleted);
                s->onNext = nullptr;
                if (completed) completed();
            });
        // A source that delivers inside Subscribe (a property) has already given the first value.
        if (state->done)
            subscription.Dispose();
        else
            state->upstream = std::move(subscription);
        return Subscription([state] {
            state->done = true;
            state->onNext = nullptr;
            state->onCompleted = nullptr;
            state->upstream.Dispose();
        });
    });
}

}  // namespace Platform::Rx
