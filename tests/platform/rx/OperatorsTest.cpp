/*
 * Checks the stream operators that build a new Observable from one or two sources: which values
 * come out, when completion arrives and whether the source is let go. A Recorder subscribes to the
 * result and notes values as text and completion as a last word, so one comparison covers content
 * and order. A Subject gives a new subscriber nothing until its next value, while a
 * ReactiveProperty gives its current value at once, and many expected results rest on that
 * difference. The last two tests subscribe after the source has been destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rx/Operators.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

namespace Platform::Rx {
namespace {

// Records what a stream delivers, completion as "done".
template <typename T>
struct Recorder {
    std::vector<std::string> seen;
    // Declared after seen and so destroyed before it, which ends the callbacks while the vector
    // still exists.
    Subscription subscription;

    void Attach(const IObservable<T>& source) {
        // The callbacks hold this, so a Recorder must stay in place while attached. They can run
        // inside Subscribe, before subscription is assigned, and therefore touch only seen.
        subscription = source.Subscribe([this](const T& v) { seen.push_back(Text(v)); },
                                        [this] { seen.push_back("done"); });
    }
    static std::string Text(const T& v) {
        // std::to_string does not accept a std::string; if constexpr drops that branch for
        // strings, where it would not compile.
        if constexpr (std::is_same_v<T, std::string>)
            return v;
        else
            return std::to_string(v);
    }
};

using Strings = std::vector<std::string>;

TEST(OperatorsTest, SkipOneOnAPropertyGivesChangesOnly) {
    ReactiveProperty<int> property(1);
    Recorder<int> changes;
    changes.Attach(Skip(property, 1));
    // Skip has already used its one on the current value, so a delivery here would show up as 1.
    // None does, because the property does not announce an equal value.
    property.Set(1);
    property.Set(2);
    property.Set(3);
    property.Dispose();
    EXPECT_EQ(changes.seen, (Strings{"2", "3", "done"}));
}

TEST(OperatorsTest, EachSubscriptionToAnOperatorHasItsOwnState) {
    Subject<int> subject;
    auto skipped = Skip(subject, 2);
    Recorder<int> early, late;
    early.Attach(skipped);
    subject.OnNext(1);
    // late joins after 1 and skips 2 and 3, while early skipped 1 and 2. A count kept in skipped
    // itself would mix the two.
    late.Attach(skipped);
    subject.OnNext(2);
    subject.OnNext(3);
    subject.OnNext(4);
    EXPECT_EQ(early.seen, (Strings{"3", "4"}));
    EXPECT_EQ(late.seen, (Strings{"4"}));
}

TEST(OperatorsTest, WhereAndSelectChainFromTemporaries) {
    Subject<int> subject;
    Recorder<std::string> out;
    // The intermediate Observable is a temporary: the chain must keep it.
    auto chain = Select(Where(subject, [](int v) { return v % 2 == 0; }), [](int v) { return "#" + std::to_string(v); });
    out.Attach(chain);
    for (int v : {1, 2, 3, 4}) subject.OnNext(v);
    subject.OnCompleted();
    EXPECT_EQ(out.seen, (Strings{"#2", "#4", "done"}));
}

TEST(OperatorsTest, CombineLatestEmitsOnceBothHaveValues) {
    Subject<int> left;
    ReactiveProperty<int> right(10);
    Recorder<int> out;
    out.Attach(CombineLatest(left, right, [](int a, int b) { return a + b; }));
    EXPECT_TRUE(out.seen.empty());  // right gave 10 at once, left has nothing yet
    // The sums are 1 + 10, then 1 + 20, 2 + 20 and, after left has completed, 2 + 30 from its last
    // value.
    left.OnNext(1);
    right.Set(20);
    left.OnNext(2);
    left.OnCompleted();
    right.Set(30);  // one side may go on after the other completed
    right.Dispose();
    EXPECT_EQ(out.seen, (Strings{"11", "21", "22", "32", "done"}));
}

TEST(OperatorsTest, CombineLatestOfTwoPropertiesEmitsAtSubscribeAndCompletesOnEmptySide) {
    ReactiveProperty<int> a(1), b(2);
    Recorder<int> both;
    // Multiplying by 10 shows which side is which: 12, not 21. The single entry shows that a alone
    // emitted nothing.
    both.Attach(CombineLatest(a, b, [](int x, int y) { return x * 10 + y; }));
    EXPECT_EQ(both.seen, (Strings{"12"}));

    Subject<int> never, other;
    Recorder<int> out;
    out.Attach(CombineLatest(never, other, [](int x, int y) { return x + y; }));
    // This side ended without a value, so the result completes at once and lets go of the other
    // side too.
    never.OnCompleted();  // can never combine now
    other.OnNext(1);
    EXPECT_EQ(out.seen, (Strings{"done"}));
    EXPECT_FALSE(other.HasObservers());
}

TEST(OperatorsTest, DistinctUntilChangedComparesPreviousWithNew) {
    Subject<int> subject;
    Recorder<int> out;
    out.Attach(DistinctUntilChanged(subject));
    // The second 1 gets through because a value is compared with the one just before it, not with
    // all earlier ones.
    for (int v : {1, 1, 2, 2, 1, 3, 3}) subject.OnNext(v);
    EXPECT_EQ(out.seen, (Strings{"1", "2", "1", "3"}));
}

TEST(OperatorsTest, FirstTakesOneValueCompletesAndLetsGoOfTheSource) {
    ReactiveProperty<int> property(7);
    Recorder<int> fromProperty;
    // First finishes while Subscribe is still running, so it must release a source subscription
    // that it has not been handed yet.
    fromProperty.Attach(First(property));  // the current value arrives inside Subscribe
    property.Set(8);
    EXPECT_EQ(fromProperty.seen, (Strings{"7", "done"}));
    EXPECT_FALSE(property.HasObservers());

    Subject<int> subject;
    Recorder<int> fromSubject;
    fromSubject.Attach(First(subject));
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(fromSubject.seen, (Strings{"1", "done"}));
    EXPECT_FALSE(subject.HasObservers());

    Subject<int> unused;
    Recorder<int> disposedEarly;
    disposedEarly.Attach(First(unused));
    // Disposing is not completion: the recorder stays empty, without even the final entry.
    disposedEarly.subscription.Dispose();
    unused.OnNext(1);
    EXPECT_TRUE(disposedEarly.seen.empty());
    EXPECT_FALSE(unused.HasObservers());
}

TEST(OperatorsTest, DisposingTheOperatorSubscriptionUnsubscribesUpstream) {
    ReactiveProperty<int> a(1), b(2);
    {
        Recorder<int> out;
        // Releasing the outermost subscription has to pass through all three operators to reach a.
        out.Attach(DistinctUntilChanged(Select(Skip(a, 1), [](int v) { return v / 2; })));
        out.subscription = Subscription();  // moved over: disposes the chain
        EXPECT_FALSE(a.HasObservers());
        Recorder<int> combined;
        // Nothing disposes this one by hand; leaving the block destroys the recorder, which must
        // release both a and b.
        combined.Attach(CombineLatest(a, b, [](int x, int y) { return x + y; }));
        EXPECT_TRUE(a.HasObservers());
    }
    EXPECT_FALSE(a.HasObservers());
    EXPECT_FALSE(b.HasObservers());
}

TEST(OperatorsTest, ResultSubscribedAfterItsSourceIsGoneCompletesAtOnce) {
    using Make = std::function<Observable<int>(const IObservable<int>&)>;
    const std::vector<std::pair<const char*, Make>> operators = {
        {"Skip", [](const IObservable<int>& s) { return Skip(s, 1); }},
        {"Where", [](const IObservable<int>& s) { return Where(s, [](int v) { return v > 0; }); }},
        {"Select", [](const IObservable<int>& s) { return Select(s, [](int v) { return v * 2; }); }},
        {"CombineLatest", [](const IObservable<int>& s) { return CombineLatest(s, s, [](int a, int b) { return a + b; }); }},
        {"DistinctUntilChanged", [](const IObservable<int>& s) { return DistinctUntilChanged(s); }},
        {"First", [](const IObservable<int>& s) { return First(s); }},
        {"Select of Skip", [](const IObservable<int>& s) { return Select(Skip(s, 1), [](int v) { return v; }); }},
    };
    for (const auto& [name, make] : operators) {
        SCOPED_TRACE(name);
        auto subject = std::make_unique<Subject<int>>();
        auto property = std::make_unique<ReactiveProperty<int>>(1);
        // The results are built while the sources live but subscribed after both are gone, so an
        // operator must be able to tell that its source no longer exists.
        Observable<int> fromSubject = make(*subject);
        Observable<int> fromProperty = make(*property);
        subject.reset();
        property.reset();
        Recorder<int> a, b;
        a.Attach(fromSubject);
        b.Attach(fromProperty);
        EXPECT_EQ(a.seen, (Strings{"done"}));
        // The property's last value, 1, is not replayed once the property is gone.
        EXPECT_EQ(b.seen, (Strings{"done"}));
    }
}

TEST(OperatorsTest, SourceDestroyedDuringItsOwnDeliveryCountsAsGone) {
    auto property = std::make_unique<ReactiveProperty<int>>(1);
    Observable<int> changes = Skip(*property, 1);
    Recorder<int> late;
    // The delivery still holds the property's observers when the handler subscribes.
    Subscription s = property->Subscribe([&](int v) {
        // Subscribing delivers the current value 1 straight away; that call is ignored so that the
        // property is destroyed only from within Set(2).
        if (v != 2) return;
        property.reset();
        late.Attach(changes);
    });
    property->Set(2);
    EXPECT_EQ(late.seen, (Strings{"done"}));
}

}  // namespace
}  // namespace Platform::Rx
