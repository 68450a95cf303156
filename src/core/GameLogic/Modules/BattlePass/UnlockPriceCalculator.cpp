/*
 * Turns the time left on a locked slot into a hard-currency price, with the currency and factor
 * copied from the balance at construction.
 */
#include "GameLogic/Modules/BattlePass/UnlockPriceCalculator.h"

#include "errors/NotNull.h"

namespace GameLogic::Modules::BattlePass {

using Platform::NotNull;
using Scripts::Utils::MathUtils::BigDouble;

UnlockPriceCalculator::UnlockPriceCalculator(const std::shared_ptr<const Balance::MiscData>& misc,
                                             const std::shared_ptr<const Balance::SpecOpsSystemData>& systemConfig)
    : _currencyId(NotNull(misc, "misc")->HardCurrencyId),
      _factor(NotNull(systemConfig, "systemConfig")->SpecOpsNowCostMultiplier) {}

Balance::ItemQuantity UnlockPriceCalculator::GetUnlockPrice(TypedEntities::TimeStamp timeLeft) const {
    // Rounding comes after the multiplication: 30.2 seconds at a factor of 0.5 make 15.1, so the
    // price is 16.
    return Balance::ItemQuantity(_currencyId, BigDouble::Ceiling(BigDouble(timeLeft.Value()) * _factor));
}

}  // namespace GameLogic::Modules::BattlePass
