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
struct CardToScienceConversionData {
    std::map<::Balance::Rarity, BigDouble> Rates;
};

}  // namespace Balance::Store
