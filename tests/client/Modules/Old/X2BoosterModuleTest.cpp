/*
 * Runs the X2 booster module against a manual clock that stays at one instant and checks the time
 * it adds, the fill it shows and whether it allows a speed-up. The fixture creates the booster
 * record in a bare world state; a helper writes each case's end time there and builds a new module
 * over it. Expected times are offsets from that same instant, so they compare exactly.
 */
#include "Modules/Old/X2BoosterModule.h"

#include <gtest/gtest.h>

#include "Logic/Game/StateRecords.h"
#include "time/LocalTimeZone.h"
#include "time/ManualClock.h"

namespace Modules::Old {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;

class X2BoosterModuleTest : public testing::Test {
protected:
    X2BoosterModuleTest() { world->X2Booster = std::make_shared<Logic::Game::X2BoosterState>(); }

    X2BoosterModule Module(std::optional<DateTime> end) {
        world->X2Booster->EndTime = end;
        return X2BoosterModule(world, nullptr, nullptr, nullptr);
    }

    std::shared_ptr<Platform::ManualClock> clock =
        std::make_shared<Platform::ManualClock>(DateTime(2024, 3, 4, 12, 0, 0, Platform::DateTimeKind::Utc));
    // Members initialise in declaration order: the clock must stay above the zone and now, which
    // both use it.
    Platform::ScopedLocalTimeZone zone{clock};
    const DateTime now = clock->Now();
    std::shared_ptr<Logic::Game::WorldState> world = std::make_shared<Logic::Game::WorldState>();
};

TEST_F(X2BoosterModuleTest, AddTimeStartsFromNowAddsFourHoursBelowEightAndCutsAtEight) {
    struct Case {
        std::optional<double> hoursLeft;  // none: no end time saved
        double expectedHours;
    };
    // An expired end counts as now, so -3 gives 4 hours and not 1. With 5 left, 5 + 4 = 9 is cut
    // to 8, and 9 left comes down to 8 too.
    const Case cases[] = {{std::nullopt, 4}, {-3, 4}, {2, 6}, {5, 8}, {9, 8}};
    for (const auto& test : cases) {
        auto module = Module(test.hoursLeft ? std::optional(now + TimeSpan::FromHours(*test.hoursLeft)) : std::nullopt);
        module.AddTime();
        const auto expected = now + TimeSpan::FromHours(test.expectedHours);
        EXPECT_EQ(module.EndTime().Value(), expected) << test.hoursLeft.value_or(-99);
        EXPECT_EQ(world->X2Booster->EndTime, expected) << "written back, " << test.hoursLeft.value_or(-99);
    }
}

TEST_F(X2BoosterModuleTest, FillIsAnEighthPerHourLeftAndSpeedupStopsAboveFourFifths) {
    struct Case {
        std::optional<double> hoursLeft;
        float fill;
        bool canSpeedup;
    };
    // The limit itself still allows a speed-up: 6.4 / 8 = 0.8 passes, while 6.5 / 8 = 0.8125 does
    // not.
    const Case cases[] = {{std::nullopt, 0, true}, {-2, 0, true}, {4, 0.5f, true}, {6.4, 0.8f, true}, {6.5, 0.8125f, false}, {8, 1, false}};
    for (const auto& test : cases) {
        auto module = Module(test.hoursLeft ? std::optional(now + TimeSpan::FromHours(*test.hoursLeft)) : std::nullopt);
        module.OnFrameUpdate();
        EXPECT_FLOAT_EQ(module.X2Fill().Value(), test.fill) << test.hoursLeft.value_or(-99);
        EXPECT_EQ(module.CanSpeedup().Value(), test.canSpeedup) << test.hoursLeft.value_or(-99);
    }
}

}  // namespace
}  // namespace Modules::Old
