#pragma once

#include <memory>

#include "GameLogic/Modules/BattlePass/IBattlePassMission.h"
#include "rx/IReadOnlyReactiveCollection.h"

namespace GameLogic::Modules::BattlePass {

// The battle pass's mission slots, in slot order.
class IBattlePassMissionsModule {
public:
    virtual ~IBattlePassMissionsModule() = default;
    virtual const Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<IBattlePassMission>>& Missions() const = 0;
};

}  // namespace GameLogic::Modules::BattlePass
