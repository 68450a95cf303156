#include "GameLogic/Modules/OfflineSimulator.h"

#include <gtest/gtest.h>

#include <optional>

#include "GameLogic/Modules/OfflineWorld.h"

namespace {

using OfflineTests::OfflineWorld;
using Platform::DateTime;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
using TypedEntities::TimeStamp;

// The primary generator "mine" is the whole chain of the industry "goldfield": 7 gold/s, 14 while
// boosted. The world clock stands at 1000 s when the world starts.
void BuildGoldfield(OfflineWorld& world, std::optional<double> boostEnd) {
    world.Industry("goldfield", "gold");
    world.Link("mine", "gold", "goldfield", 7, 1);
    if (boostEnd) world.boostState->EndTime = TimeStamp(*boostEnd);
    world.Build();
}

class OfflineSimulatorTest : public ::testing::Test {
protected:
    OfflineWorld world;
};

TEST_F(OfflineSimulatorTest, BoostSplitPaysEachPartAtItsRate) {
    struct Case {
        const char* name;
        std::optional<double> boostEnd;
        double gold;  // chain at 80 % (a hair under, the approximate 1!) plus the primary part in full
        bool boostOver;
    };
    const Case cases[] = {
        {"no boost", std::nullopt, 559 + 700, true},
        // 40 s at 14/s (447 + 560), then 60 s at 7/s (335 + 420).
        {"ends halfway", 1040, 447 + 560 + 335 + 420, true},
        {"ends after the absence", 1500, 1119 + 1400, false},
        {"ends exactly at the end", 1100, 1119 + 1400, false},
        // Ran out before the world stopped: no boosted part, and the clock never goes back.
        {"ended before the world stopped", 900, 559 + 700, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OfflineWorld fresh;
        BuildGoldfield(fresh, c.boostEnd);
        fresh.offline->Simulate(TimeStamp(100));
        EXPECT_EQ(fresh.Held("gold"), c.gold);
        EXPECT_EQ(fresh.time->WorldTime, TimeStamp(1100));
        EXPECT_EQ(!fresh.boostState->EndTime.has_value(), c.boostOver);
        EXPECT_EQ(fresh.boost->ProductionMultiplier().Value().ToDouble(), c.boostOver ? 1.0 : 2.0);
    }
}

TEST_F(OfflineSimulatorTest, MovesEveryRunningCycleAndTheClockByTheAbsence) {
    BuildGoldfield(world, std::nullopt);
    auto& record = world.production.Record("mine");
    ASSERT_EQ(record.StartTime, std::optional(TimeStamp(1000)));
    world.clock->Advance(Platform::TimeSpan::FromSeconds(5));

    world.offline->Simulate(TimeStamp(3600.5));
    EXPECT_EQ(record.StartTime, std::optional(TimeStamp(4600.5)));
    EXPECT_EQ(record.EndTime, std::optional(TimeStamp(4601.5)));
    EXPECT_EQ(world.time->WorldTime, TimeStamp(4600.5));
    EXPECT_EQ(world.time->LastUpdate, world.clock->UtcNow());
}

TEST_F(OfflineSimulatorTest, ANegativeAbsenceCountsAsNone) {
    BuildGoldfield(world, std::nullopt);
    world.offline->Simulate(TimeStamp(-500));
    EXPECT_EQ(world.Held("gold"), 0.0);
    EXPECT_EQ(world.time->WorldTime, TimeStamp(1000));
    EXPECT_EQ(world.production.Record("mine").StartTime, std::optional(TimeStamp(1000)));
    EXPECT_EQ(world.time->LastUpdate, world.clock->UtcNow());
}

TEST_F(OfflineSimulatorTest, SimulateWorldReplaysTheFrames) {
    BuildGoldfield(world, std::nullopt);
    world.offline->SimulateWorld(TimeStamp(1000), TimeStamp(1010));
    // Frames at 1000, 1000.25, ..., 1009.75: nine whole cycles of 7 have ended by 1009.75.
    EXPECT_EQ(world.Held("gold"), 63.0);
    EXPECT_EQ(world.time->WorldTime, TimeStamp(1009.75));
}

}  // namespace
