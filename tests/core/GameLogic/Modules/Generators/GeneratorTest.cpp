/*
 * Drives single generators through a simulated world and checks what they pay, what they write to
 * their saved record and what they report about a running cycle. Each test adds its rows, builds
 * the module from them, then moves the clock by hand and runs a frame with Update, so time passes
 * only where a test says so. Random draws are queued before the frame that pays, because crits are
 * rolled during that frame. Results are read back from the world: held amounts, payout messages
 * and records. Count, stats and condition changes reach a built generator without a frame, which
 * is why several checks follow such a change directly.
 */
#include "GameLogic/Modules/Generators/Generator.h"

#include <gtest/gtest.h>

#include "GameLogic/Modules/Generators/GeneratorCalculator.h"
#include "GameLogic/Modules/Generators/GeneratorsFixture.h"
#include "log/Log.h"

namespace GeneratorsTests {
namespace {

using Balance::GeneratorType;
using Flags = PlayerState::Generators::GeneratorStatus;

class GeneratorTest : public ::testing::Test {
protected:
    // Declared before the module so that it is destroyed after it; members go in reverse order,
    // and the module is built from this world.
    GeneratorWorld world;
    std::unique_ptr<GeneratorsModule> module;

    // Rows have to be in the world before this call, and the id must belong to one of them, since
    // the lookup is dereferenced unchecked. The module is kept in the fixture so that the returned
    // reference stays usable for the rest of the test; a second call would replace it.
    Generator& Build(const char* id) {
        module = world.Build();
        return *module->GetGenerator(ItemId(id));
    }
};

TEST_F(GeneratorTest, PerSecondPayoutRoundsToNearestAfterACountChangeAndDownAfterAStatsChange) {
    // A count of 3 at 5 each gives 15 per cycle, and 15 over 4 seconds is 3.75 per second.
    world.Add(Row("press", "gold", 5, 4, GeneratorType::Manual), 3);
    auto& press = Build("press");
    EXPECT_EQ(Text(press.ProductionAmount().Value().Qty()), "15");
    EXPECT_EQ(Text(press.ProductionPerSecond().Value().Qty()), "4");  // Round(3.75)

    world.Patch("press", ProductionStats{.PayoutMultiplier = BigDouble(2)});
    EXPECT_EQ(Text(press.ProductionAmount().Value().Qty()), "30");
    EXPECT_EQ(Text(press.ProductionPerSecond().Value().Qty()), "7");  // Floor(7.5)
    EXPECT_EQ(press.ProductionPerSecond().Value().Resource(), ItemId("gold"));

    // Adding zero leaves the count at 3 but still goes through the count-change path, so the same
    // 7.5 is now rounded to nearest instead of down.
    world.resources->AddAmount(ItemId("press"), BigDouble::Zero);
    EXPECT_EQ(Text(press.ProductionPerSecond().Value().Qty()), "8");  // Round(7.5)

    // The patch under its own name works alongside the earlier one: the payout stays doubled at 30
    // while the cycle halves from 4 to 2 seconds, giving an exact 15.
    world.Patch("press", ProductionStats{.SpeedModifier = BigDouble(2)}, "speed");  // 2 s cycles
    EXPECT_EQ(press.ProducingTime().Value(), TimeStamp(2));
    EXPECT_EQ(Text(press.ProductionPerSecond().Value().Qty()), "15");
}

TEST_F(GeneratorTest, StartGenerationIsIgnoredForLockedAutomatedAndFastGenerators) {
    world.Add(Row("locked", "gold", 1, 4, GeneratorType::Manual), 1, Flags::Visible).Unlock = WatchCondition("key");
    world.Add(Row("auto", "gold", 1, 4, GeneratorType::Automatic));
    world.Add(Row("fast", "gold", 1, 0.25, GeneratorType::Manual));
    module = world.Build();
    // The clock is moved off zero so that a wrongly accepted start would write 10 and differ from
    // the time noted before the call.
    world.clock->Set(10);
    for (const char* id : {"locked", "auto", "fast"}) {
        auto& generator = *module->GetGenerator(ItemId(id));
        // The automated generator already runs a cycle of its own, so the test compares start
        // times instead of expecting none.
        const auto before = generator.Status().StartTime().Value();
        generator.StartGeneration();
        EXPECT_EQ(generator.Status().StartTime().Value(), before) << id;
        EXPECT_FALSE(generator.IsProduction().Value()) << id;
    }
}

TEST_F(GeneratorTest, ManualCyclePaysOnceAtItsEndAndWaitsForTheNextStart) {
    world.Add(Row("press", "gold", 5, 4, GeneratorType::Manual), 3);
    auto& press = Build("press");
    world.clock->Set(100);
    press.StartGeneration();
    EXPECT_TRUE(press.IsProduction().Value());
    EXPECT_EQ(world.Record("press").StartTime, TimeStamp(100));
    EXPECT_EQ(world.Record("press").EndTime, TimeStamp(104));

    world.clock->Set(103);
    press.Update();
    EXPECT_DOUBLE_EQ(press.Progress().Value(), 0.75);
    EXPECT_EQ(press.LeftTime().Value(), TimeStamp(1));
    EXPECT_TRUE(world.messages.empty());

    world.random->Push({0.5f});
    // The end time itself counts as finished: a cycle from 100 to 104 pays in a frame at exactly
    // 104.
    world.clock->Set(104);
    press.Update();
    EXPECT_EQ(Text(world.Held("gold")), "15");
    ASSERT_EQ(world.messages.size(), 1u);
    EXPECT_EQ(world.messages[0].Amount.Resource(), ItemId("gold"));
    EXPECT_EQ(Text(world.messages[0].Amount.Qty()), "15");
    EXPECT_FALSE(world.messages[0].IsCrit);
    EXPECT_TRUE(world.messages[0].IsProduction);
    EXPECT_FALSE(press.IsProduction().Value());
    // Paying a manual cycle also clears its start time, and that keeps the later frame at 200 from
    // paying again.
    EXPECT_FALSE(world.Record("press").StartTime.has_value());
    EXPECT_EQ(press.Progress().Value(), 0.0);
    EXPECT_EQ(press.LeftTime().Value(), TimeStamp::Zero());

    world.clock->Set(200);
    press.Update();  // nothing runs until the player starts again
    EXPECT_EQ(world.messages.size(), 1u);
}

TEST_F(GeneratorTest, CritNeedsAChanceStrictlyAboveTheDraw) {
    // The chance is in percent and the draw is a fraction, so 25 is compared with 0.25. That pair
    // is equal and gives no crit, just as a chance of 0 loses to a draw of 0. A chance of 150 wins
    // even against 1.0, which it would not if it were capped at 100 before the strict comparison.
    struct Case {
        double chance;
        float draw;
        bool crit;
    };
    for (const Case& c : {Case{25, 0.2f, true}, Case{25, 0.25f, false}, Case{25, 0.9f, false}, Case{0, 0.0f, false},
                          Case{150, 1.0f, true}}) {
        // Each case gets a fresh world, so its gold and messages start empty and the expected
        // totals need no running sum.
        GeneratorWorld local;
        local.Add(Row("press", "gold", 10, 1, GeneratorType::Manual, c.chance, 3));
        auto built = local.Build();
        auto& press = *built->GetGenerator(ItemId("press"));
        press.StartGeneration();
        local.random->Push({c.draw});
        local.clock->Set(1);
        press.Update();
        ASSERT_EQ(local.messages.size(), 1u);
        EXPECT_EQ(local.messages[0].IsCrit, c.crit) << c.chance << " vs " << c.draw;
        EXPECT_EQ(Text(local.Held("gold")), c.crit ? "30" : "10") << c.chance << " vs " << c.draw;
    }
}

TEST_F(GeneratorTest, AutomatedFramePaysEveryWholeCycleWithItsOwnRollAndCarriesTheRest) {
    world.Add(Row("mine", "gold", 10, 2, GeneratorType::Automatic, 50, 4), 2);
    auto& mine = Build("mine");
    EXPECT_EQ(world.Record("mine").StartTime, TimeStamp(0));  // started by itself
    EXPECT_EQ(world.Record("mine").EndTime, TimeStamp(2));

    // One draw per whole cycle, used in order: 0.1 is below the 50 percent chance and turns 20
    // into 80, 0.9 is not and leaves the second payout at 20.
    world.random->Push({0.1f, 0.9f});
    world.clock->Set(5);  // 2.5 cycles
    mine.Update();
    ASSERT_EQ(world.messages.size(), 2u);
    EXPECT_TRUE(world.messages[0].IsCrit);
    EXPECT_EQ(Text(world.messages[0].Amount.Qty()), "80");
    EXPECT_FALSE(world.messages[1].IsCrit);
    EXPECT_EQ(Text(world.messages[1].Amount.Qty()), "20");
    EXPECT_EQ(Text(world.Held("gold")), "100");
    // Two cycles of 2 seconds fit into 5, and the remaining second is kept by setting the start to
    // 4 instead of to the current time.
    EXPECT_EQ(world.Record("mine").StartTime, TimeStamp(4));  // half a cycle ago
    EXPECT_EQ(world.Record("mine").EndTime, TimeStamp(6));
    EXPECT_DOUBLE_EQ(mine.Progress().Value(), 0.5);
}

TEST_F(GeneratorTest, FastGeneratorCreditsThePerSecondPayoutOncePerWholeSecond) {
    world.Add(Row("drill", "gold", 1, 0.2), 2);  // 10 per second
    auto& drill = Build("drill");
    EXPECT_TRUE(drill.IsFast().Value());
    EXPECT_EQ(Text(drill.ProductionPerSecond().Value().Qty()), "10");

    // Four cycles of 0.2 seconds have passed by now, but a fast generator pays by the second, so
    // nothing is due yet.
    world.clock->Set(0.8);
    drill.Update();
    EXPECT_TRUE(world.messages.empty());

    // Two whole seconds lie between 0 and 2.3, so two draws are needed, one per second and not one
    // per cycle.
    world.random->Push({0.5f, 0.5f});
    world.clock->Set(2.3);
    drill.Update();
    ASSERT_EQ(world.messages.size(), 2u);
    EXPECT_EQ(Text(world.messages[1].Amount.Qty()), "10");
    EXPECT_EQ(Text(world.Held("gold")), "20");
    EXPECT_EQ(world.Record("drill").StartTime, TimeStamp(2));  // 0.3 s kept
}

TEST_F(GeneratorTest, LongFrameRollsABoundedNumberOfCyclesAndPaysTheRestAtTheExpectedCrit) {
    // The expected factor is 1 + 0.10 * (3 - 1) = 1.2, the average payout of a cycle when one in
    // ten pays triple.
    world.Add(Row("mine", "gold", 1, 1, GeneratorType::Automatic, 10, 3));  // expected factor 1.2
    auto& mine = Build("mine");
    world.random->SetFallback(0.9f);  // no crit
    world.clock->Set(5000);
    mine.Update();
    // Capping the rolls bounds the work and the messages of a frame after a long absence. The
    // totals put the cap at 1000: those cycles pay 1 each, the other 4000 pay 4000 * 1.2 = 4800 in
    // one last message, and together that is 5800.
    EXPECT_EQ(world.random->Draws(), Generator::MaxRolledCyclesPerFrame);
    ASSERT_EQ(world.messages.size(), Generator::MaxRolledCyclesPerFrame + 1);
    EXPECT_EQ(Text(world.messages.back().Amount.Qty()), "4800");
    EXPECT_FALSE(world.messages.back().IsCrit);
    EXPECT_EQ(Text(world.Held("gold")), "5800");
    EXPECT_EQ(world.Record("mine").StartTime, TimeStamp(5000));
}

TEST_F(GeneratorTest, CycleTimeOfZeroIsTheFastestCycle) {
    world.Add(Row("broken", "gold", 1, 0));
    auto& broken = Build("broken");
    // The lower bound keeps the per-second payout from dividing by zero; a payout of 1 then comes
    // to 4 per second.
    EXPECT_EQ(broken.ProducingTime().Value(), Generator::MinProductionTime);
    EXPECT_TRUE(broken.IsFast().Value());
    EXPECT_EQ(Text(broken.ProductionPerSecond().Value().Qty()), "4");
}

TEST_F(GeneratorTest, LockedGeneratorLosesItsCycleEveryFrameAndKeepsItsLastProgress) {
    auto& row = world.Add(Row("mine", "gold", 1, 4));
    row.Unlock = WatchCondition("key");
    // With this set, Reset clears the status flags and evaluates the conditions again; without it
    // a generator keeps its unlock even when the condition has turned false.
    row.IncludeInAll = true;
    world.conditions->Switch("key", true);
    auto& mine = Build("mine");
    world.clock->Set(1);
    mine.Update();
    EXPECT_DOUBLE_EQ(mine.Progress().Value(), 0.25);

    world.conditions->Switch("key", false);
    mine.Reset();  // clears the flags; the unlock condition no longer holds
    EXPECT_FALSE(mine.Status().IsUnlocked().Value());
    EXPECT_TRUE(mine.Status().IsVisible().Value());  // an empty Visible list holds at once
    world.clock->Set(2);
    // A frame on a locked generator drops the start time but does not recompute the progress,
    // which stays at the 1 / 4 reached before the lock.
    mine.Update();
    EXPECT_FALSE(world.Record("mine").StartTime.has_value());
    EXPECT_DOUBLE_EQ(mine.Progress().Value(), 0.25);

    world.conditions->Switch("key", true);  // unlocking an automated generator starts a cycle at once
    EXPECT_TRUE(mine.Status().IsUnlocked().Value());
    // The new cycle starts at the current time, so nothing of the cycle lost to the lock is
    // credited.
    EXPECT_EQ(world.Record("mine").StartTime, TimeStamp(2));
    EXPECT_EQ(world.Record("mine").Status, Flags::Visible | Flags::Unlocked);
}

TEST_F(GeneratorTest, AManualCycleEndedByAResetOrALockNoLongerShowsAsRunning) {
    auto& row = world.Add(Row("press", "gold", 5, 4, GeneratorType::Manual), 1);
    row.Unlock = WatchCondition("key");
    row.IncludeInAll = true;
    world.conditions->Switch("key", true);
    auto& press = Build("press");

    press.StartGeneration();
    press.Reset();  // the rank-up reset; the unlock condition still holds
    EXPECT_FALSE(world.Record("press").StartTime.has_value());
    // The running flag has to fall together with the start time; otherwise the generator would
    // look busy with no cycle behind it.
    EXPECT_FALSE(press.IsProduction().Value());
    press.StartGeneration();  // the player can start again, and the cycle pays
    world.random->Push({0.5f});
    world.clock->Set(4);
    press.Update();
    // Only the second cycle pays. The one cut off by the reset leaves no amount behind.
    EXPECT_EQ(Text(world.Held("gold")), "5");

    press.StartGeneration();
    world.conditions->Switch("key", false);
    press.Reset();  // now locked: the next frame drops the cycle
    press.Update();
    EXPECT_FALSE(press.IsProduction().Value());
}

TEST_F(GeneratorTest, SavedManualCycleGoesOnAfterARestartAndATapDoesNotRestartIt) {
    world.Add(Row("press", "gold", 5, 4, GeneratorType::Manual));
    // The saved times must be in the record before Build, which takes up the cycle from there and
    // reports it as running.
    world.Record("press").StartTime = TimeStamp(10);
    world.Record("press").EndTime = TimeStamp(14);
    auto& press = Build("press");
    EXPECT_TRUE(press.IsProduction().Value());

    world.clock->Set(12);
    press.StartGeneration();  // the tap a screen offers when it shows the generator idle
    // A restart would have written 12 and 16 and cost the player the 2 seconds already waited.
    EXPECT_EQ(world.Record("press").StartTime, TimeStamp(10));
    EXPECT_EQ(world.Record("press").EndTime, TimeStamp(14));

    world.random->Push({0.5f});
    world.clock->Set(14);
    press.Update();
    EXPECT_EQ(Text(world.Held("gold")), "5");
    EXPECT_FALSE(press.IsProduction().Value());
}

TEST_F(GeneratorTest, ASpeedOfZeroOrBelowStopsTheClockAndTheCycleGoesOnWhereItStood) {
    // NaN is tested with zero and the negative speed because it fails every ordered comparison, so
    // a plain check for "at or below zero" would let it through.
    for (const BigDouble& speed : {BigDouble::Zero, BigDouble(-1), BigDouble::NaN}) {
        SCOPED_TRACE(Text(speed));
        GeneratorWorld local;
        // Each generator pays a different resource, so a payout can be traced to the one that made
        // it.
        local.Add(Row("mine", "gold", 1, 4));
        local.Add(Row("press", "copper", 1, 4, GeneratorType::Manual));
        local.Add(Row("idle", "cash", 1, 4, GeneratorType::Manual));
        auto built = local.Build();
        local.random->SetFallback(0.99f);
        // These are plain pointers into the built module and are valid only while it lives. Their
        // order matches the ids in the loop, and the indexes below rely on it.
        std::vector<Generator*> all;
        for (const char* id : {"mine", "press", "idle"}) all.push_back(built->GetGenerator(ItemId(id)).get());
        auto& mine = *all[0];
        auto& press = *all[1];
        auto& idle = *all[2];
        const auto frame = [&](double now) {
            local.clock->Set(now);
            for (Generator* generator : all) generator->Update();
        };
        // Using the same patch name each time replaces the previous speed, so setting One later
        // brings back normal speed.
        const auto setSpeed = [&](const BigDouble& value) {
            for (const char* id : {"mine", "press", "idle"}) local.Patch(id, ProductionStats{.SpeedModifier = value}, "speed");
        };

        press.StartGeneration();  // both cycles run from 0 to 4
        frame(1);
        setSpeed(speed);
        EXPECT_FALSE(press.IsProduction().Value());
        EXPECT_FALSE(mine.IsFast().Value());
        EXPECT_EQ(Text(mine.ProductionPerSecond().Value().Qty()), "0");
        EXPECT_EQ(Text(mine.PayoutPerSecond()), "0");
        idle.StartGeneration();  // no cycle starts either
        // The reset drops the mine's running cycle, and with the clock stopped no new one can take
        // its place, unlike the press, which keeps its cycle.
        mine.Reset();            // nor after a reset
        frame(50);
        EXPECT_TRUE(local.messages.empty());
        EXPECT_FALSE(local.Record("idle").StartTime.has_value());
        EXPECT_FALSE(local.Record("mine").StartTime.has_value());
        // While stopped, each frame moves the start along with the clock: at 50 the 1 second
        // already done puts the start at 49.
        EXPECT_EQ(local.Record("press").StartTime, TimeStamp(49));  // still a quarter through
        EXPECT_DOUBLE_EQ(press.Progress().Value(), 0.25);
        EXPECT_EQ(press.LeftTime().Value(), TimeStamp(3));

        // No frame runs between 50 and 60, so the speed change itself has to account for that gap.
        // With 1 second done and 3 left, the cycle ends at 63.
        local.clock->Set(60);
        setSpeed(BigDouble::One);
        EXPECT_TRUE(press.IsProduction().Value());
        EXPECT_EQ(local.Record("press").EndTime, TimeStamp(63));  // held until the speed came back
        // The mine has had no cycle since its reset and begins one in this frame, not at the
        // moment the speed came back.
        frame(62);
        EXPECT_TRUE(local.messages.empty());
        frame(63);
        EXPECT_EQ(Text(local.Held("copper")), "1");
        EXPECT_EQ(local.Record("mine").EndTime, TimeStamp(66));  // the mine's new cycle started at 62
    }
}

TEST_F(GeneratorTest, StatusFollowsConditionsAndWritesTheRecord) {
    // Starting without any flags shows that a missing unlock condition and an empty visibility
    // list both count as met at build time.
    world.Add(Row("free", "gold", 1, 4), 1, Flags{});  // no unlock condition, nothing for visibility
    auto& hidden = world.Add(Row("hidden", "gold", 1, 4), 1, Flags{});
    hidden.Visible = {WatchCondition("seen")};
    hidden.Unlock = WatchCondition("key");
    module = world.Build();
    auto& free = *module->GetGenerator(ItemId("free"));
    auto& other = *module->GetGenerator(ItemId("hidden"));
    EXPECT_TRUE(free.Status().IsUnlocked().Value());
    EXPECT_TRUE(free.Status().IsVisible().Value());
    EXPECT_EQ(world.Record("free").Status, Flags::Visible | Flags::Unlocked);
    EXPECT_FALSE(other.Status().IsUnlocked().Value());
    EXPECT_EQ(other.Status().UnlockResource(), ItemId("key"));
    EXPECT_FALSE(free.Status().UnlockResource().has_value());

    // No frame is run here: a condition that turns true reaches the record directly. The key stays
    // off, so only the visible flag is added.
    world.conditions->Switch("seen", true);
    EXPECT_EQ(world.Record("hidden").Status, Flags::Visible);
    world.conditions->Switch("seen", false);  // flags are only ever added
    EXPECT_EQ(world.Record("hidden").Status, Flags::Visible);
}

TEST_F(GeneratorTest, ResetKeepsTheFlagsOfAGeneratorOutsideIncludeInAllAndReleasesOldConditions) {
    auto& row = world.Add(Row("press", "gold", 1, 4, GeneratorType::Manual), 1, Flags{});
    row.Unlock = WatchCondition("key");
    auto& press = Build("press");
    world.conditions->Switch("key", true);
    press.StartGeneration();
    // Counted before the reset, so the comparison below fails if the reset adds new conditions
    // without letting go of the old ones.
    const std::size_t live = world.conditions->Live();

    world.conditions->Switch("key", false);
    press.Reset();
    // The key is off again, yet the unlock survives, because this row leaves IncludeInAll unset
    // and its flags are not cleared.
    EXPECT_TRUE(press.Status().IsUnlocked().Value());
    EXPECT_FALSE(world.Record("press").StartTime.has_value());  // a manual generator waits
    EXPECT_EQ(world.conditions->Live(), live);                  // the replaced ones are disposed
}

TEST_F(GeneratorTest, CostIsReducedExceptInThePrimaryResource) {
    auto& row = world.Add(Row("press", "gold", 1, 4));
    row.Cost = {ItemQuantity(ItemId("gold"), BigDouble(10)), ItemQuantity(ItemId("copper"), BigDouble(10))};
    auto& press = Build("press");
    world.Patch("press", ProductionStats{.CostReduction = BigDouble(3)});
    ASSERT_EQ(press.Cost().size(), 2u);
    EXPECT_EQ(Text(press.Cost()[0]->Value().Qty()), "10");
    // 10 / 3 is 3.33, rounded up to 4, while the gold cost above is not divided at all.
    EXPECT_EQ(Text(press.Cost()[1]->Value().Qty()), "4");
}

TEST_F(GeneratorTest, NaNPayoutIsLoggedAndPaysOne) {
    world.Add(Row("odd", "gold", 1, 1, GeneratorType::Manual));
    // The payout is overwritten in the stored row, and this must happen before Build reads it.
    world.rows.back().Generate = ItemQuantity(ItemId("gold"), BigDouble::NaN);
    auto& odd = Build("odd");
    // The capture starts after the build, so the lines it holds come from starting and paying the
    // cycle.
    Platform::ScopedLogCapture log;
    odd.StartGeneration();
    world.random->Push({0.5f});
    world.clock->Set(1);
    odd.Update();
    EXPECT_EQ(Text(world.Held("gold")), "1");
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines().back().Text.find("odd result is NaN!"), std::string::npos);
}

TEST_F(GeneratorTest, SkipTimeMovesOnlyAnAutomatedRunningCycle) {
    world.Add(Row("mine", "gold", 1, 4));
    world.Add(Row("press", "gold", 1, 4, GeneratorType::Manual));
    module = world.Build();
    module->GetGenerator(ItemId("press"))->StartGeneration();
    // Both cycles run from 0 to 4 at this point. Skipping 3 seconds shifts the start and end of
    // the automated one together, so its length stays 4, and leaves the manual one where it was.
    for (const char* id : {"mine", "press"}) module->GetGenerator(ItemId(id))->SkipTime(TimeStamp(3));
    EXPECT_EQ(world.Record("mine").StartTime, TimeStamp(3));
    EXPECT_EQ(world.Record("mine").EndTime, TimeStamp(7));
    EXPECT_EQ(world.Record("press").StartTime, TimeStamp(0));
}

TEST(GeneratorCalculatorTest, ExpectedCritMultiplierHoldsTheChanceToAHundredPercent) {
    struct Case {
        double chance, power;
        const char* expected;
    };
    // The factor is 1 + chance * (power - 1). A chance of 250 is held to 100 percent and gives the
    // full power of 3, not 6, and a power of 1 gives 1 whatever the chance.
    for (const Case& c : {Case{10, 3, "1.2"}, Case{0, 5, "1"}, Case{250, 3, "3"}, Case{50, 1, "1"}}) {
        GeneratorWorld world;
        world.Add(Row("mine", "gold", 1, 1, GeneratorType::Automatic, c.chance, c.power));
        auto module = world.Build();
        GameLogic::Modules::Generators::GeneratorCalculator calculator(world.stats, world.random);
        EXPECT_EQ(Text(calculator.ExpectedCritMultiplier(ItemId("mine"))), c.expected) << c.chance;
    }
}

}  // namespace
}  // namespace GeneratorsTests
