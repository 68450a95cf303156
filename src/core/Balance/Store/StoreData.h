#pragma once

// One store item. The saved card-shop deals hold whole store records, so the record is also
// written back to JSON.

#include "Balance/BalanceTypes.h"
#include "Balance/Rewards/RewardData.h"

namespace Balance::Store {

enum class StoreItemType : int {
    VirtualCurrencyHard = 0,
    Experiment = 1,
    VirtualCurrencySoft = 2,
    VirtualCurrencyBundle = 3,
    BattlePass = 4,
    Gacha = 5,
    FreeGacha = 6,
    Researcher = 7,
};

struct StoreData {
    std::string Name;
    StoreItemId InternalId;  // key of the store and of offers
    StoreItemType ItemClass = StoreItemType::VirtualCurrencyHard;
    ::TypedEntities::Price Price;
    int InnerPrice = 0;  // added to the total-spent statistic when the reward is applied
    std::string Currency;
    std::vector<std::string> Tags;
    std::vector<Rewards::RewardData> Rewards;  // applied in order
    std::string CustomData;
    std::string BundleTheme;
    bool IsBought = false;  // initial bought flag of free-chest and researcher items
};

}  // namespace Balance::Store
