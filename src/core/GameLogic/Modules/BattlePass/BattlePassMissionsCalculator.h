#pragma once

#include <memory>

#include "Balance/BattlePassData.h"
#include "Balance/MiscData.h"
#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Modules/BattlePass/IBattlePassMissionCalculator.h"
#include "GameLogic/Modules/BattlePass/IBattlePassStatus.h"

namespace GameLogic::Modules::BattlePass {

// Slot prices in whole units, in hard currency: unlocking now costs the ceiling of the whole
// seconds left times SpecOpsNowCostMultiplier (0 once due); a premium player replaces for free
// while fewer whole days are left in the season than from the next free replace time to its end
// (and when no free replace was used yet), anyone else pays ReplaceSpecOpsCost. The world container does not bind
// it; the slots price themselves with UnlockPriceCalculator and SpecOpsReplaceCalculator.
class BattlePassMissionsCalculator final : public IBattlePassMissionCalculator {
public:
    // Empty arguments are an ArgumentNullError.
    BattlePassMissionsCalculator(const std::shared_ptr<const Balance::MiscData>& misc,
                                 const std::shared_ptr<const Balance::SpecOpsSystemData>& systemConfig,
                                 std::shared_ptr<IBattlePassStatus> status,
                                 std::shared_ptr<Common::ITimeProvider> timeProvider);

    bool CanReplaceForFree() const override;
    Balance::ItemQuantity GetUnlockPrice(const IBattlePassMission& mission) const override;
    Balance::ItemQuantity GetReplacePrice(const IBattlePassMission& mission) const override;

private:
    TypedEntities::ItemId _currencyId;
    Scripts::Utils::MathUtils::BigDouble _unlockFactor;
    Scripts::Utils::MathUtils::BigDouble _replaceCost;
    std::shared_ptr<IBattlePassStatus> _status;
    std::shared_ptr<Common::ITimeProvider> _timeProvider;
};

}  // namespace GameLogic::Modules::BattlePass
