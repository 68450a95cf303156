/*
 * Checks a bus that delivers a message at once, inside Fire, to the handlers subscribed for
 * exactly its type, in subscription order. Subscribe returns a handle, and disposing or destroying
 * it releases the handler. Most of the difficult cases change the bus while a delivery is running:
 * nested messages, late subscribers, released handlers, exceptions, even the end of the bus
 * itself. Handlers append to a list of calls, so one comparison shows both who ran and in what
 * order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Utils/MessageBus/MessageBus.h"

namespace Utils::MessageBus {
namespace {

using Platform::Rx::Subscription;

// Ping and Pong have the same content, so only their type can keep their handlers apart.
struct Ping {
    int Value = 0;
};
struct Pong {
    int Value = 0;
};
struct BasePing {
    int Value = 0;
};
struct DerivedPing : BasePing {};

class MessageBusTest : public ::testing::Test {
protected:
    // Subscribes a handler that records `name` and the message value.
    Subscription Record(const std::string& name) {
        // The caller must hold the returned handle, as dropping it would release the handler
        // straight away.
        return _bus.Subscribe<Ping>([this, name](const Ping& p) { _calls.push_back(name + std::to_string(p.Value)); });
    }

    MessageBus _bus;
    std::vector<std::string> _calls;
};

TEST_F(MessageBusTest, DeliversInSubscriptionOrderAndOncePerEntry) {
    _bus.Fire(Ping{0});  // nobody listens yet
    EXPECT_EQ(_bus.HandlerCount<Ping>(), 0u);

    auto a1 = Record("A");
    auto b = Record("B");
    // The same name again is a separate entry with a handle of its own, not a replacement.
    auto a2 = Record("A");
    auto c = Record("C");
    _bus.Fire(Ping{1});
    EXPECT_EQ(_calls, (std::vector<std::string>{"A1", "B1", "A1", "C1"}));

    _calls.clear();
    // Removes only the second "A"; the first keeps its place at the front.
    a2.Dispose();
    a2.Dispose();  // a second release changes nothing
    _bus.Fire(Ping{2});
    EXPECT_EQ(_calls, (std::vector<std::string>{"A2", "B2", "C2"}));
    EXPECT_EQ(_bus.HandlerCount<Ping>(), 3u);
}

TEST_F(MessageBusTest, KeysByExactTypeOnly) {
    std::vector<std::string> calls;
    auto base = _bus.Subscribe<BasePing>([&](const BasePing&) { calls.push_back("base"); });
    auto derived = _bus.Subscribe<DerivedPing>([&](const DerivedPing&) { calls.push_back("derived"); });
    auto pong = _bus.Subscribe<Pong>([&](const Pong&) { calls.push_back("pong"); });

    // The key is the type Fire is called with, so this doesn't reach the base handler.
    _bus.Fire(DerivedPing{});
    _bus.Fire<BasePing>(DerivedPing{});  // fired as the base type: base handlers only
    _bus.Fire(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"derived", "base"}));
}

TEST_F(MessageBusTest, HandlersCannotChangeWhatLaterHandlersReceive) {
    std::vector<int> seen;
    // Taking the message by value gives this handler a copy of its own, so 99 stays here and the
    // next handler still sees 5.
    auto first = _bus.Subscribe<Ping>([&](Ping p) {
        p.Value = 99;
        seen.push_back(p.Value);
    });
    auto second = _bus.Subscribe<Ping>([&](const Ping& p) { seen.push_back(p.Value); });
    _bus.Fire(Ping{5});
    EXPECT_EQ(seen, (std::vector<int>{99, 5}));
}

TEST_F(MessageBusTest, NestedFireIsDeliveredCompletelyBeforeTheOuterContinues) {
    auto a = _bus.Subscribe<Ping>([&](const Ping& p) {
        _calls.push_back("A" + std::to_string(p.Value));
        _bus.Fire(Pong{p.Value});
        // The condition ends the recursion: Ping 1 fires Ping 2, which fires no further Ping.
        if (p.Value < 2) _bus.Fire(Ping{p.Value + 1});  // same type, one level deeper
    });
    auto pong1 = _bus.Subscribe<Pong>([&](const Pong& p) { _calls.push_back("X" + std::to_string(p.Value)); });
    auto pong2 = _bus.Subscribe<Pong>([&](const Pong& p) { _calls.push_back("Y" + std::to_string(p.Value)); });
    auto b = Record("B");

    _bus.Fire(Ping{1});
    // Ping 1 calls A, whose Pong runs X1 and Y1, and whose Ping 2 then runs A2, X2, Y2 and B2 to
    // the end. Only then does the outer delivery go on to B1.
    EXPECT_EQ(_calls, (std::vector<std::string>{"A1", "X1", "Y1", "A2", "X2", "Y2", "B2", "B1"}));
}

TEST_F(MessageBusTest, HandlerSubscribedDuringDeliveryWaitsForTheNextMessage) {
    // Declared outside the handler so that the new subscription survives the call that creates it.
    std::optional<Subscription> late;
    auto a = _bus.Subscribe<Ping>([&](const Ping& p) {
        _calls.push_back("A" + std::to_string(p.Value));
        // Subscribes once only; otherwise the second Ping would replace the handle.
        if (!late) late = Record("L");
    });
    _bus.Fire(Ping{1});
    _bus.Fire(Ping{2});
    EXPECT_EQ(_calls, (std::vector<std::string>{"A1", "A2", "L2"}));
}

// A handler released during a delivery, standing later in the list than the one releasing it.
TEST_F(MessageBusTest, HandlerReleasedDuringDeliveryRunsOnlyWhileItsOwnerLives) {
    struct Case {
        const char* Name;
        bool WithOwner;
        bool DestroyOwner;
        std::vector<std::string> Expected;
    };
    const std::vector<Case> cases{
        {"owner alive: still gets this message", true, false, {"A1", "B1", "A2"}},
        {"owner destroyed: never called again", true, true, {"A1", "A2"}},
        {"no owner given: skipped", false, false, {"A1", "A2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        MessageBus bus;
        std::vector<std::string> calls;

        // B's owner holds B's subscription; its handler reads the owner's own field.
        struct Owner {
            std::string Tag = "B";
            Subscription Handle;
        };
        // Shared ownership lets the bus watch the owner's lifetime. It must not keep the owner
        // alive, or the reset below would destroy nothing and B1 would still appear.
        auto owner = std::make_shared<Owner>();
        // The raw pointer avoids a cycle: a shared one would let the handler keep its own owner
        // alive. It is valid only while the owner lives, so calling B after the owner's end would
        // read freed memory.
        auto handler = [&calls, raw = owner.get()](const Ping& p) { calls.push_back(raw->Tag + std::to_string(p.Value)); };

        // Subscribed before B, so when A releases it, B is still waiting for the current message.
        auto a = bus.Subscribe<Ping>([&](const Ping& p) {
            calls.push_back("A" + std::to_string(p.Value));
            // On the second Ping the owner may already be gone. Where it lives, disposing the
            // handle again changes nothing.
            if (!owner) return;
            if (c.DestroyOwner)
                owner.reset();  // the owner's destructor releases its subscription
            else
                owner->Handle.Dispose();
        });
        owner->Handle = c.WithOwner ? bus.Subscribe<Ping>(handler, owner) : bus.Subscribe<Ping>(handler);

        bus.Fire(Ping{1});
        bus.Fire(Ping{2});
        EXPECT_EQ(calls, c.Expected);
        // However B was released, its entry is gone after the deliveries and only A is left.
        EXPECT_EQ(bus.HandlerCount<Ping>(), 1u);
    }
}

TEST_F(MessageBusTest, HandlerMayReleaseItself) {
    // An optional, so the handler can destroy its own handle from inside.
    std::optional<Subscription> self;
    self = _bus.Subscribe<Ping>([&](const Ping& p) {
        _calls.push_back("S" + std::to_string(p.Value));
        // The entry goes away while its handler is running. B must still get this message, so
        // removing it may not disturb the walk through the list.
        self.reset();
    });
    auto b = Record("B");
    _bus.Fire(Ping{1});
    _bus.Fire(Ping{2});
    EXPECT_EQ(_calls, (std::vector<std::string>{"S1", "B1", "B2"}));
}

TEST_F(MessageBusTest, ThrowingHandlerEndsThatDeliveryOnly) {
    auto a = Record("A");
    auto b = _bus.Subscribe<Ping>([&](const Ping& p) {
        _calls.push_back("B" + std::to_string(p.Value));
        if (p.Value == 1) throw std::runtime_error("handler failed");
    });
    auto c = Record("C");

    // The exception passes out through Fire, and C, next in line, misses this message.
    EXPECT_THROW(_bus.Fire(Ping{1}), std::runtime_error);
    EXPECT_EQ(_calls, (std::vector<std::string>{"A1", "B1"}));

    _calls.clear();
    _bus.Fire(Ping{2});
    // B and C are still subscribed: a failure doesn't release anyone.
    EXPECT_EQ(_calls, (std::vector<std::string>{"A2", "B2", "C2"}));
}

TEST_F(MessageBusTest, DisposeEmptiesTheBusWhichStaysUsable) {
    auto a = Record("A");
    // The handle a is still held here, so it is the bus that lets go of the handler.
    _bus.Dispose();
    _bus.Fire(Ping{1});
    EXPECT_TRUE(_calls.empty());

    auto b = Record("B");
    a.Dispose();  // an entry from before Dispose: releasing it touches nothing new
    _bus.Fire(Ping{2});
    EXPECT_EQ(_calls, (std::vector<std::string>{"B2"}));
}

TEST_F(MessageBusTest, SubscriptionsAndDeliveryOutliveTheBus) {
    // Held by pointer so that a handler can destroy the bus in the middle of a delivery.
    auto bus = std::make_unique<MessageBus>();
    std::vector<int> calls;
    auto a = bus->Subscribe<Ping>([&](const Ping& p) {
        calls.push_back(p.Value);
        bus.reset();  // the world goes away inside a handler
    });
    auto b = bus->Subscribe<Ping>([&](const Ping& p) { calls.push_back(10 + p.Value); });
    bus->Fire(Ping{1});
    // b still runs and adds 10 + 1 = 11, so the delivery can't depend on the bus object after the
    // first handler.
    EXPECT_EQ(calls, (std::vector<int>{1, 11}));
    a.Dispose();  // after the bus is gone: nothing happens
}

TEST_F(MessageBusTest, EmptyHandlerSubscribesNothing) {
    // Calling an empty std::function throws, so no entry is made and the handle comes back already
    // disposed.
    auto none = _bus.Subscribe<Ping>(std::function<void(const Ping&)>{});
    EXPECT_TRUE(none.IsDisposed());
    EXPECT_EQ(_bus.HandlerCount<Ping>(), 0u);
    _bus.Fire(Ping{1});
}

}  // namespace
}  // namespace Utils::MessageBus
