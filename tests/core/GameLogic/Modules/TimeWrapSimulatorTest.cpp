#include "GameLogic/Modules/TimeWrapSimulator.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using GameLogic::Modules::TimeWrapSimulator;
using Link = TimeWrapSimulator::ChainLink;
using Scritps::Utils::MathUtils::BigDouble;
using TypedEntities::TimeStamp;

// Two running links: link 0 makes 10 items/s from 5 units, link 1 makes 2 units of link 0 per
// second from 4 units.
std::vector<Link> ExampleChain() { return {{BigDouble(5), BigDouble(10), true}, {BigDouble(4), BigDouble(2), true}}; }

TEST(TimeWrapSimulatorTest, WorkedExampleUsesTheApproximateFactorial) {
    const auto chain = ExampleChain();
    // 100 + 200 would be 300 with exact factorials (240 paid); the approximation gives 299.9997.
    EXPECT_EQ(TimeWrapSimulator::ChainAmount(chain, 0, BigDouble(10)).ToDouble(), 239.0);
    // 20 with an exact 1! (16 paid); 19.99995 gives 15.
    EXPECT_EQ(TimeWrapSimulator::ChainAmount(chain, 1, BigDouble(10)).ToDouble(), 15.0);
}

TEST(TimeWrapSimulatorTest, RunStopsAtTheFirstLinkThatDoesNotRunOnItsOwn) {
    struct Case {
        const char* name;
        std::vector<Link> chain;
        double link0;
        double link1;
    };
    const std::vector<Case> cases = {
        // Link 0 is manual: nothing for it, though link 1 runs and is paid from its own run.
        {"manual base", {{BigDouble(5), BigDouble(10), false}, {BigDouble(4), BigDouble(2), true}}, 0, 15},
        // Link 1 is manual or locked: link 0 is paid its own rate only (100 at 80 %, a hair under).
        {"manual top", {{BigDouble(5), BigDouble(10), true}, {BigDouble(4), BigDouble(2), false}}, 79, 0},
        // Link 1 holds no units: its ratio is undefined, so the run ends before it.
        {"empty top", {{BigDouble(5), BigDouble(10), true}, {BigDouble(0), BigDouble(0), true}}, 79, 0},
        // Link 0 holds no units: nothing for it, and no undefined amount.
        {"empty base", {{BigDouble(0), BigDouble(0), true}, {BigDouble(4), BigDouble(2), true}}, 0, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TimeWrapSimulator::ChainAmount(c.chain, 0, BigDouble(10)).ToDouble(), c.link0);
        EXPECT_EQ(TimeWrapSimulator::ChainAmount(c.chain, 1, BigDouble(10)).ToDouble(), c.link1);
    }
}

TEST(TimeWrapSimulatorTest, SpansCountInWholeSecondsAndNeverBelowZero) {
    EXPECT_EQ(TimeWrapSimulator::WholeSeconds(TimeStamp(10.9)).ToDouble(), 10.0);
    EXPECT_EQ(TimeWrapSimulator::WholeSeconds(TimeStamp(0.99)).ToDouble(), 0.0);
    EXPECT_EQ(TimeWrapSimulator::WholeSeconds(TimeStamp(-30)).ToDouble(), 0.0);
    EXPECT_EQ(TimeWrapSimulator::WholeSeconds(TimeStamp(std::nan(""))).ToDouble(), 0.0);
    EXPECT_EQ(TimeWrapSimulator::ChainAmount(ExampleChain(), 0, BigDouble::Zero).ToDouble(), 0.0);
}

TEST(TimeWrapSimulatorTest, LongChainOverAMonthStaysFinite) {
    // Ten running links of growing counts over 30 days: huge, but a defined, finite amount.
    std::vector<Link> chain;
    for (int k = 0; k < 10; ++k) chain.push_back({BigDouble(10.0 * (k + 1)), BigDouble(50.0 * (k + 1)), true});
    const BigDouble month = TimeWrapSimulator::WholeSeconds(TimeStamp::Day() * 30);
    const BigDouble amount = TimeWrapSimulator::ChainAmount(chain, 0, month);
    EXPECT_FALSE(BigDouble::IsNaN(amount));
    EXPECT_FALSE(BigDouble::IsInfinity(amount));
    EXPECT_GT(amount, BigDouble(1.0, 50));
}

}  // namespace
