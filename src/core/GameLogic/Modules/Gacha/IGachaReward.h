#pragma once

#include <vector>

#include "GameLogic/Modules/Rewards/IRewardApplier.h"
#include "TypedEntities/ItemId.h"
#include "TypedEntities/ItemQuantity.h"

namespace GameLogic::Modules::Gacha {

// The contents of one opened chest.
class IGachaReward {
public:
    virtual ~IGachaReward() = default;

    // The chest as the player sees it (a scripted chest gives the chest it is shown as).
    virtual const TypedEntities::ItemId& Id() const = 0;
    virtual const std::vector<Balance::ItemQuantity>& Items() const = 0;
    // Applies the items as resources, without announcing them (the chest is announced as a whole).
    virtual void Take(Rewards::IRewardApplier& rewardApplier) const = 0;
};

}  // namespace GameLogic::Modules::Gacha
