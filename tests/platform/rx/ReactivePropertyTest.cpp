/*
 * Checks that a ReactiveProperty hands an observer the current value on subscribing and then the
 * changes, and what becomes of a delivery that is disturbed. Handlers append to a shared list of
 * calls, which several tests clear after subscribing so that the initial values don't count. From
 * inside a running delivery they set another property or the same one, unsubscribe, subscribe,
 * throw or destroy the property. The last test counts heap allocations during Set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "errors/Error.h"
#include "rx/Operators.h"
#include "rx/ReactiveProperty.h"

namespace Platform::Rx {
namespace {

// A tolerant, one-sided equality like the game's big numbers: a == b also when a is b + 1.
struct Lenient {
    // Being one-sided, this makes the order of the operands visible: Lenient{10} == Lenient{9} is
    // true and Lenient{9} == Lenient{10} is false.
    int v;
    bool operator==(const Lenient& other) const { return v == other.v || v == other.v + 1; }
};

TEST(ReactivePropertyTest, SubscribeDeliversCurrentValueThenChangesInOrder) {
    ReactiveProperty<int> property(5);
    std::vector<std::string> calls;
    Subscription a = property.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    Subscription b = property.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    property.Set(6);
    property.Set(6);  // equal: suppressed
    property.SetValueAndForceNotify(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"a5", "b5", "a6", "b6", "a6", "b6"}));
    EXPECT_EQ(property.Value(), 6);
}

TEST(ReactivePropertyTest, SetComparesHeldEqualsNewWithTheTypesOwnOperator) {
    ReactiveProperty<Lenient> property(Lenient{10});
    int notified = 0;
    // Skip drops the value delivered on subscribing, so notified counts just what the calls below
    // send.
    Subscription s = Skip(property, 1).Subscribe([&](const Lenient&) { ++notified; });
    property.Set(Lenient{9});  // held(10) == 9 is true: nothing stored, nothing sent
    EXPECT_EQ(property.Value().v, 10);
    EXPECT_EQ(notified, 0);
    property.Set(Lenient{11});  // held(10) == 11 is false, although 11 == 10 would be true
    EXPECT_EQ(property.Value().v, 11);
    EXPECT_EQ(notified, 1);
    // An ordinary Set would be suppressed here, since 11 == 10 holds for this type; the forced
    // call stores the new value as well as sending it.
    property.SetValueAndForceNotify(Lenient{10});
    EXPECT_EQ(property.Value().v, 10);
    EXPECT_EQ(notified, 2);
}

TEST(ReactivePropertyTest, NestedSetsAreDeliveredDepthFirst) {
    ReactiveProperty<int> source(0);
    ReactiveProperty<int> derived(0);
    std::vector<std::string> calls;
    Subscription s1 = source.Subscribe([&](int v) {
        calls.push_back("s1:" + std::to_string(v));
        // This runs to its end before source goes on to s2, so "d:10" comes between "s1:1" and
        // "s2:1".
        derived.Set(v * 10);
    });
    Subscription d = derived.Subscribe([&](int v) { calls.push_back("d:" + std::to_string(v)); });
    Subscription s2 = source.Subscribe([&](int v) { calls.push_back("s2:" + std::to_string(v)); });
    calls.clear();
    source.Set(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"s1:1", "d:10", "s2:1"}));
}

TEST(ReactivePropertyTest, SetOfTheSamePropertyInsideAHandlerReachesEveryoneAndEndsTheStaleDelivery) {
    ReactiveProperty<int> property(0);
    std::vector<std::string> calls;
    Subscription first = property.Subscribe([&](int v) {
        calls.push_back("first:" + std::to_string(v));
        // The inner Set delivers 2 to both observers first; back in the outer delivery of 1, the
        // value is out of date and second is passed over.
        if (v == 1) property.Set(2);  // clamps 1 to 2
    });
    Subscription second = property.Subscribe([&](int v) { calls.push_back("second:" + std::to_string(v)); });
    calls.clear();
    property.Set(1);
    // "second" never sees the stale 1 after 2: every observer's last value is the held one.
    EXPECT_EQ(calls, (std::vector<std::string>{"first:1", "first:2", "second:2"}));
    EXPECT_EQ(property.Value(), 2);
}

TEST(ReactivePropertyTest, HandlersMayUnsubscribeThemselvesAndOthersDuringDelivery) {
    ReactiveProperty<int> property(0);
    std::vector<std::string> calls;
    Subscription self, later, last;
    self = property.Subscribe([&](int v) {
        calls.push_back("self:" + std::to_string(v));
        if (v == 1) {
            // Disposes the subscription whose handler is running, so the handler has to stay alive
            // until it returns. later is dropped before its turn and misses even this value 1,
            // while last still gets it.
            self.Dispose();
            later.Dispose();
        }
    });
    later = property.Subscribe([&](int v) { calls.push_back("later:" + std::to_string(v)); });
    last = property.Subscribe([&](int v) { calls.push_back("last:" + std::to_string(v)); });
    calls.clear();
    property.Set(1);
    property.Set(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"self:1", "last:1", "last:2"}));
    EXPECT_EQ(property.ObserverCount(), 1u);
}

TEST(ReactivePropertyTest, SubscriberAddedDuringDeliveryGetsCurrentValueOnly) {
    ReactiveProperty<int> property(0);
    std::vector<int> added;
    std::optional<Subscription> late;
    Subscription s = property.Subscribe([&](int v) {
        // Subscribing hands over the held 1 at once. The delivery of 1 under way must not reach
        // the new observer too, or added would start with 1 twice.
        if (v == 1 && !late) late = property.Subscribe([&](int value) { added.push_back(value); });
    });
    property.Set(1);
    property.Set(2);
    EXPECT_EQ(added, (std::vector<int>{1, 2}));
}

TEST(ReactivePropertyTest, DisposeCompletesAndReleasesObservers) {
    ReactiveProperty<int> property(1);
    int completed = 0;
    std::vector<int> values;
    Subscription s = property.Subscribe([&](int v) { values.push_back(v); }, [&] { ++completed; });
    property.Dispose();
    property.Dispose();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(property.HasObservers());
    property.Set(2);  // stored, nobody told
    EXPECT_EQ(property.Value(), 2);
    // Subscribing after Dispose gives no value, though 2 is held, and completes at once; values
    // stays {1} and completed goes to 2.
    Subscription after = property.Subscribe([&](int v) { values.push_back(v); }, [&] { ++completed; });
    EXPECT_EQ(values, (std::vector<int>{1}));
    EXPECT_EQ(completed, 2);
    s.Dispose();  // after release: nothing happens
}

TEST(ReactivePropertyTest, PropertyMayBeDestroyedInsideItsOwnHandler) {
    auto property = std::make_unique<ReactiveProperty<std::string>>("a");
    std::vector<std::string> calls;
    Subscription first = property->Subscribe([&](const std::string& v) {
        calls.push_back("first:" + v);
        // Frees the property while its Set is on the stack. The next line still uses v and the
        // captured calls, so both the value being sent and the running handler have to outlive the
        // property, and second must not be called.
        if (v == "b") property.reset();
        calls.push_back("still:" + v);  // the argument outlives the property
    });
    Subscription second = property->Subscribe([&](const std::string& v) { calls.push_back("second:" + v); });
    calls.clear();
    property->Set("b");
    EXPECT_EQ(calls, (std::vector<std::string>{"first:b", "still:b"}));
    first.Dispose();
}

TEST(ReactivePropertyTest, ThrowingFirstDeliveryLeavesNoObserverBehind) {
    ReactiveProperty<int> property(1);
    // The first delivery happens inside Subscribe, so its exception leaves the caller without a
    // Subscription to dispose; the observer has to be removed before the exception gets out.
    EXPECT_THROW((void)property.Subscribe([](int) { throw std::runtime_error("boom"); }), std::runtime_error);
    EXPECT_FALSE(property.HasObservers());
    EXPECT_THROW((void)property.Subscribe(nullptr), ArgumentNullError);
    // A throwing handler during Set reaches the caller; the value is stored and the property still works.
    Subscription s = property.Subscribe([](int v) {
        if (v == 2) throw std::runtime_error("boom");
    });
    EXPECT_THROW(property.Set(2), std::runtime_error);
    EXPECT_EQ(property.Value(), 2);
    property.Set(3);
    EXPECT_EQ(property.ObserverCount(), 1u);
}

TEST(ReactivePropertyTest, ReadOnlyInterfaceSubscribesAndReads) {
    ReactiveProperty<int> property(3);
    const IReadOnlyReactiveProperty<int>& view = property;
    int seen = 0;
    Subscription s = view.Subscribe([&](int v) { seen = v; });
    property.Set(4);
    EXPECT_EQ(view.Value(), 4);
    EXPECT_EQ(seen, 4);
}

TEST(ReactivePropertyTest, SetWithoutChangeOrWithObserversDoesNotAllocate) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocation hooks need the sanitizer build";
    // 64 characters are too many for the small-string storage of the common standard libraries, so
    // a copy made by Set would show up as an allocation.
    ReactiveProperty<std::string> text(std::string(64, 'x'));
    ReactiveProperty<double> amount(1.0);
    double seen = 0;
    Subscription a = amount.Subscribe([&](double v) { seen = v; });
    Subscription b = amount.Subscribe([&](double v) { seen += v; });
    const std::string same(64, 'x');
    Testing::AllocationCounter counter;
    for (int i = 0; i < 100; ++i) {
        text.Set(same);
        // Equal to the held value in the first round alone; from then on the property holds i +
        // 1.0 at this point and a round changes it twice.
        amount.Set(1.0);
        amount.Set(static_cast<double>(i) + 2.0);
    }
    EXPECT_EQ(counter.Allocations(), 0u);
    // The last round sets 1.0, then 101.0: a stores 101.0 and b adds 101.0 to it, which also shows
    // that a runs before b.
    EXPECT_EQ(seen, 202.0);
    auto probe = std::make_unique<int>(1);  // the counter does see allocations
    EXPECT_EQ(counter.Allocations(), 1u);
}

}  // namespace
}  // namespace Platform::Rx
