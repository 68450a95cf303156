#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "rx/Event.h"

namespace Platform::Rx {
namespace {

TEST(EventTest, RaisesInOrderAndSkipsHandlersRemovedDuringRaise) {
    Event<int> event;
    std::vector<int> calls;
    Subscription second;
    Subscription first = event.Subscribe([&](int v) {
        calls.push_back(v);
        second.Dispose();  // removed before its turn: not called
    });
    second = event.Subscribe([&](int v) { calls.push_back(100 + v); });
    Subscription third = event.Subscribe([&](int v) { calls.push_back(200 + v); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 201}));
}

TEST(EventTest, HandlerMayRemoveItselfAndDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    std::optional<Subscription> self;
    self = event->Subscribe([&] {
        ++calls;
        self->Dispose();
        event.reset();
    });
    event->Raise();
    EXPECT_EQ(calls, 1);
    self.reset();  // disposing after the source is gone is safe
}

TEST(EventTest, SubscriptionDisposedOnDestructionAndMove) {
    Event<> event;
    {
        Subscription s = event.Subscribe([] {});
        Subscription moved = std::move(s);
        EXPECT_EQ(event.HandlerCount(), 1u);
    }
    EXPECT_EQ(event.HandlerCount(), 0u);
    DisposableList list;
    list += event.Subscribe([] {});
    list += event.Subscribe([] {});
    list.Dispose();
    EXPECT_EQ(event.HandlerCount(), 0u);
}

}  // namespace
}  // namespace Platform::Rx
