/*
 * Checks what it costs to unlock a mission slot early or to replace its mission, given the time
 * left and whether a free replace is open. The calculator is built beside the module and shares
 * its status module and clock. It therefore answers for the current moment at once, while the
 * price a slot shows is brought up to date by Missions().Update().
 */
#include "GameLogic/Modules/BattlePass/BattlePassMissionsCalculator.h"

#include <gtest/gtest.h>

#include <memory>

#include "BattlePassFixture.h"
#include "errors/Error.h"

namespace {

using namespace BattlePassTests;
using GameLogic::Modules::BattlePass::BattlePassMissionsCalculator;

// Two slots an hour apart; unlocking costs 0.1 hard per second, a replace 20.
struct BattlePassMissionsCalculatorTest : ::testing::Test, BattlePassWorld {
    BattlePassMissionsCalculatorTest() {
        system.NormalSpecOpsSlots = 2;
        system.SpecOpsUnlockTime = TimeStamp(3600.0);
        system.SpecOpsNowCostMultiplier = BigDouble(0.1);
        Balance::SpecOpsData mission;
        mission.Id = TypedEntities::BattlePassMissionId(1);
        mission.RankMax = Level(10);
        // One template and one reward, both reaching up to rank 10, are enough to fill the two
        // slots at rank 3.
        missionTemplates = {mission};
        Balance::SpecOpsRewardSizeData reward;
        reward.Id = TypedEntities::BattlePassRewardId(1);
        reward.RankMax = Level(10);
        missionRewards = {reward};
        Running();
        // Must follow Running(), which sets an end only one day away. The half day matters to the
        // replace test, which compares whole days.
        state->EndTime = TimeStamp(1000 + 3.5 * Day);
        Make();
        calculator = std::make_unique<BattlePassMissionsCalculator>(
            std::make_shared<const Balance::MiscData>(misc), std::make_shared<const Balance::SpecOpsSystemData>(system),
            module->StatusModule(), clock);
    }

    static Balance::ItemQuantity Hard(double amount) { return Balance::ItemQuantity(ItemId("hard"), BigDouble(amount)); }
    const GameLogic::Modules::BattlePass::IBattlePassMission& Slot(std::size_t i) const {
        return *Missions().Missions().At(i);
    }

    std::unique_ptr<BattlePassMissionsCalculator> calculator;
};

TEST_F(BattlePassMissionsCalculatorTest, AnUnlockCostsTheWholeSecondsLeftAndNothingOnceDue) {
    EXPECT_EQ(calculator->GetUnlockPrice(Slot(0)), Hard(0));
    // Slot 1 opens an hour after the start: 3600 s × 0.1 = 360. Slot 0 is open from the start and
    // costs nothing.
    EXPECT_EQ(calculator->GetUnlockPrice(Slot(1)), Hard(360));
    clock->Advance(3600 - 100.2);
    // 100.2 s left: the slot's own price rounds 10.02 up to 11, the whole seconds give 10
    Missions().Update();
    EXPECT_EQ(Slot(1).UnlockPrice().Value(), Hard(11));
    EXPECT_EQ(calculator->GetUnlockPrice(Slot(1)), Hard(10));
    clock->Advance(100.2);
    // No module update is needed first, since the calculator reads the clock itself.
    EXPECT_EQ(calculator->GetUnlockPrice(Slot(1)), Hard(0));
}

TEST_F(BattlePassMissionsCalculatorTest, APremiumReplaceIsFreeWhileTheNextFreeOneIsADayCloserToTheSeasonsEnd) {
    EXPECT_FALSE(calculator->CanReplaceForFree());
    // Without premium the full price applies.
    EXPECT_EQ(calculator->GetReplacePrice(Slot(0)), Hard(20));

    Status().ActivatePremium();  // no free replace used yet
    EXPECT_TRUE(calculator->CanReplaceForFree());
    EXPECT_EQ(calculator->GetReplacePrice(Slot(0)), Hard(0));

    // the local clock reads 12:00: the next free replace is 12 h away, 3 whole days before the end
    // as now is
    Status().UpdateFreeReplaceTime();
    EXPECT_FALSE(calculator->CanReplaceForFree());
    EXPECT_EQ(calculator->GetReplacePrice(Slot(0)), Hard(20));
    // 84 h less 13 h leaves 71 h, which is 2 whole days, while the replace time, 72 h before the
    // end, counts as 3.
    clock->Advance(13 * 3600);  // now 2 whole days before the end
    EXPECT_TRUE(calculator->CanReplaceForFree());

    // The other arguments are valid, so the null balance alone causes the error.
    EXPECT_THROW(BattlePassMissionsCalculator(nullptr, std::make_shared<const Balance::SpecOpsSystemData>(system),
                                              module->StatusModule(), clock),
                 Platform::ArgumentNullError);
}

}  // namespace
