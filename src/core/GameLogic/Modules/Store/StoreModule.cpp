/*
 * Turns the store records into one shared list of items and hands the categories pointers into it,
 * so a category, a lookup by id and a lookup by type all give the same object. A copy of each
 * record is kept by id as well, and granting by id reads that copy instead of the item. Both ways
 * of granting meet in Apply, which pays the rewards and then counts the spending.
 */
#include "GameLogic/Modules/Store/StoreModule.h"

#include <algorithm>
#include <utility>

#include "GameLogic/Modules/Store/StaticStoreItem.h"
#include "GameLogic/Modules/Store/TimeWrapStoreItem.h"
#include "errors/Error.h"
#include "errors/NotNull.h"

namespace GameLogic::Modules::Store {

using Balance::Store::StoreData;
using Balance::Store::StoreItemType;

namespace {

// The items of the records of one type, in order, as the category's item interface.
template <typename Item>
std::vector<std::shared_ptr<Item>> OfType(const std::vector<std::shared_ptr<IStoreItem>>& items, StoreItemType type) {
    // The cast gives an empty pointer for an item that lacks the interface, so Item must fit the
    // class the constructor picks for the type: ITimeWrapStoreItem for Experiment,
    // IStaticStoreItem for the rest.
    std::vector<std::shared_ptr<Item>> found;
    for (const auto& item : items)
        if (item->ItemType() == type) found.push_back(std::dynamic_pointer_cast<Item>(item));
    return found;
}

}  // namespace

StoreModule::StoreModule(std::shared_ptr<const std::vector<StoreData>> storeData,
                         std::shared_ptr<Rewards::IRewardApplier> rewardApplier,
                         std::shared_ptr<IResearcherGenerator> researcherGenerator,
                         std::shared_ptr<PlayerState::Statistic::StatState> statState)
    : _rewardApplier(Platform::NotNull(std::move(rewardApplier), "rewardApplier")),
      _statState(Platform::NotNull(std::move(statState), "statState")) {
    // A named local rather than a temporary, because records may refer to it for the whole loop.
    const std::vector<StoreData> none;
    const std::vector<StoreData>& records = storeData ? *storeData : none;
    for (const StoreData& record : records) {
        // emplace leaves an existing entry alone and reports false, so the insertion doubles as
        // the duplicate check.
        if (!_itemsCache.emplace(record.InternalId, record).second) {
            throw Platform::ArgumentError("An item with the same key has already been added. Key: " +
                                          record.InternalId.ToString());
        }
        if (record.ItemClass == StoreItemType::Experiment)
            _items.push_back(std::make_shared<TimeWrapStoreItem>(record));
        else
            _items.push_back(std::make_shared<StaticStoreItem>(record));
    }

    _researcherCategory =
        std::make_shared<Store::ShopResearcherCategory>(Platform::NotNull(std::move(researcherGenerator), "researcherGenerator"));
    // The categories copy their pointers at construction and do not watch _items, so they can be
    // built only after the loop has filled it.
    _gachaCategory = std::make_shared<ShopStaticCategory>(OfType<IStaticStoreItem>(_items, StoreItemType::Gacha));
    _crystalCategory =
        std::make_shared<ShopStaticCategory>(OfType<IStaticStoreItem>(_items, StoreItemType::VirtualCurrencyHard));
    _manaCategory =
        std::make_shared<ShopStaticCategory>(OfType<IStaticStoreItem>(_items, StoreItemType::VirtualCurrencySoft));
    _timeWrapCategory =
        std::make_shared<Store::ShopTimeWrapCategory>(OfType<ITimeWrapStoreItem>(_items, StoreItemType::Experiment));

    const auto battlePass = std::find_if(_items.begin(), _items.end(),
                                         [](const auto& item) { return item->ItemType() == StoreItemType::BattlePass; });
    // The first battle pass in balance order wins; with none, the optional stays without a value.
    if (battlePass != _items.end()) _battlePassItem = *battlePass;
}

// An unknown id gives an empty pointer here, while ApplyReward with the same id throws.
std::shared_ptr<IStoreItem> StoreModule::GetStoreItem(const TypedEntities::StoreItemId& id) const {
    const auto found =
        std::find_if(_items.begin(), _items.end(), [&id](const auto& item) { return item->InternalId() == id; });
    return found == _items.end() ? nullptr : *found;
}

std::vector<std::shared_ptr<IStoreItem>> StoreModule::GetStoresItem(StoreItemType type) const {
    return OfType<IStoreItem>(_items, type);
}

void StoreModule::ApplyReward(const IStoreItem& item) { Apply(item.Rewards(), item.InnerPrice()); }

// Works on the id alone, so no item object is needed and no bought mark is touched here.
void StoreModule::ApplyReward(const TypedEntities::StoreItemId& id) {
    const auto found = _itemsCache.find(id);
    if (found == _itemsCache.end()) throw Platform::KeyNotFoundError("Bat store item id " + id.ToString());
    Apply(found->second.Rewards, found->second.InnerPrice);
}

void StoreModule::Apply(std::span<const Balance::Rewards::RewardData> rewards, int innerPrice) {
    _rewardApplier->ApplyReward(rewards, true);
    _statState->TotalSpent += innerPrice;
}

}  // namespace GameLogic::Modules::Store
