#pragma once

#include <optional>

#include "Balance/AirDrop/CaravanData.h"
#include "TypedEntities/ItemQuantity.h"
#include "TypedEntities/TimeStamp.h"

namespace GameLogic::Modules::Caravan {

// One air-drop kind as the caravan dialog sees it.
class ICaravan {
public:
    virtual ~ICaravan() = default;
    virtual Balance::AirDrop::CaravanRewardType CaravanRewardType() const = 0;
    virtual TypedEntities::TimeStamp AirDropTimer() const = 0;
    virtual bool IsAdsReward() const = 0;
    virtual const std::optional<Balance::AirDrop::RewardParams>& RewardParams() const = 0;
    // The reward computed when the kind was last shown.
    virtual const Balance::ItemQuantity& RewardAmount() const = 0;
    virtual void SetRewardAmount(Balance::ItemQuantity amount) = 0;
};

}  // namespace GameLogic::Modules::Caravan
