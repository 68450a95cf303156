#pragma once

#include <memory>

#include "Balance/MiscData.h"
#include "GameLogic/Modules/Caravan/ICaravanRewardCalculator.h"
#include "GameLogic/Modules/Industries/IIndustryModule.h"

namespace GameLogic::Modules::Caravan {

// Primary, soft and hard currency pay the ids of the misc balance; a core resource is the item of a
// random unlocked industry; any other type an empty id.
class CaravanItemConverter final : public ICaravanConverter {
public:
    CaravanItemConverter(std::shared_ptr<Industries::IIndustryModule> industryModule,
                         std::shared_ptr<const Balance::MiscData> miscData);
    TypedEntities::ItemId Convert(Balance::AirDrop::CaravanRewardType type) override;

private:
    std::shared_ptr<Industries::IIndustryModule> _industryModule;
    std::shared_ptr<const Balance::MiscData> _miscData;
};

}  // namespace GameLogic::Modules::Caravan
