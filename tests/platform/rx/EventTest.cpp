/*
 * Checks how an Event calls its handlers while those handlers change it by removing or adding one,
 * raising again or destroying the event. A handler stays registered while its Subscription lives,
 * so the tests keep each one in a variable or list. Other tests cover handlers that throw, which
 * are logged without stopping the rest, and the allocations made by a raise.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "log/EngineLog.h"
#include "rx/Event.h"

namespace Platform::Rx {
namespace {

TEST(EventTest, RaisesInOrderAndSkipsHandlersRemovedDuringRaise) {
    Event<int> event;
    std::vector<int> calls;
    // Declared ahead of first so that its handler can capture it; it is assigned before the raise
    // that uses it.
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
        // Raise is still on the stack here, so whatever it needs after the handler returns must
        // stay alive without the event.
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
        // The move hands the registration over: one handler is counted, and it goes when moved
        // leaves scope.
        EXPECT_EQ(event.HandlerCount(), 1u);
    }
    EXPECT_EQ(event.HandlerCount(), 0u);
    DisposableList list;
    list += event.Subscribe([] {});
    list += event.Subscribe([] {});
    list.Dispose();
    EXPECT_EQ(event.HandlerCount(), 0u);
}

TEST(EventTest, EveryHandlerRunsAndAFailureIsLoggedWithTheEventsName) {
    ScopedEngineLogCapture capture;
    Event<bool> focusChanged("FocusChanged");
    std::vector<std::string> calls;
    Subscription failing = focusChanged.Subscribe([&](bool) {
        calls.push_back("pause");
        throw std::runtime_error("audio device lost");
    });
    Subscription odd = focusChanged.Subscribe([&](bool) {
        calls.push_back("odd");
        throw 42;  // not a std::exception
    });
    Subscription save = focusChanged.Subscribe([&](bool hasFocus) {
        if (!hasFocus) calls.push_back("save");
    });
    EXPECT_NO_THROW(focusChanged.Raise(false));
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "odd", "save"}));
    // Three handlers ran but only the two that threw left a line.
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].Level, LogLevel::Error);
    EXPECT_EQ(capture.Lines()[0].Text, "A handler of event 'FocusChanged' failed: audio device lost");
    EXPECT_EQ(capture.Lines()[1].Text, "A handler of event 'FocusChanged' failed: unknown exception");

    Event<> unnamed;
    Subscription throwing = unnamed.Subscribe([] { throw std::runtime_error("boom"); });
    unnamed.Raise();
    EXPECT_TRUE(capture.Contains("event 'Event' failed: boom"));
}

TEST(EventTest, HandlerAddedDuringARaiseWaitsAndANestedRaiseGoesFirst) {
    Event<int> event;
    std::vector<std::string> calls;
    std::optional<Subscription> late;
    Subscription first = event.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        if (v == 1) {
            late = event.Subscribe([&](int w) { calls.push_back("late" + std::to_string(w)); });
            // Runs to its end before second has seen 1, so second gets 2 first. The test for v ==
            // 1 stops the nested call from raising again.
            event.Raise(2);
        }
    });
    Subscription second = event.Subscribe([&](int v) { calls.push_back("second" + std::to_string(v)); });
    event.Raise(1);
    // The nested raise reaches the handler added before it; the outer one does not.
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "first2", "second2", "late2", "second1"}));
}

TEST(EventTest, RaisingAllocatesNothingInTheSteadyState) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocation hooks need the sanitizer build";
    Event<int> event;
    DisposableList handlers;
    long sum = 0;
    for (int i = 0; i < 10; ++i) handlers += event.Subscribe([&sum](int v) { sum += v; });
    Subscription nesting = event.Subscribe([&](int v) {
        if (v == 1) event.Raise(2);
    });
    // A first raise before counting starts, so that one-time allocations are not counted; the
    // value 0 leaves sum unchanged and does not nest.
    event.Raise(0);
    Testing::AllocationCounter counter;
    for (int i = 0; i < 100; ++i) event.Raise(1);
    EXPECT_EQ(counter.Allocations(), 0u);
    // Each round gives the ten handlers 1 and then, through the nested raise, 2: 30 a round, 3000
    // in all.
    EXPECT_EQ(sum, 100 * 10 * (1 + 2));
}

}  // namespace
}  // namespace Platform::Rx
