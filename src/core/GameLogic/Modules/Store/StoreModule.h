#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "GameLogic/Modules/Rewards/IRewardApplier.h"
#include "GameLogic/Modules/Store/IResearcherGenerator.h"
#include "GameLogic/Modules/Store/IStoreModule.h"
#include "GameLogic/Modules/Store/ShopResearcherCategory.h"
#include "GameLogic/Modules/Store/ShopStaticCategory.h"
#include "GameLogic/Modules/Store/ShopTimeWrapCategory.h"
#include "PlayerState/Statistic/StatState.h"

namespace GameLogic::Modules::Store {

// The shop's catalogue over the balance's store records, built once per world: one item per record
// (a time-skip pack for Experiment records, a static item for every other), grouped by type into the
// gem, soft-currency, chest and time-skip categories, in balance order; bundles, free-chest and
// researcher records belong to no category but are sold by id (the offers). The card-shop deals form
// the researcher category, following the deal generator.
//
// Applying an item grants its rewards through the reward applier, each announced, then adds the
// record's inner price to StatState::TotalSpent (whatever the price was paid with); a reward that
// fails stops there and adds nothing. Static items' bought marks last only as long as the world.
class StoreModule final : public IStoreModule {
public:
    // Absent records are an empty store. Two records with one InternalId are an ArgumentError "An
    // item with the same key has already been added. Key: {id}"; other empty arguments an
    // ArgumentNullError.
    StoreModule(std::shared_ptr<const std::vector<Balance::Store::StoreData>> storeData,
                std::shared_ptr<Rewards::IRewardApplier> rewardApplier,
                std::shared_ptr<IResearcherGenerator> researcherGenerator,
                std::shared_ptr<PlayerState::Statistic::StatState> statState);
    StoreModule(const StoreModule&) = delete;
    StoreModule& operator=(const StoreModule&) = delete;

    const std::shared_ptr<ShopStaticCategory>& StaticCrystalCategory() const override { return _crystalCategory; }
    const std::shared_ptr<ShopStaticCategory>& StaticManaCategory() const override { return _manaCategory; }
    const std::shared_ptr<Store::ShopTimeWrapCategory>& ShopTimeWrapCategory() const override {
        return _timeWrapCategory;
    }
    const std::shared_ptr<ShopStaticCategory>& StaticGachaCategory() const override { return _gachaCategory; }
    const std::shared_ptr<Store::ShopResearcherCategory>& ShopResearcherCategory() const override {
        return _researcherCategory;
    }
    std::shared_ptr<IShopOfferCategory> ShopOfferCategory() const override { return nullptr; }
    const std::optional<std::shared_ptr<IStoreItem>>& BattlePassItem() const override { return _battlePassItem; }
    std::shared_ptr<IStoreItem> GetStoreItem(const TypedEntities::StoreItemId& id) const override;
    std::vector<std::shared_ptr<IStoreItem>> GetStoresItem(Balance::Store::StoreItemType type) const override;
    void ApplyReward(const IStoreItem& item) override;
    void ApplyReward(const TypedEntities::StoreItemId& id) override;

private:
    void Apply(std::span<const Balance::Rewards::RewardData> rewards, int innerPrice);

    std::optional<std::shared_ptr<IStoreItem>> _battlePassItem;
    // Every record's item, in balance order: what the lookups search.
    std::vector<std::shared_ptr<IStoreItem>> _items;
    std::shared_ptr<ShopStaticCategory> _crystalCategory;
    std::shared_ptr<ShopStaticCategory> _manaCategory;
    std::shared_ptr<Store::ShopTimeWrapCategory> _timeWrapCategory;
    std::shared_ptr<ShopStaticCategory> _gachaCategory;
    std::shared_ptr<Store::ShopResearcherCategory> _researcherCategory;
    std::shared_ptr<Rewards::IRewardApplier> _rewardApplier;
    std::shared_ptr<PlayerState::Statistic::StatState> _statState;
    std::map<TypedEntities::StoreItemId, Balance::Store::StoreData> _itemsCache;
};

}  // namespace GameLogic::Modules::Store
