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

template <>
struct Platform::Json::EnumNames<Balance::Store::StoreItemType> {
    static constexpr EnumName<Balance::Store::StoreItemType> List[] = {
        {Balance::Store::StoreItemType::VirtualCurrencyHard, "VirtualCurrencyHard"},
        {Balance::Store::StoreItemType::Experiment, "Experiment"},
        {Balance::Store::StoreItemType::VirtualCurrencySoft, "VirtualCurrencySoft"},
        {Balance::Store::StoreItemType::VirtualCurrencyBundle, "VirtualCurrencyBundle"},
        {Balance::Store::StoreItemType::BattlePass, "BattlePass"},
        {Balance::Store::StoreItemType::Gacha, "Gacha"},
        {Balance::Store::StoreItemType::FreeGacha, "FreeGacha"},
        {Balance::Store::StoreItemType::Researcher, "Researcher"},
    };
};

template <>
struct Platform::Json::Fields<Balance::Store::StoreData> {
    static constexpr auto List = std::make_tuple(
        Field("Name", &Balance::Store::StoreData::Name),
        Field("InternalId", &Balance::Store::StoreData::InternalId),
        Field("ItemClass", &Balance::Store::StoreData::ItemClass),
        Field("Price", &Balance::Store::StoreData::Price),
        Field("InnerPrice", &Balance::Store::StoreData::InnerPrice),
        Field("Currency", &Balance::Store::StoreData::Currency),
        Field("Tags", &Balance::Store::StoreData::Tags),
        Field("Rewards", &Balance::Store::StoreData::Rewards),
        Field("CustomData", &Balance::Store::StoreData::CustomData),
        Field("BundleTheme", &Balance::Store::StoreData::BundleTheme),
        Field("IsBought", &Balance::Store::StoreData::IsBought));
};
