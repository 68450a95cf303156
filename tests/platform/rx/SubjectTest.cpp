/*
 * Checks Subject as a plain event stream: values go to the observers present, in order of
 * subscription, and are not kept for later ones. A nested OnNext doesn't cut the outer delivery
 * short. The other tests end a stream by completion or destruction, and remove observers from
 * inside a delivery or while another handler is being destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rx/Subject.h"

namespace Platform::Rx {
namespace {

TEST(SubjectTest, DeliversInOrderAndNestedValuesDepthFirst) {
    Subject<int> subject;
    std::vector<std::string> calls;
    Subscription a = subject.Subscribe([&](int v) {
        calls.push_back("a" + std::to_string(v));
        // b gets 2 from this nested call before it gets 1 from the outer one, so it sees the
        // values in the reverse of the order they were sent.
        if (v == 1) subject.OnNext(2);
    });
    Subscription b = subject.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    subject.OnNext(1);
    // A stream is not a value: the outer delivery goes on with its own value.
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
}

TEST(SubjectTest, SubscribingReplaysNothingAndRemovedObserversAreSkipped) {
    Subject<int> subject;
    subject.OnNext(1);
    std::vector<std::string> calls;
    Subscription second;
    Subscription first = subject.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        // Runs again for 3, when second is disposed already; the repeated Dispose does nothing.
        second.Dispose();
    });
    second = subject.Subscribe([&](int v) { calls.push_back("second" + std::to_string(v)); });
    subject.OnNext(2);
    subject.OnNext(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"first2", "first3"}));
    EXPECT_EQ(subject.ObserverCount(), 1u);
}

TEST(SubjectTest, CompletionEndsTheStreamForCurrentAndLaterObservers) {
    Subject<int> subject;
    std::vector<std::string> calls;
    Subscription s = subject.Subscribe([&](int v) { calls.push_back(std::to_string(v)); },
                                       [&] { calls.push_back("done"); });
    subject.OnCompleted();
    subject.OnNext(1);
    subject.OnCompleted();
    Subscription late = subject.Subscribe([&](int v) { calls.push_back(std::to_string(v)); },
                                          [&] { calls.push_back("late done"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"done", "late done"}));
    EXPECT_FALSE(subject.HasObservers());
}

TEST(SubjectTest, SubjectMayBeDestroyedInsideAHandlerAndSubscriptionsOutliveIt) {
    auto subject = std::make_unique<Subject<int>>();
    int calls = 0;
    Subscription first = subject->Subscribe([&](int) {
        ++calls;
        // Destroys the subject in the middle of its own OnNext: the delivery has to stop there,
        // and second is not called.
        subject.reset();
    });
    Subscription second = subject->Subscribe([&](int) { ++calls; });
    subject->OnNext(1);
    EXPECT_EQ(calls, 1);
    first.Dispose();
    second.Dispose();
}

TEST(SubjectTest, ReleasingAHandlerThatHoldsOtherSubscriptionsIsSafe) {
    Subject<int> subject;
    auto inner = std::make_shared<Subscription>();
    int innerCalls = 0;
    *inner = subject.Subscribe([&](int) { ++innerCalls; });
    // The outer handler owns the inner subscription: destroying the handler disposes it re-entrantly.
    Subscription outer = subject.Subscribe([inner](int) {});
    // Leaves the handler's copy as the last owner, so outer.Dispose() destroys the inner
    // subscription while the subject is still removing the outer one.
    inner.reset();
    outer.Dispose();
    subject.OnNext(1);
    EXPECT_EQ(innerCalls, 0);
    EXPECT_FALSE(subject.HasObservers());
}

}  // namespace
}  // namespace Platform::Rx
