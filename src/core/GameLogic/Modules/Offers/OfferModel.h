#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "Balance/Rewards/RewardData.h"
#include "TypedEntities/Price.h"
#include "TypedEntities/StoreItemId.h"
#include "time/DateTime.h"

namespace GameLogic::Modules::Offers {

// What the offer screens read of one live offer.
class IOfferModel {
public:
    virtual ~IOfferModel() = default;
    virtual const TypedEntities::StoreItemId& Id() const = 0;
    virtual const std::vector<Balance::Rewards::RewardData>& Rewards() const = 0;
    virtual const TypedEntities::Price& Price() const = 0;
    virtual bool ShowTakeover() const = 0;
    virtual const std::optional<int>& ProfitValue() const = 0;
    // Local date and time at which it ends; absent for a permanent offer.
    virtual const std::optional<Platform::DateTime>& EndTime() const = 0;
};

// One live offer: its store item's price and rewards, as they were when it was shown.
class OfferModel final : public IOfferModel {
public:
    OfferModel(TypedEntities::StoreItemId id, TypedEntities::Price price, std::vector<Balance::Rewards::RewardData> rewards,
               std::optional<int> profitValue, std::optional<Platform::DateTime> endTime, bool showTakeover)
        : _id(std::move(id)),
          _price(std::move(price)),
          _profitValue(profitValue),
          _showTakeover(showTakeover),
          _endTime(endTime),
          _rewards(std::move(rewards)) {}

    const TypedEntities::StoreItemId& Id() const override { return _id; }
    const TypedEntities::Price& Price() const override { return _price; }
    const std::optional<int>& ProfitValue() const override { return _profitValue; }
    bool ShowTakeover() const override { return _showTakeover; }
    const std::optional<Platform::DateTime>& EndTime() const override { return _endTime; }
    const std::vector<Balance::Rewards::RewardData>& Rewards() const override { return _rewards; }

private:
    TypedEntities::StoreItemId _id;
    TypedEntities::Price _price;
    std::optional<int> _profitValue;
    bool _showTakeover;
    std::optional<Platform::DateTime> _endTime;
    std::vector<Balance::Rewards::RewardData> _rewards;
};

}  // namespace GameLogic::Modules::Offers
