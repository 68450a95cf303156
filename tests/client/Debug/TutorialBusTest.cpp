/*
 * Checks a signal bus that keeps one subscriber list per signal type. Subscribing adds a callback
 * under a text key, firing calls that type's list in the order of subscription, and unsubscribing
 * removes a key from one type's list. The second test changes the list from inside a callback,
 * which the bus has to stand without losing or repeating a call.
 */
#include "Debug/TutorialBus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Debug {
namespace {

struct StepDone {
    int Step = 0;
};
struct Tapped {
    std::string Id;
};

TEST(TutorialBusTest, SignalsReachTheirTypesSubscribersInOrderUntilTheirKeyIsRemoved) {
    TutorialBus bus;
    std::vector<std::string> calls;

    bus.FireSignal(StepDone{1});  // nobody listens: an empty list is made, nothing is called
    EXPECT_TRUE(bus.HasList<StepDone>());
    EXPECT_EQ(bus.Count<StepDone>(), 0U);
    // Lists are made per type on first use: firing a StepDone makes none for Tapped.
    EXPECT_FALSE(bus.HasList<Tapped>());

    // "arrow" is used twice for StepDone and once for Tapped. A repeated key adds an entry and
    // doesn't replace the first, so "arrow" is called both before and after "bubble".
    bus.SubscribeSignal<StepDone>("arrow", [&](const StepDone& s) { calls.push_back("arrow " + std::to_string(s.Step)); });
    bus.SubscribeSignal<StepDone>("bubble", [&](const StepDone& s) { calls.push_back("bubble " + std::to_string(s.Step)); });
    bus.SubscribeSignal<StepDone>("arrow", [&](const StepDone& s) { calls.push_back("arrow again " + std::to_string(s.Step)); });
    bus.SubscribeSignal<Tapped>("arrow", [&](const Tapped& t) { calls.push_back("tapped " + t.Id); });
    bus.FireSignal(StepDone{2});
    bus.FireSignal(Tapped{"gen_1_buy"});
    EXPECT_EQ(calls, (std::vector<std::string>{"arrow 2", "bubble 2", "arrow again 2", "tapped gen_1_buy"}));

    // One unsubscribe removes both entries of the key, and only in that type's list.
    calls.clear();
    bus.UnsubscribeSignal<StepDone>("arrow");
    bus.FireSignal(StepDone{3});
    bus.FireSignal(Tapped{"card_r1"});
    EXPECT_EQ(calls, (std::vector<std::string>{"bubble 3", "tapped card_r1"}));
}

TEST(TutorialBusTest, ASubscriberThatUnsubscribesWhileCalledDoesNotDisturbTheRest) {
    TutorialBus bus;
    std::vector<std::string> calls;
    // The first round calls "once" and "always"; the entry added meanwhile has to wait. The second
    // round calls "always" and then "late", as "once" is gone and "late" was added at the end.
    // Without the removal, each round would add another "late".
    bus.SubscribeSignal<StepDone>("once", [&](const StepDone&) {
        calls.push_back("once");
        bus.UnsubscribeSignal<StepDone>("once");
        bus.SubscribeSignal<StepDone>("late", [&](const StepDone&) { calls.push_back("late"); });
    });
    bus.SubscribeSignal<StepDone>("always", [&](const StepDone&) { calls.push_back("always"); });
    bus.FireSignal(StepDone{});
    bus.FireSignal(StepDone{});
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "always", "always", "late"}));
}

}  // namespace
}  // namespace Debug
