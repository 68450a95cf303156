#include "GameLogic/Modules/TimeWrapSimulator.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GameLogic/Modules/OfflineWorld.h"
#include "rx/Operators.h"

namespace {

using GameLogic::Modules::TimeWrapSimulator;
using Link = TimeWrapSimulator::ChainLink;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::TimeStamp;

// Two running links: link 0 makes 10 items/s from 5 units, link 1 makes 2 units of link 0 per
// second from 4 units.
using OfflineTests::OfflineWorld;
using TypedEntities::ItemId;

// The worked example on real generators: "drill" makes ore (10/s from 5 units), "rig" makes drills
// (2/s from 4 units); the primary generator "mine" makes 7 gold/s outside every industry.
class TimeWrapSimulatorTest : public ::testing::Test {
protected:
    static void AddExample(OfflineWorld& target) {
        target.Industry("mining", "ore");
        target.Link("drill", "ore", "mining", 2, 5);
        target.Link("rig", "drill", "mining", 0.5, 4);
        target.production.Add(GeneratorsTests::Row("mine", "gold", 7, 1), 1);
    }
    void SetUp() override { AddExample(world); }
    OfflineWorld world;
};

std::vector<Link> ExampleChain() { return {{BigDouble(5), BigDouble(10), true}, {BigDouble(4), BigDouble(2), true}}; }

TEST_F(TimeWrapSimulatorTest, WorkedExampleUsesTheApproximateFactorial) {
    const auto chain = ExampleChain();
    // 100 + 200 would be 300 with exact factorials (240 paid); the approximation gives 299.9997.
    EXPECT_EQ(TimeWrapSimulator::ChainAmount(chain, 0, BigDouble(10)).ToDouble(), 239.0);
    // 20 with an exact 1! (16 paid); 19.99995 gives 15.
    EXPECT_EQ(TimeWrapSimulator::ChainAmount(chain, 1, BigDouble(10)).ToDouble(), 15.0);
}

TEST_F(TimeWrapSimulatorTest, RunStopsAtTheFirstLinkThatDoesNotRunOnItsOwn) {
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

TEST_F(TimeWrapSimulatorTest, SpansCountInWholeSecondsAndNeverBelowZero) {
    EXPECT_EQ(TimeWrapSimulator::WholeSeconds(TimeStamp(10.9)).ToDouble(), 10.0);
    EXPECT_EQ(TimeWrapSimulator::WholeSeconds(TimeStamp(0.99)).ToDouble(), 0.0);
    EXPECT_EQ(TimeWrapSimulator::WholeSeconds(TimeStamp(-30)).ToDouble(), 0.0);
    EXPECT_EQ(TimeWrapSimulator::WholeSeconds(TimeStamp(std::nan(""))).ToDouble(), 0.0);
    EXPECT_EQ(TimeWrapSimulator::ChainAmount(ExampleChain(), 0, BigDouble::Zero).ToDouble(), 0.0);
}

TEST_F(TimeWrapSimulatorTest, LongChainOverAMonthStaysFinite) {
    // Ten running links of growing counts over 30 days: huge, but a defined, finite amount.
    std::vector<Link> chain;
    for (int k = 0; k < 10; ++k) chain.push_back({BigDouble(10.0 * (k + 1)), BigDouble(50.0 * (k + 1)), true});
    const BigDouble month = TimeWrapSimulator::WholeSeconds(TimeStamp::Day() * 30);
    const BigDouble amount = TimeWrapSimulator::ChainAmount(chain, 0, month);
    EXPECT_FALSE(BigDouble::IsNaN(amount));
    EXPECT_FALSE(BigDouble::IsInfinity(amount));
    EXPECT_GT(amount, BigDouble(1.0, 50));
}

TEST_F(TimeWrapSimulatorTest, PaysTheChainsAndThePrimaryGeneratorInWholeSeconds) {
    for (double span : {10.0, 10.9}) {
        SCOPED_TRACE(span);
        OfflineWorld fresh;
        AddExample(fresh);
        fresh.Build();
        const BigDouble gain = fresh.timeWrap->Simulate(TimeStamp(span));
        // 240 and 16 would show exact factorials.
        EXPECT_EQ(fresh.Held("ore"), 239.0);
        EXPECT_EQ(fresh.Held("drill"), 5.0 + 15.0);
        EXPECT_EQ(fresh.Held("gold"), 70.0);
        EXPECT_EQ(gain.ToDouble(), 70.0);
    }
}

TEST_F(TimeWrapSimulatorTest, PaysEachLinksRateUnrounded) {
    struct Case {
        double perSecond;
        double ore;  // 80 % of 1000 s, a hair under for the approximate 1!
    };
    for (const Case& c : {Case{0.25, 199}, Case{1.44, 1151}}) {
        SCOPED_TRACE(c.perSecond);
        OfflineWorld fresh;
        fresh.Industry("mining", "ore");
        fresh.Link("drill", "ore", "mining", c.perSecond, 1);
        fresh.production.Add(GeneratorsTests::Row("mine", "gold", 1, 1), 1);
        fresh.Build();
        fresh.timeWrap->Simulate(TimeStamp(1000));
        EXPECT_EQ(fresh.Held("ore"), c.ore);
    }
}

TEST_F(TimeWrapSimulatorTest, UnderOneSecondPaysNothingButEveryAmountStillNotifies) {
    world.Build();
    std::map<std::string, int> heard;
    Platform::Rx::DisposableList subscriptions;
    for (const char* item : {"ore", "drill", "gold"}) {
        subscriptions += Platform::Rx::Skip(world.production.resources->GetResource(ItemId(item)), 1)
                             .Subscribe([&heard, item](const BigDouble&) { ++heard[item]; });
    }
    EXPECT_EQ(world.timeWrap->Simulate(TimeStamp(0.9)).ToDouble(), 0.0);
    EXPECT_EQ(world.Held("ore"), 0.0);
    EXPECT_EQ(world.Held("drill"), 5.0);
    EXPECT_EQ((std::map<std::string, int>{{"drill", 1}, {"gold", 1}, {"ore", 1}}), heard);
}

TEST_F(TimeWrapSimulatorTest, ReadsAutomationAndUnlockFromTheGenerators) {
    world.production.rows[0].GeneratorType = Balance::GeneratorType::Manual;  // the drill
    world.Build();
    world.timeWrap->Simulate(TimeStamp(10));
    EXPECT_EQ(world.Held("ore"), 0.0);     // a manual base link pays nothing
    EXPECT_EQ(world.Held("drill"), 20.0);  // the rig above it still pays its own run
}

TEST_F(TimeWrapSimulatorTest, AChainWithAMissingLinkFailsBeforePayingAnything) {
    world.production.rows[1].Generate = Balance::ItemQuantity(ItemId("copper"), BigDouble(1));  // the rig
    world.Build();
    try {
        world.timeWrap->Simulate(TimeStamp(10));
        FAIL() << "expected an InvalidOperationError";
    } catch (const Platform::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Industry mining: no generator of the industry produces drill");
    }
    EXPECT_EQ(world.Held("ore"), 0.0);
    EXPECT_EQ(world.Held("gold"), 0.0);
}

TEST_F(TimeWrapSimulatorTest, GetProducedAmountReadsOneLinkOfAChain) {
    world.Build();
    const auto chain = std::vector{world.generators->GetGenerator(ItemId("drill")), world.generators->GetGenerator(ItemId("rig"))};
    const auto amount = world.timeWrap->GetProducedAmount(1, chain, TimeStamp(10));
    EXPECT_EQ(amount.Resource(), ItemId("drill"));
    EXPECT_EQ(amount.Qty().ToDouble(), 15.0);
    EXPECT_THROW(world.timeWrap->GetProducedAmount(2, chain, TimeStamp(10)), Platform::ArgumentOutOfRangeError);
}

}  // namespace
