#pragma once

// HandlerList<Handler>: the handler bookkeeping behind Event and ObserverList, always owned
// through a shared_ptr (the subscriptions hold it weakly, a delivery holds it strongly).
//
// - A delivery walks the handlers present when it began, in subscription order, in place: a
//   handler added meanwhile is not reached, one removed meanwhile (also by itself) is skipped.
// - Removing leaves a tombstone: the handler is destroyed once no delivery runs, so a handler is
//   never destroyed while it runs; tombstones are compacted after a delivery, or outside one when
//   they outnumber the live handlers. Removing is thus amortised O(1), and a delivery allocates
//   nothing.
// - Destroying a released handler may release others or start a delivery re-entrantly; nothing
//   moves in the list until those handlers are gone.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "rx/Subscription.h"

namespace Platform::Rx::Detail {

template <typename Handler>
class HandlerList final {
    struct Node;

public:
    HandlerList() = default;
    HandlerList(const HandlerList&) = delete;
    HandlerList& operator=(const HandlerList&) = delete;

    // Adds a handler at the end; the subscription removes it, also from within a delivery, and does
    // nothing once the list is gone.
    static Subscription Add(const std::shared_ptr<HandlerList>& self, Handler handler) {
        return self->Append(self, std::move(handler));
    }

    // Adds a handler and calls first(handler) for it alone at once (a property's current value).
    // Should first throw, the handler is removed again.
    template <typename First>
    static Subscription Add(const std::shared_ptr<HandlerList>& self, Handler handler, First&& first) {
        Node* node = nullptr;
        Subscription subscription = self->Append(self, std::move(handler), &node);
        DepthGuard guard(*self);
        std::forward<First>(first)(node->handler);
        return subscription;
    }

    // Calls visit(handler) for each handler present now that is still subscribed at its turn.
    // With `supersede`, stops as soon as a handler starts another delivery of this list (which has
    // then reached everyone with newer news).
    template <typename Visit>
    void ForEach(Visit&& visit, bool supersede = false) {
        Walk(visit, /*remove=*/false, supersede);
    }

    // Removes each handler present now and then calls visit(handler) for it (completion).
    template <typename Visit>
    void RemoveEach(Visit&& visit) {
        Walk(visit, /*remove=*/true, /*supersede=*/false);
    }

    // Removes every handler without calling it.
    void Clear() {
        DepthGuard guard(*this);
        for (auto& node : _nodes)
            if (node->alive) Kill(*node);
    }

    std::size_t Count() const { return _live; }

    // Set by the owner as it goes: tells weak handles that the source no longer exists, also while
    // a delivery still holds the list.
    void Close() { _closed = true; }
    bool IsClosed() const { return _closed; }

private:
    struct Node {
        Handler handler;
        bool alive = true;
    };

    class DepthGuard {
    public:
        explicit DepthGuard(HandlerList& list) : _list(list) { ++_list._depth; }
        ~DepthGuard() {
            if (--_list._depth == 0) _list.Settle();
        }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;

    private:
        HandlerList& _list;
    };

    template <typename Visit>
    void Walk(Visit& visit, bool remove, bool supersede) {
        const std::uint64_t delivery = ++_deliveries;
        _delivered = true;
        DepthGuard guard(*this);
        const std::size_t count = _nodes.size();
        for (std::size_t i = 0; i < count; ++i) {
            Node& node = *_nodes[i];
            if (!node.alive) continue;
            if (remove) Kill(node);
            visit(node.handler);
            if (supersede && _deliveries != delivery) return;
        }
    }

    Subscription Append(const std::shared_ptr<HandlerList>& self, Handler handler, Node** added = nullptr) {
        auto node = std::make_shared<Node>(Node{std::move(handler)});
        _nodes.push_back(node);
        ++_live;
        if (added) *added = node.get();
        return Subscription([list = std::weak_ptr<HandlerList>(self), weakNode = std::weak_ptr<Node>(node)] {
            auto strong = list.lock();  // keeps the list while the handler's destruction runs
            auto target = weakNode.lock();
            if (strong && target) strong->Remove(*target);
        });
    }

    void Remove(Node& node) {
        if (!node.alive) return;
        DepthGuard guard(*this);
        Kill(node);
    }

    // Marks the node as a tombstone; its handler goes when the outermost delivery ends.
    void Kill(Node& node) {
        node.alive = false;
        --_live;
        ++_dead;
        _unreleased.push_back(&node);
    }

    void Settle() {
        ++_depth;  // what a handler's destruction does re-entrantly is only recorded
        for (std::size_t i = 0; i < _unreleased.size(); ++i) {
            Handler doomed = std::exchange(_unreleased[i]->handler, Handler{});
        }
        _unreleased.clear();
        --_depth;
        // After a delivery every tombstone goes (the walk was as long); outside one, once they
        // outnumber the live handlers, which keeps removal amortised O(1).
        if (_dead > 0 && (_delivered || _dead > _live)) Compact();
        _delivered = false;
    }

    void Compact() {
        // Tombstones hold no handler any more: erasing them runs no code of anyone's.
        std::erase_if(_nodes, [](const std::shared_ptr<Node>& node) { return !node->alive; });
        _dead = 0;
    }

    std::vector<std::shared_ptr<Node>> _nodes;
    std::vector<Node*> _unreleased;  // tombstones whose handler still lives
    std::uint64_t _deliveries = 0;
    std::size_t _live = 0;
    std::size_t _dead = 0;
    int _depth = 0;
    bool _delivered = false;
    bool _closed = false;
};

}  // namespace Platform::Rx::Detail
