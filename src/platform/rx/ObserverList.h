#pragma once

// ObserverList<T>: the observer bookkeeping behind Subject, ReactiveProperty and the collection
// events. Delivery walks the observers present when it began, in subscription order, without
// copying the list: an observer removed meanwhile (also by itself) is skipped, and removed
// observers are only destroyed once no delivery is running, so a handler is never destroyed
// while it runs. The shared core outlives the owner while a delivery is under way, so the owner
// may be destroyed from inside a handler, and subscriptions stay safe to dispose afterwards.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "rx/IObservable.h"
#include "rx/Subscription.h"

namespace Platform::Rx::Detail {

template <typename T>
class ObserverList final {
public:
    using NextHandler = typename IObservable<T>::NextHandler;
    using CompletedHandler = typename IObservable<T>::CompletedHandler;

private:
    struct Node {
        NextHandler onNext;
        CompletedHandler onCompleted;
        std::uint64_t id;
        bool alive;
    };

    class Core final {
    public:
        std::uint64_t Add(NextHandler onNext, CompletedHandler onCompleted) {
            const std::uint64_t id = _nextId++;
            _nodes.push_back(std::make_unique<Node>(Node{std::move(onNext), std::move(onCompleted), id, true}));
            ++_liveCount;
            return id;
        }

        void Remove(std::uint64_t id) {
            // Ids grow with every Add, so the nodes stay sorted by id.
            auto it = std::lower_bound(_nodes.begin(), _nodes.end(), id,
                                       [](const std::unique_ptr<Node>& node, std::uint64_t key) { return node->id < key; });
            if (it == _nodes.end() || (*it)->id != id || !(*it)->alive) return;
            (*it)->alive = false;
            --_liveCount;
            if (_depth > 0) {
                _dirty = true;
                return;
            }
            // Destroyed after the list is consistent again: the handler's captures may unsubscribe more.
            std::unique_ptr<Node> doomed = std::move(*it);
            _nodes.erase(it);
        }

        void Notify(const T& value, bool supersede) {
            const std::uint64_t pass = ++_pass;
            DepthGuard guard(*this);
            const std::size_t count = _nodes.size();
            for (std::size_t i = 0; i < count; ++i) {
                Node* node = _nodes[i].get();
                if (!node->alive) continue;
                node->onNext(value);
                if (supersede && _pass != pass) return;
            }
        }

        void NotifyOne(std::uint64_t id, const T& value) {
            DepthGuard guard(*this);
            for (auto& node : _nodes) {
                if (node->id == id) {
                    if (node->alive) node->onNext(value);
                    return;
                }
            }
        }

        void Complete() {
            DepthGuard guard(*this);
            const std::size_t count = _nodes.size();
            for (std::size_t i = 0; i < count; ++i) {
                Node* node = _nodes[i].get();
                if (!node->alive) continue;
                node->alive = false;
                --_liveCount;
                _dirty = true;
                if (node->onCompleted) node->onCompleted();
            }
        }

        void Release() {
            for (auto& node : _nodes) node->alive = false;
            _liveCount = 0;
            _dirty = true;
            if (_depth == 0) Compact();
        }

        std::size_t LiveCount() const { return _liveCount; }

    private:
        class DepthGuard {
        public:
            explicit DepthGuard(Core& core) : _core(core) { ++_core._depth; }
            ~DepthGuard() {
                if (--_core._depth == 0 && _core._dirty) _core.Compact();
            }
            DepthGuard(const DepthGuard&) = delete;
            DepthGuard& operator=(const DepthGuard&) = delete;

        private:
            Core& _core;
        };

        void Compact() {
            _dirty = false;
            // One dead node at a time: destroying a handler may unsubscribe others re-entrantly.
            for (;;) {
                auto it = std::find_if(_nodes.begin(), _nodes.end(), [](const auto& node) { return !node->alive; });
                if (it == _nodes.end()) return;
                std::unique_ptr<Node> doomed = std::move(*it);
                _nodes.erase(it);
            }
        }

        std::vector<std::unique_ptr<Node>> _nodes;
        std::uint64_t _nextId = 1;
        std::uint64_t _pass = 0;
        std::size_t _liveCount = 0;
        int _depth = 0;
        bool _dirty = false;
    };

public:
    ObserverList() = default;
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;
    ~ObserverList() { Release(); }

    // Adds an observer; the returned handle removes it. `id` receives its id for NotifyOne.
    Subscription Add(NextHandler onNext, CompletedHandler onCompleted, std::uint64_t& id) {
        if (!_core) _core = std::make_shared<Core>();  // made on first use: most values never get observed
        id = _core->Add(std::move(onNext), std::move(onCompleted));
        return Subscription([weak = std::weak_ptr<Core>(_core), id] {
            if (auto core = weak.lock()) core->Remove(id);
        });
    }

    bool HasObservers() const { return _core && _core->LiveCount() > 0; }
    std::size_t ObserverCount() const { return _core ? _core->LiveCount() : 0; }

    // Delivers `value` to every observer present now. With `supersede`, a pass stops as soon as a
    // handler starts a newer pass (a nested set of the same value), which has reached everyone.
    // `value` must not live in the owner: the owner may be destroyed by a handler.
    void Notify(const T& value, bool supersede = false) const {
        if (!HasObservers()) return;
        auto core = _core;
        core->Notify(value, supersede);
    }

    void NotifyOne(std::uint64_t id, const T& value) const {
        if (!_core) return;
        auto core = _core;
        core->NotifyOne(id, value);
    }

    // Calls every observer's completion and releases them all.
    void Complete() const {
        if (!HasObservers()) return;
        auto core = _core;
        core->Complete();
    }

    // Releases every observer without calling it.
    void Release() const {
        if (_core) _core->Release();
    }

private:
    std::shared_ptr<Core> _core;
};

}  // namespace Platform::Rx::Detail
