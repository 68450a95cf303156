/*
 * Prices a slot's two paid actions at the moment of the call: no price is cached, so the time left
 * and the premium status are read afresh. The free-replace test decides the replace price, which
 * is the same for every slot. A zero price still carries the hard currency's id.
 */
#include "GameLogic/Modules/BattlePass/BattlePassMissionsCalculator.h"

#include <utility>

#include "errors/NotNull.h"

namespace GameLogic::Modules::BattlePass {

using Platform::NotNull;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::TimeStamp;

// The null check on systemConfig sits in the initializer of _unlockFactor; the plain read for
// _replaceCost relies on that field being declared later.
BattlePassMissionsCalculator::BattlePassMissionsCalculator(
    const std::shared_ptr<const Balance::MiscData>& misc,
    const std::shared_ptr<const Balance::SpecOpsSystemData>& systemConfig, std::shared_ptr<IBattlePassStatus> status,
    std::shared_ptr<Common::ITimeProvider> timeProvider)
    : _currencyId(NotNull(misc, "misc")->HardCurrencyId),
      _unlockFactor(NotNull(systemConfig, "systemConfig")->SpecOpsNowCostMultiplier),
      _replaceCost(systemConfig->ReplaceSpecOpsCost),
      _status(NotNull(std::move(status), "status")),
      _timeProvider(NotNull(std::move(timeProvider), "timeProvider")) {}

bool BattlePassMissionsCalculator::CanReplaceForFree() const {
    const auto& end = _status->EndTime().Value();
    if (!_status->IsPremium().Value() || !end) return false;
    // No free replace used yet: the first one is free, as SpecOpsReplaceCalculator has it.
    const auto& nextFree = _status->NextFreeReplace().Value();
    if (!nextFree) return true;
    // With the season's end 20 days after the next free time, this is false at 20 days left and
    // true at 19.
    return (*end - *nextFree).Days() > (*end - _timeProvider->WorldTime()).Days();
}

Balance::ItemQuantity BattlePassMissionsCalculator::GetUnlockPrice(const IBattlePassMission& mission) const {
    const TimeStamp left = mission.UnlockTime() - _timeProvider->WorldTime();
    if (left <= TimeStamp::Zero()) return Balance::ItemQuantity(_currencyId, BigDouble::Zero);
    // Rounds up: 91 seconds at a factor of 0.5 give 45.5, so the price is 46.
    return Balance::ItemQuantity(_currencyId,
                                 BigDouble::Ceiling(BigDouble(static_cast<double>(left.Seconds())) * _unlockFactor));
}

Balance::ItemQuantity BattlePassMissionsCalculator::GetReplacePrice(const IBattlePassMission&) const {
    return Balance::ItemQuantity(_currencyId, CanReplaceForFree() ? BigDouble::Zero : _replaceCost);
}

}  // namespace GameLogic::Modules::BattlePass
