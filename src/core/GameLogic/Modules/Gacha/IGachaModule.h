#pragma once

#include <memory>
#include <vector>

#include "GameLogic/Modules/Gacha/GachaRewardEstimation.h"
#include "GameLogic/Modules/Gacha/IGachaReward.h"
#include "TypedEntities/ItemId.h"

namespace GameLogic::Modules::Gacha {

// Chests: what one holds when opened, and the previews the screens show. A chest id without a loot
// table is a KeyNotFoundError "Gacha {id} without loot table!" for all but GetMimicId.
class IGachaModule {
public:
    virtual ~IGachaModule() = default;

    // The contents of one chest, rolled now (a scripted chest gives its script).
    virtual std::shared_ptr<IGachaReward> GetReward(const TypedEntities::ItemId& gachaId) = 0;
    // The card preview: whole cards and chances per rarity.
    virtual std::vector<GachaRewardEstimation> EstimateCards(const TypedEntities::ItemId& gachaId) = 0;
    // The rough preview of every reward.
    virtual std::vector<GachaRewardEstimation> EstimateRewardsRough(const TypedEntities::ItemId& gachaId) = 0;
    // The chest a scripted chest is shown as; any other id unchanged.
    virtual TypedEntities::ItemId GetMimicId(const TypedEntities::ItemId& gachaId) const = 0;
};

}  // namespace GameLogic::Modules::Gacha
