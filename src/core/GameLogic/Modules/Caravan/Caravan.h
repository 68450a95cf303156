/*
 * Joins the fixed balance record of a kind with the reward amount, which is overwritten whenever
 * the kind is put on show. The object is reused from one showing to the next, so a holder of its
 * pointer sees the latest amount. Id, weight and count stay outside ICaravan: CaravanModule needs
 * them for its lookup and its draw.
 */
#pragma once

#include <optional>
#include <utility>

#include "Balance/AirDrop/CaravanData.h"
#include "GameLogic/Modules/Caravan/ICaravan.h"

namespace GameLogic::Modules::Caravan {

// An air-drop kind built from its balance record. CurrentAirDropCount is the record's
// MaxCaravansPerInterval: a kind at 0 is never drawn.
class Caravan final : public ICaravan {
public:
    // Members are initialised in the order of their declaration below. The type and the ad flag
    // are read before data is moved away, and the count is read from _caravanData after it is
    // filled, so the fields can't be reordered freely.
    explicit Caravan(Balance::AirDrop::CaravanData data)
        : _caravanRewardType(data.CaravanRewardType),
          _isAdsReward(data.IsAd),
          _caravanData(std::move(data)),
          _currentAirDropCount(_caravanData.MaxCaravansPerInterval) {}

    int Id() const { return _caravanData.Id; }
    int Weight() const { return _caravanData.Weight; }
    int CurrentAirDropCount() const { return _currentAirDropCount; }

    Balance::AirDrop::CaravanRewardType CaravanRewardType() const override { return _caravanRewardType; }
    TypedEntities::TimeStamp AirDropTimer() const override { return _airDropTimer; }
    bool IsAdsReward() const override { return _isAdsReward; }
    const std::optional<Balance::AirDrop::RewardParams>& RewardParams() const override {
        return _caravanData.RewardCalculation;
    }
    const Balance::ItemQuantity& RewardAmount() const override { return _rewardAmount; }
    void SetRewardAmount(Balance::ItemQuantity amount) override { _rewardAmount = std::move(amount); }

private:
    Balance::AirDrop::CaravanRewardType _caravanRewardType;
    TypedEntities::TimeStamp _airDropTimer;
    bool _isAdsReward;
    Balance::AirDrop::CaravanData _caravanData;
    Balance::ItemQuantity _rewardAmount;
    int _currentAirDropCount;
};

}  // namespace GameLogic::Modules::Caravan
