#pragma once

#include <memory>
#include <vector>

#include "Balance/AirDrop/CaravanData.h"
#include "Balance/MiscData.h"
#include "GameLogic/Modules/Caravan/ICaravanRewardCalculator.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"

namespace GameLogic::Modules::Caravan {

// The reward of an air-drop kind from the first modifier of the current rank (none: zero of the
// item): primary currency and core resources pay their generator's production per second times the
// rank's multiplier, soft and hard currency the rank's fixed amount. A generator that is missing is
// an ArgumentError "generator for <item> not found!", logged first.
class CaravanRewardCalculator final : public ICaravanRewardCalculator {
public:
    CaravanRewardCalculator(std::shared_ptr<ICaravanConverter> caravanConverter,
                            std::shared_ptr<const Balance::MiscData> miscData,
                            std::shared_ptr<Generators::GeneratorsModule> generatorsModule,
                            std::shared_ptr<Rank::IRankModule> rankModule,
                            std::vector<Balance::AirDrop::CaravansModifier> caravansModifiers);
    Balance::ItemQuantity Calculate(const ICaravan& caravan) override;

private:
    Scripts::Utils::MathUtils::BigDouble RewardCount(const ICaravan& caravan, const TypedEntities::ItemId& item) const;

    std::shared_ptr<ICaravanConverter> _caravanConverter;
    std::shared_ptr<Generators::GeneratorsModule> _generatorsModule;
    std::shared_ptr<const Balance::MiscData> _miscData;
    std::vector<Balance::AirDrop::CaravansModifier> _caravansModifiers;
    std::shared_ptr<Rank::IRankModule> _rankModule;
};

}  // namespace GameLogic::Modules::Caravan
