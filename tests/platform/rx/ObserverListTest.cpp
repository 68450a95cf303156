#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "rx/ObserverList.h"

namespace Platform::Rx::Detail {
namespace {

// Observers numbered in subscription order that record their number when called. Each handler
// holds a token, so a test can see when the list destroys it.
struct Fixture {
    ObserverList<int> list;
    std::vector<int> calls;
    std::vector<Subscription> subscriptions;
    std::vector<std::weak_ptr<void>> tokens;

    explicit Fixture(int count) {
        subscriptions.reserve(16);  // handlers add to these while a subscription is being disposed
        tokens.reserve(16);
        for (int i = 0; i < count; ++i) Add();
    }
    // Adds the next number; `also` runs after recording it.
    void Add(std::function<void()> also = {}, std::shared_ptr<void> token = std::make_shared<int>(0)) {
        const int number = static_cast<int>(subscriptions.size());
        tokens.push_back(token);
        subscriptions.push_back(list.Add(
            [this, number, also = std::move(also), token = std::move(token)](int) {
                calls.push_back(number);
                if (also) also();
            },
            nullptr));
    }
    void Release(int number) { subscriptions[static_cast<std::size_t>(number)].Dispose(); }
    bool Destroyed(int number) const { return tokens[static_cast<std::size_t>(number)].expired(); }
    std::vector<int> Deliver() {
        calls.clear();
        list.Notify(0);
        return calls;
    }
};

// Runs an action when the handler holding it is destroyed.
struct DestructionHook {
    explicit DestructionHook(std::function<void()> a) : action(std::move(a)) {}
    ~DestructionHook() { action(); }
    DestructionHook(const DestructionHook&) = delete;
    DestructionHook& operator=(const DestructionHook&) = delete;
    std::function<void()> action;
};

TEST(ObserverListTest, ReleasePatternsKeepTheOrderOfTheRest) {
    struct Case {
        const char* name;
        std::vector<int> released;  // in this order, outside any delivery
        std::vector<int> remaining;
    };
    const std::vector<Case> cases = {
        {"first half in order", {0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}},
        {"all but the last, newest first", {8, 7, 6, 5, 4, 3, 2, 1, 0}, {9}},
        {"every other", {0, 2, 4, 6, 8}, {1, 3, 5, 7, 9}},
        {"everything, scattered", {9, 0, 5, 1, 8, 2, 7, 3, 6, 4}, {}},
        {"one twice", {3, 3}, {0, 1, 2, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& c : cases) {
        Fixture f(10);
        for (int number : c.released) {
            f.Release(number);
            EXPECT_TRUE(f.Destroyed(number)) << c.name << ": outside a delivery a handler goes at once";
        }
        EXPECT_EQ(f.list.ObserverCount(), c.remaining.size()) << c.name;
        EXPECT_EQ(f.Deliver(), c.remaining) << c.name;
        f.Add();  // number 10 comes last, whatever was compacted
        auto withNew = c.remaining;
        withNew.push_back(10);
        EXPECT_EQ(f.Deliver(), withNew) << c.name;
    }
}

TEST(ObserverListTest, HandlersReleasedDuringADeliveryAreDestroyedAfterIt) {
    Fixture f(2);  // 0 1
    f.Add([&] {    // 2 releases itself, one already called and one still to come
        f.Release(2);
        f.Release(0);
        f.Release(3);
    });
    f.Add();  // 3
    f.Add();  // 4
    bool firstDelivery = true;
    f.Add([&] {  // 5
        if (!firstDelivery) return;
        EXPECT_FALSE(f.Destroyed(2)) << "a handler destroyed while it ran";
        EXPECT_FALSE(f.Destroyed(3)) << "a handler destroyed during the delivery";
    });
    EXPECT_EQ(f.Deliver(), (std::vector<int>{0, 1, 2, 4, 5}));
    firstDelivery = false;
    EXPECT_TRUE(f.Destroyed(0));
    EXPECT_TRUE(f.Destroyed(2));
    EXPECT_TRUE(f.Destroyed(3));
    EXPECT_EQ(f.list.ObserverCount(), 3u);
    EXPECT_EQ(f.Deliver(), (std::vector<int>{1, 4, 5}));
}

TEST(ObserverListTest, DestroyingAReleasedHandlerMayReleaseAndAddOthers) {
    for (bool duringDelivery : {false, true}) {
        SCOPED_TRACE(duringDelivery ? "released during a delivery" : "released outside a delivery");
        Fixture f(3);  // 0 1 2
        // 3 holds what, as it is destroyed, releases 0 and adds 4.
        auto hook = std::make_shared<DestructionHook>([&f] {
            f.Release(0);
            f.Add();
        });
        f.Add([&f, duringDelivery] {
                  if (duringDelivery) f.Release(3);
              },
              std::move(hook));
        if (duringDelivery)
            EXPECT_EQ(f.Deliver(), (std::vector<int>{0, 1, 2, 3}));
        else
            f.Release(3);
        EXPECT_TRUE(f.Destroyed(3));
        EXPECT_TRUE(f.Destroyed(0));
        EXPECT_EQ(f.Deliver(), (std::vector<int>{1, 2, 4}));
    }
}

}  // namespace
}  // namespace Platform::Rx::Detail
