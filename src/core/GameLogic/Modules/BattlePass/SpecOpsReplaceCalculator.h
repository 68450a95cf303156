#pragma once

#include <memory>

#include "Balance/BattlePassData.h"
#include "Balance/MiscData.h"
#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Modules/BattlePass/IBattlePassStatus.h"
#include "GameLogic/Modules/BattlePass/ISpecOpsReplaceCalculator.h"

namespace GameLogic::Modules::BattlePass {

// A premium player replaces a mission for free once per local day (IBattlePassStatus::NextFreeReplace
// says from when); every other replace costs ReplaceSpecOpsCost hard currency.
class SpecOpsReplaceCalculator final : public ISpecOpsReplaceCalculator {
public:
    // Empty arguments are an ArgumentNullError.
    SpecOpsReplaceCalculator(const std::shared_ptr<const Balance::SpecOpsSystemData>& systemConfig,
                             const std::shared_ptr<const Balance::MiscData>& misc,
                             std::shared_ptr<IBattlePassStatus> status,
                             std::shared_ptr<Common::ITimeProvider> timeProvider);

    std::optional<Balance::ItemQuantity> GetReplaceCost() const override;

private:
    Balance::ItemQuantity _defaultPrice;
    std::shared_ptr<IBattlePassStatus> _status;
    std::shared_ptr<Common::ITimeProvider> _timeProvider;
};

}  // namespace GameLogic::Modules::BattlePass
