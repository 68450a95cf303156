#pragma once

#include <utility>
#include <vector>

#include "GameLogic/Modules/Gacha/IGachaReward.h"

namespace GameLogic::Modules::Gacha {

// A chest's rolled or scripted contents. Nothing marks it taken: each Take applies the items again.
class GachaReward final : public IGachaReward {
public:
    GachaReward(TypedEntities::ItemId id, std::vector<Balance::ItemQuantity> items)
        : _id(std::move(id)), _items(std::move(items)) {}

    const TypedEntities::ItemId& Id() const override { return _id; }
    const std::vector<Balance::ItemQuantity>& Items() const override { return _items; }
    void Take(Rewards::IRewardApplier& rewardApplier) const override { rewardApplier.ApplyReward(_items, false); }

private:
    TypedEntities::ItemId _id;
    std::vector<Balance::ItemQuantity> _items;
};

}  // namespace GameLogic::Modules::Gacha
