/*
 * Checks the static message bus: who receives a message, in what order, and what ends a send
 * early. Handlers append to a log, so a comparison with the expected lines shows both the calls
 * and their order. Subscriptions are shared by the whole process, which is why the fixture resets
 * the bus around each test.
 */
#include "Logic/MessageBus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "errors/Error.h"

namespace {

struct Ping {
    int Value = 0;
};
struct Base {};
struct Derived : Base {};

// FreeHandler has no object to carry a log, so it writes through this pointer, which SetUp aims at
// the current test's log. It must be set before a Ping reaches FreeHandler.
std::vector<std::string>* journal = nullptr;
void FreeHandler(const Ping& ping) { journal->push_back("free " + std::to_string(ping.Value)); }

struct Listener {
    std::string Name;
    std::vector<std::string>* Log;
    void OnPing(const Ping& ping) { Log->push_back(Name + " " + std::to_string(ping.Value)); }
    void OnBase(const Base&) { Log->push_back(Name + " base"); }
    void Subscribes(const Ping&) { Logic::MessageBus::Subscribe<Ping>(*this, &Listener::OnPing); }
    void Unsubscribes(const Ping&) { Logic::MessageBus::Unsubscribe<Ping>(*this, &Listener::OnPing); }
    void Throws(const Ping&) { throw Platform::FormatError("handler failed"); }
};

struct LegacyMessageBusTest : ::testing::Test {
    std::vector<std::string> log;
    void SetUp() override {
        Logic::MessageBus::Reset();
        journal = &log;
    }
    // The listeners are locals of the test body and are gone by now, so no subscription may remain
    // for the next test.
    void TearDown() override { Logic::MessageBus::Reset(); }
};

TEST_F(LegacyMessageBusTest, SubscriptionsAreByObjectAndFunction) {
    Logic::MessageBus::SendMessage(Ping{0});  // nobody listens
    Listener a{"a", &log};
    Listener b{"b", &log};
    Logic::MessageBus::Subscribe<Ping>(a, &Listener::OnPing);
    Logic::MessageBus::Subscribe<Ping>(b, &Listener::OnPing);
    Logic::MessageBus::Subscribe<Ping>(a, &Listener::OnPing);
    Logic::MessageBus::Subscribe<Ping>(&FreeHandler);
    Logic::MessageBus::SendMessage(Ping{1});
    // Handlers run in the order of subscription, and a second subscription of the same pair is
    // kept: "a" is called twice, on either side of "b".
    EXPECT_EQ(log, (std::vector<std::string>{"a 1", "b 1", "a 1", "free 1"}));

    log.clear();
    Logic::MessageBus::Unsubscribe<Ping>(a, &Listener::OnPing);  // both of a's go, b's stays
    Logic::MessageBus::Unsubscribe<Ping>(&FreeHandler);
    Logic::MessageBus::SendMessage(Ping{2});
    EXPECT_EQ(log, (std::vector<std::string>{"b 2"}));

    log.clear();
    Logic::MessageBus::Reset();
    Logic::MessageBus::SendMessage(Ping{3});
    EXPECT_TRUE(log.empty());
}

TEST_F(LegacyMessageBusTest, DispatchIsByTheSentType) {
    Listener a{"a", &log};
    Logic::MessageBus::Subscribe<Base>(a, &Listener::OnBase);
    // The message type is deduced as Derived, and a Base subscription does not match it. Naming
    // Base explicitly below reaches the handler.
    Logic::MessageBus::SendMessage(Derived{});
    EXPECT_TRUE(log.empty());
    Logic::MessageBus::SendMessage<Base>(Derived{});
    EXPECT_EQ(log, (std::vector<std::string>{"a base"}));
}

TEST_F(LegacyMessageBusTest, FailuresAndChangesDuringASendEndIt) {
    Listener a{"a", &log};
    Listener b{"b", &log};
    Logic::MessageBus::Subscribe<Ping>(a, &Listener::Throws);
    Logic::MessageBus::Subscribe<Ping>(b, &Listener::OnPing);
    EXPECT_THROW(Logic::MessageBus::SendMessage(Ping{1}), Platform::FormatError);
    EXPECT_TRUE(log.empty()) << "the handlers after a failing one are not called";

    // Either change to the subscriptions from inside a handler must end the send.
    for (auto change : {&Listener::Subscribes, &Listener::Unsubscribes}) {
        Logic::MessageBus::Reset();
        log.clear();
        // The order matters: "b" logs first, then the change is made, and "a" stands behind it to
        // show that no later handler runs.
        Logic::MessageBus::Subscribe<Ping>(b, &Listener::OnPing);
        Logic::MessageBus::Subscribe<Ping>(b, change);
        Logic::MessageBus::Subscribe<Ping>(a, &Listener::OnPing);
        try {
            Logic::MessageBus::SendMessage(Ping{4});
            FAIL();
        } catch (const Platform::InvalidOperationError& e) {
            EXPECT_EQ(e.Message(), "Collection was modified; enumeration operation may not execute.");
        }
        EXPECT_EQ(log, (std::vector<std::string>{"b 4"}));
    }
}

}  // namespace
