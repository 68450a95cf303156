/*
 * Checks how a ReactiveCollection reports its changes: which stream fires, with which indices and
 * values, and in what order. The first two tests hang an EventLog on a collection and compare its
 * lines with an exact list, so order counts as much as content. The others subscribe directly, to
 * change, destroy or dispose the collection while observers are attached. An add or remove event
 * comes before the count that belongs to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "errors/Error.h"
#include "rx/ReactiveCollection.h"

namespace Platform::Rx {
namespace {

// Subscribes to every stream of a collection and writes each event as one line.
class EventLog {
public:
    // The handlers capture this, so a log must stay at one address while it is subscribed; the
    // tests keep it as a local and neither copy nor move it.
    explicit EventLog(const IReadOnlyReactiveCollection<std::string>& c) {
        _subscriptions += c.ObserveAdd().Subscribe([this](const auto& e) { Log("add", e.Index, e.Value); });
        _subscriptions += c.ObserveRemove().Subscribe([this](const auto& e) { Log("remove", e.Index, e.Value); });
        _subscriptions += c.ObserveReplace().Subscribe(
            [this](const auto& e) { Log("replace", e.Index, e.OldValue + ">" + e.NewValue); });
        _subscriptions += c.ObserveMove().Subscribe([this](const auto& e) {
            Log("move", e.OldIndex, std::to_string(e.NewIndex) + " " + e.Value);
        });
        _subscriptions += c.ObserveReset().Subscribe([this](const Unit&) { lines.push_back("reset"); });
        _subscriptions += c.ObserveCountChanged().Subscribe(
            [this](std::size_t n) { lines.push_back("count " + std::to_string(n)); });
    }
    std::vector<std::string> lines;

private:
    void Log(const char* what, std::size_t index, const std::string& value) {
        lines.push_back(std::string(what) + " " + std::to_string(index) + " " + value);
    }
    // Declared after lines and so destroyed before it: the handlers are gone by the time the
    // vector they write to goes.
    DisposableList _subscriptions;
};

using Lines = std::vector<std::string>;

TEST(ReactiveCollectionTest, EveryChangeIsAnnouncedWithItsIndices) {
    ReactiveCollection<std::string> c(std::vector<std::string>{"a"});
    EventLog log(c);  // subscribing replays nothing
    EXPECT_TRUE(log.lines.empty());
    c.Add("b");
    c.Insert(0, "z");
    c.Set(1, "A");
    // The target index counts after the item is taken out: {z, A, b} loses z, and z goes back in
    // at 2, giving {A, b, z}. No count event follows, since the size stays at 3.
    c.Move(0, 2);
    EXPECT_EQ(c.Items(), (std::vector<std::string>{"A", "b", "z"}));
    c.Move(2, 0);
    c.RemoveAt(1);
    EXPECT_TRUE(c.Remove("z"));
    EXPECT_FALSE(c.Remove("missing"));
    c.Clear();
    // Clearing an empty collection still sends a reset, but no count, because the count was 0
    // already.
    c.Clear();
    EXPECT_EQ(log.lines, (Lines{"add 1 b", "count 2", "add 0 z", "count 3", "replace 1 a>A", "move 0 2 z",
                                "move 2 0 z", "remove 1 A", "count 2", "remove 0 z", "count 1", "reset", "count 0",
                                "reset"}));
}

TEST(ReactiveCollectionTest, BadIndicesThrowAndChangeNothing) {
    ReactiveCollection<std::string> c(std::vector<std::string>{"a", "b"});
    EventLog log(c);
    EXPECT_THROW(c.Insert(3, "x"), ArgumentOutOfRangeError);
    EXPECT_THROW(c.RemoveAt(2), ArgumentOutOfRangeError);
    EXPECT_THROW(c.Set(2, "x"), ArgumentOutOfRangeError);
    EXPECT_THROW(c.Move(0, 2), ArgumentOutOfRangeError);
    EXPECT_THROW((void)c.At(2), ArgumentOutOfRangeError);
    EXPECT_EQ(c.Items(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(log.lines.empty());
    c.Insert(2, "c");  // at the end is fine
    EXPECT_EQ(c[2], "c");
}

TEST(ReactiveCollectionTest, HandlersSeeTheChangedCollectionAndMayChangeItAgain) {
    ReactiveCollection<int> c;
    std::vector<std::string> calls;
    // Keeps at most two items: a third one pushes out the oldest.
    Subscription trim = c.ObserveAdd().Subscribe([&](const CollectionAddEvent<int>& e) {
        calls.push_back("add " + std::to_string(e.Value) + " of " + std::to_string(c.Count()));
        // The third Add runs this with Count() at 3. RemoveAt sends its own "count 2" from inside
        // the add delivery, then the outer Add goes on and reports the count as it is by then,
        // hence a second "count 2" and no "count 3".
        if (c.Count() > 2) c.RemoveAt(0);
    });
    Subscription count = c.ObserveCountChanged().Subscribe([&](std::size_t n) { calls.push_back("count " + std::to_string(n)); });
    for (int v : {1, 2, 3}) c.Add(v);
    EXPECT_EQ(c.Items(), (std::vector<int>{2, 3}));
    EXPECT_EQ(calls, (std::vector<std::string>{"add 1 of 1", "count 1", "add 2 of 2", "count 2", "add 3 of 3",
                                               "count 2", "count 2"}));
}

TEST(ReactiveCollectionTest, CollectionMayBeDestroyedInsideAHandler) {
    auto c = std::make_unique<ReactiveCollection<int>>();
    int counts = 0;
    // Add is still running when its collection goes, so after the add stream it must not touch its
    // members again; the count stream stays silent.
    Subscription add = c->ObserveAdd().Subscribe([&](const CollectionAddEvent<int>&) { c.reset(); });
    Subscription count = c->ObserveCountChanged().Subscribe([&](std::size_t) { ++counts; });
    c->Add(1);
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(counts, 0);
}

TEST(ReactiveCollectionTest, DisposeCompletesEveryStream) {
    ReactiveCollection<int> c;
    int completed = 0;
    DisposableList subscriptions;
    subscriptions += c.ObserveAdd().Subscribe([](const auto&) {}, [&] { ++completed; });
    subscriptions += c.ObserveReset().Subscribe([](const auto&) {}, [&] { ++completed; });
    subscriptions += c.ObserveCountChanged().Subscribe([](const auto&) {}, [&] { ++completed; });
    c.Dispose();
    EXPECT_EQ(completed, 3);
}

}  // namespace
}  // namespace Platform::Rx
