#pragma once

#include "Balance/AirDrop/CaravanData.h"
#include "GameLogic/Modules/Caravan/ICaravan.h"
#include "TypedEntities/ItemId.h"
#include "TypedEntities/ItemQuantity.h"

namespace GameLogic::Modules::Caravan {

// The item an air drop of a reward type pays.
class ICaravanConverter {
public:
    virtual ~ICaravanConverter() = default;
    virtual TypedEntities::ItemId Convert(Balance::AirDrop::CaravanRewardType type) = 0;
};

// The reward of an air-drop kind at the current rank.
class ICaravanRewardCalculator {
public:
    virtual ~ICaravanRewardCalculator() = default;
    virtual Balance::ItemQuantity Calculate(const ICaravan& caravan) = 0;
};

}  // namespace GameLogic::Modules::Caravan
