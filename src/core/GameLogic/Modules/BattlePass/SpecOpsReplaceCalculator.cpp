/*
 * Decides whether replacing a mission is free or costs a fixed price, reading premium and the
 * free-replace time afresh at each call.
 */
#include "GameLogic/Modules/BattlePass/SpecOpsReplaceCalculator.h"

#include <utility>

#include "errors/NotNull.h"

namespace GameLogic::Modules::BattlePass {

using Platform::NotNull;

SpecOpsReplaceCalculator::SpecOpsReplaceCalculator(const std::shared_ptr<const Balance::SpecOpsSystemData>& systemConfig,
                                                   const std::shared_ptr<const Balance::MiscData>& misc,
                                                   std::shared_ptr<IBattlePassStatus> status,
                                                   std::shared_ptr<Common::ITimeProvider> timeProvider)
    : _defaultPrice(NotNull(misc, "misc")->HardCurrencyId, NotNull(systemConfig, "systemConfig")->ReplaceSpecOpsCost),
      _status(NotNull(std::move(status), "status")),
      _timeProvider(NotNull(std::move(timeProvider), "timeProvider")) {}

std::optional<Balance::ItemQuantity> SpecOpsReplaceCalculator::GetReplaceCost() const {
    const auto& next = _status->NextFreeReplace().Value();
    // A premium player with no recorded time replaces for free. The comparison is strict: with a
    // recorded time of 1000, a clock at 1000 still pays and a clock at 1001 does not.
    if (_status->IsPremium().Value() && (!next || *next < _timeProvider->WorldTime())) return std::nullopt;
    return _defaultPrice;
}

}  // namespace GameLogic::Modules::BattlePass
