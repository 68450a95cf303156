#pragma once

#include "GameLogic/Modules/BattlePass/IBattlePassMission.h"
#include "TypedEntities/ItemQuantity.h"

namespace GameLogic::Modules::BattlePass {

// Prices of a mission slot counted in whole seconds and whole days.
class IBattlePassMissionCalculator {
public:
    virtual ~IBattlePassMissionCalculator() = default;
    virtual bool CanReplaceForFree() const = 0;
    virtual Balance::ItemQuantity GetUnlockPrice(const IBattlePassMission& mission) const = 0;
    virtual Balance::ItemQuantity GetReplacePrice(const IBattlePassMission& mission) const = 0;
};

}  // namespace GameLogic::Modules::BattlePass
