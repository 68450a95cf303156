/*
 * Checks how a producer turns elapsed time into output. Speed decides whether it runs by itself,
 * and an automated producer with a short enough cycle switches from separate cycles to continuous
 * output. UpdateState advances the remaining duration and raises ProductionFinished for the
 * payouts, while ProducedAmount works out a payout's size, including criticals. GetProducedAmount
 * instead estimates the output of a whole chain of producers over a time span.
 */
#include "Logic/Game/ProducingIndustry.h"

#include <gtest/gtest.h>

#include <vector>

#include "Logic/Game/Industries/IndustryManager.h"
#include "support/LegacyWorld.h"

namespace {

using Logic::Game::ProducingIndustry;
using Platform::TimeSpan;
using Scripts::Utils::MathUtils::BigDouble;

struct ProducingIndustryTest : ::testing::Test {
    LegacyTests::LegacyWorld World;
    std::shared_ptr<Logic::Game::GameState> State;

    // Wood's producers with the given speed default and first cycle length, in a loaded world.
    ProducingIndustry& Load(double speed, double seconds) {
        // Settings go in before Setup so that loading sees them. A second Load in one test
        // replaces State, so a producer reference from an earlier Load must not be used
        // afterwards.
        World.Industries[0].DefaultSpeedBoost = std::make_shared<Logic::Game::BigNumber>(BigDouble(speed));
        World.Producers[0][0].ProductionTime = TimeSpan::FromSeconds(seconds);
        State = World.Setup();
        State->MainState->StateLoaded();
        return Producer(0);
    }
    ProducingIndustry& Producer(int i) { return *(*(*State->MainState->IndustryManagers())[0]->ProducingIndustries())[i]; }
    static int CountPayouts(ProducingIndustry& producer, double step) {
        int payouts = 0;
        // Counts payout events, not amounts. The listener captures a local variable by reference,
        // so it must not outlive this call.
        auto counting = producer.ProductionFinished.Subscribe([&](const BigDouble&) { ++payouts; });
        producer.UpdateState(step);
        return payouts;
    }
};

TEST_F(ProducingIndustryTest, SpeedAboveOneAutomatesAndShortAutomatedCyclesRunContinuously) {
    const struct {
        double Speed, Seconds;
        bool Auto, ShowProducing;
    } cases[] = {
        {1, 3, false, true},         // exactly 1 stays manual
        {1.0001, 3, true, true},     // anything above automates
        {1, 0.5, false, true},       // a manual 0.5 s cycle is shown
        {2, 1, true, false},         // automated 0.5 s: continuous
        {1.9996, 1, true, true},     // automated 0.5001 s: cycles
    };
    // The effective cycle is Seconds / Speed, and the progress display is dropped for an automated
    // cycle of 0.5 s or less: 1 / 2 = 0.5 is continuous, 1 / 1.9996 is just above 0.5 and still
    // cycles.
    for (const auto& c : cases) {
        auto& producer = Load(c.Speed, c.Seconds);
        EXPECT_EQ(producer.IsAuto, c.Auto) << c.Speed << " " << c.Seconds;
        EXPECT_EQ(producer.ShowProducing(), c.ShowProducing) << c.Speed << " " << c.Seconds;
    }
}

TEST_F(ProducingIndustryTest, CycleModePaysEveryWholeCycleOfALongStep) {
    auto& producer = Load(2, 6);  // automated, 3 s cycles
    // With 1 s left, a step of 7.5 s holds two whole 3 s cycles and 1.5 s more. That ends the
    // running cycle with 0.5 s to spare, so the next one has 3 - 0.5 = 2.5 s left.
    producer._produceRemainingDuration->UpdateValue(BigDouble(1));
    EXPECT_EQ(CountPayouts(producer, 7.5), 3) << "two whole cycles, then the running one ends";
    EXPECT_DOUBLE_EQ(producer.RemainingDuration().ToDouble(), 2.5);

    auto& manual = Load(1, 0.5);
    EXPECT_FALSE(manual.IsProducing());
    EXPECT_EQ(CountPayouts(manual, 10), 0) << "an idle manual cycle pays nothing";
    EXPECT_TRUE(manual.StartProduction());
    EXPECT_FALSE(manual.StartProduction()) << "a cycle runs";
    // One start is enough for the whole step: 10 s / 0.5 s = 20 payouts, although the producer is
    // manual.
    EXPECT_EQ(CountPayouts(manual, 10), 20);
}

TEST_F(ProducingIndustryTest, ContinuousModePaysOneSecondOfOutputPerSecond) {
    auto& producer = Load(2, 1);  // automated, 0.5 s: continuous
    EXPECT_FALSE(producer.StartProduction());
    // Payouts here come a second apart, whatever the cycle length: with 0.4 s left, a 2 s step
    // pays at 0.4 s and at 1.4 s, and 0.4 s remains.
    producer._produceRemainingDuration->UpdateValue(BigDouble(0.4));
    EXPECT_EQ(CountPayouts(producer, 2.0), 2);
    EXPECT_DOUBLE_EQ(producer.RemainingDuration().ToDouble(), 0.4);
}

TEST_F(ProducingIndustryTest, AHugeStepWithoutListenersReturnsAtOnce) {
    World.Industries[0].DefaultSpeedBoost = std::make_shared<Logic::Game::BigNumber>(2);
    State = World.Setup();
    // A wood industry of its own, loaded but not wired to anything (as during the offline step).
    auto wood = Logic::Game::Industries::MainIndustryManager::Create(*State, &World.Industries[0]);
    // Nothing loads this separate industry, so the test loads it and then its producer by hand.
    // Without that the producer would not be known to be unlocked, which the test requires.
    wood->StateLoaded(0);
    auto& producer = *(*wood->ProducingIndustries())[0];
    producer.StateLoaded(0);
    ASSERT_TRUE(producer.IsUnlocked());
    ASSERT_FALSE(producer.ProductionFinished.HasObservers());
    // Going through the cycles one at a time would practically never end for a step this long.
    producer.UpdateState(1e30);
    EXPECT_DOUBLE_EQ(producer.RemainingDuration().ToDouble(), 0.001) << "the overrun is logged and the cycle restarts";
    EXPECT_EQ(producer.StoreItem()->Amount->Value().ToDouble(), 1);
}

TEST_F(ProducingIndustryTest, CriticalsDrawnForCyclesAndExpectedForContinuousOutput) {
    World.Industries[0].DefaultChancePowerBoost = std::make_shared<Logic::Game::BigNumber>(2);
    auto& producer = Load(1, 3);
    producer._rand = std::make_shared<Logic::Utilities::Rand>(std::uint64_t{0}, std::uint64_t{0});  // first draw exactly 0
    ASSERT_EQ(producer._chanceValue.ToDouble(), 0);
    bool isCrit = false;
    // 3 s is one whole cycle of a single unit, so the result is 1 times the critical power of 2.
    EXPECT_EQ(producer.ProducedAmount(3, isCrit, true).ToDouble(), 2) << "a draw of 0 is at most a chance of 0";
    EXPECT_TRUE(isCrit);

    // The chance is a percentage: 10 counts as 0.1 in the expected multiplier, and 1.5 s of a 3 s
    // cycle gives the half.
    producer._chanceValue = BigDouble(10);
    const BigDouble continuous = producer.ProducedAmount(1.5, isCrit, false);
    EXPECT_NEAR(continuous.ToDouble(), 0.5 * 1.1, 1e-12) << "half a cycle at the expected multiplier 2 x 0.1 + 0.9";
    EXPECT_TRUE(isCrit);
}

TEST_F(ProducingIndustryTest, SpendingNeverLeavesLessThanOneUnit) {
    auto& producer = Load(1, 3);
    producer.IncreaseStoredItem(BigDouble(2));
    // The free unit plus 2 makes 3; taking 5 would give -2, but the stock stops at 1.
    producer.DecreaseStoredItem(BigDouble(5));
    EXPECT_EQ(producer.StoreItem()->Amount->Value().ToDouble(), 1);
}

TEST_F(ProducingIndustryTest, ChainOutputRunsToTheFirstManualGenerator) {
    auto& producer = Load(2, 3);  // every wood producer automated, 1.5 s first cycle
    auto& wood = *(*State->MainState->IndustryManagers())[0];
    // A chain of one: the first producer alone (the second is made manual).
    Producer(1).IsAuto = false;
    // The product of time and rate is divided by the factorial of the chain's length. In 30 s
    // there are 20 cycles of 1.5 s, and the approximated factorial of 1 brings the result just
    // under 20.
    const BigDouble one = wood.GetProducedAmount(0, 30);
    EXPECT_DOUBLE_EQ(one.ToDouble(), (BigDouble(30) * producer.GetOneUnitProductionPerSec() / BigDouble::Factorial(BigDouble(1))).ToDouble());
    EXPECT_LT(one.ToDouble(), 20.0) << "the factorial of 1 is 1.0000027";
    producer.IsAuto = false;
    EXPECT_EQ(wood.GetProducedAmount(0, 30).ToDouble(), 0) << "a manual first generator makes nothing offline";
}

TEST_F(ProducingIndustryTest, BoostersByName) {
    auto& producer = Load(1, 3);
    EXPECT_EQ(producer.GetBoosterAmount(&World.PowerBooster)->Item, &World.PowerBooster);
    try {
        // A producer rejects the trade booster with an error, whereas an industry answers 1 for
        // its default. The message carries the configured name, not the member's name.
        producer.GetBoosterAmount(&World.TradeBooster);
        FAIL();
    } catch (const Platform::Error& e) {
        EXPECT_EQ(e.Message(), "Unknown booster Item:TradeBoost");
    }
}

}  // namespace
