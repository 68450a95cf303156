#pragma once

#include <memory>

#include "Balance/BattlePassData.h"
#include "Balance/MiscData.h"
#include "GameLogic/Modules/BattlePass/IUnlockPriceCalculator.h"

namespace GameLogic::Modules::BattlePass {

// Hard currency for the seconds left (fractions included) times SpecOpsNowCostMultiplier, rounded up.
class UnlockPriceCalculator final : public IUnlockPriceCalculator {
public:
    // Empty arguments are an ArgumentNullError.
    UnlockPriceCalculator(const std::shared_ptr<const Balance::MiscData>& misc,
                          const std::shared_ptr<const Balance::SpecOpsSystemData>& systemConfig);

    Balance::ItemQuantity GetUnlockPrice(TypedEntities::TimeStamp timeLeft) const override;

private:
    TypedEntities::ItemId _currencyId;
    Scripts::Utils::MathUtils::BigDouble _factor;
};

}  // namespace GameLogic::Modules::BattlePass
