#pragma once

// The card shop's daily deals: prices and stack sizes per rarity, and the chances of each slot.

#include "Balance/BalanceTypes.h"
#include "Balance/ResearcherData.h"

namespace Balance::Store {

// The first record of a rarity is used.
struct CardStoreCostData {
    ::Balance::Rarity Rarity = ::Balance::Rarity::CommonCard;
    BigDouble SoftCurrencyCost;  // price of one card; a deal costs the ceiling of count times this
    BigDouble HardCurrencyCost;
    BigDouble AdWatchStackModifier;
};

// Taken by position: the deal slot's Slot number (from 0) selects the record.
struct CardStoreStackData {
    Level Rank;
    BigDouble CommonCard;
    BigDouble RareCard;
    BigDouble EpicCard;
    BigDouble LegendaryCard;
    BigDouble LteCommonCard;
    BigDouble LteRareCard;
};

// One deal slot. The legendary, epic and rare values are cumulative thresholds of one roll.
struct DailyDealSlotChanceData {
    int Slot = 0;
    BigDouble CommonCard;
    BigDouble RareCard;
    BigDouble EpicCard;
    BigDouble LegendaryCard;
    BigDouble LteCommonCard;
    BigDouble LteRareCard;
    BigDouble HardCurrencyCostChance;
    BigDouble AdWatchChance;
};

// A dictionary from rarity to rate, stored as a JSON object keyed by rarity names or numbers.
struct CardToScienceConversionData : std::map<::Balance::Rarity, BigDouble> {};

}  // namespace Balance::Store

template <>
struct Platform::Json::Fields<Balance::Store::CardStoreCostData> {
    static constexpr auto List = std::make_tuple(
        Field("Rarity", &Balance::Store::CardStoreCostData::Rarity),
        Field("SoftCurrencyCost", &Balance::Store::CardStoreCostData::SoftCurrencyCost),
        Field("HardCurrencyCost", &Balance::Store::CardStoreCostData::HardCurrencyCost),
        Field("AdWatchStackModifier", &Balance::Store::CardStoreCostData::AdWatchStackModifier));
};

template <>
struct Platform::Json::Fields<Balance::Store::CardStoreStackData> {
    static constexpr auto List = std::make_tuple(
        Field("Rank", &Balance::Store::CardStoreStackData::Rank),
        Field("CommonCard", &Balance::Store::CardStoreStackData::CommonCard),
        Field("RareCard", &Balance::Store::CardStoreStackData::RareCard),
        Field("EpicCard", &Balance::Store::CardStoreStackData::EpicCard),
        Field("LegendaryCard", &Balance::Store::CardStoreStackData::LegendaryCard),
        Field("LteCommonCard", &Balance::Store::CardStoreStackData::LteCommonCard),
        Field("LteRareCard", &Balance::Store::CardStoreStackData::LteRareCard));
};

template <>
struct Platform::Json::Fields<Balance::Store::DailyDealSlotChanceData> {
    static constexpr auto List = std::make_tuple(
        Field("Slot", &Balance::Store::DailyDealSlotChanceData::Slot),
        Field("CommonCard", &Balance::Store::DailyDealSlotChanceData::CommonCard),
        Field("RareCard", &Balance::Store::DailyDealSlotChanceData::RareCard),
        Field("EpicCard", &Balance::Store::DailyDealSlotChanceData::EpicCard),
        Field("LegendaryCard", &Balance::Store::DailyDealSlotChanceData::LegendaryCard),
        Field("LteCommonCard", &Balance::Store::DailyDealSlotChanceData::LteCommonCard),
        Field("LteRareCard", &Balance::Store::DailyDealSlotChanceData::LteRareCard),
        Field("HardCurrencyCostChance", &Balance::Store::DailyDealSlotChanceData::HardCurrencyCostChance),
        Field("AdWatchChance", &Balance::Store::DailyDealSlotChanceData::AdWatchChance));
};
