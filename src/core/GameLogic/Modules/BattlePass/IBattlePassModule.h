/*
 * Gives access to the parts of the battle pass through one object and declares no operation of its
 * own; changes to the pass are made on the returned parts.
 */
#pragma once

#include "GameLogic/Modules/BattlePass/IBattlePassDailyGifts.h"
#include "GameLogic/Modules/BattlePass/IBattlePassMissionsModule.h"
#include "GameLogic/Modules/BattlePass/IBattlePassRewardsModule.h"
#include "GameLogic/Modules/BattlePass/IBattlePassStatus.h"
#include "GameLogic/Modules/BattlePass/ISpecOpsReplaceCalculator.h"

namespace GameLogic::Modules::BattlePass {

// The battle pass of the main world and its parts.
class IBattlePassModule {
public:
    virtual ~IBattlePassModule() = default;
    // Returned by reference, as are the parts below: the caller gains no ownership.
    virtual IBattlePassStatus& Status() const = 0;
    virtual IBattlePassDailyGifts& DailyGifts() const = 0;
    virtual IBattlePassRewardsModule& Rewards() const = 0;
    virtual IBattlePassMissionsModule& Missions() const = 0;
    virtual ISpecOpsReplaceCalculator& ReplaceMissionCalculator() const = 0;
};

}  // namespace GameLogic::Modules::BattlePass
