#pragma once

// Chests: loot tables, scripted contents, card stack splitting and the free chest.

#include "Balance/BalanceTypes.h"

namespace Balance::Store {

enum class GachaLootType : int {
    Normal = 0,
    Premium = 1,
    Fixed = 2,
    Scripted = 3,
    Epic = 4,
};

struct GachaLootTableData {
    ItemId Id;
    std::optional<int> SortingOrder;
    std::optional<BigDouble> CommonCardWeight;  // the number of cards, before the card multiplier
    std::optional<BigDouble> RareCardWeight;    // expected shares of cards of each rarity
    std::optional<BigDouble> EpicCardWeight;
    std::optional<BigDouble> LegendaryCardWeight;
    std::optional<BigDouble> LteRareCardWeight;
    std::optional<BigDouble> SoftCurrencyMin;
    std::optional<BigDouble> SoftCurrencyMax;
    std::optional<BigDouble> PointsMin;
    std::optional<BigDouble> PointsMax;
    std::optional<BigDouble> TrophyMin;
    std::optional<BigDouble> TrophyMax;
    std::optional<BigDouble> HardCurrencyMin;
    std::optional<BigDouble> HardCurrencyMax;
    std::optional<BigDouble> ChanceMultiplier;
    std::optional<BigDouble> WeightDivider;
    GachaLootType Type = GachaLootType::Normal;
    std::optional<BigDouble> PremiumSoftCurrencyWeightModifier;
};

struct GachaCardData {
    ItemId Id;  // a researcher
    BigDouble Value;  // its number of cards
};

// The fixed contents of a scripted chest.
struct GachaScriptData {
    ItemId GachaId;
    ItemId MimicGachaId;  // the chest it is shown as
    BigDouble SoftCurrency;
    BigDouble HardCurrency;
    std::optional<BigDouble> Points;
    std::optional<BigDouble> Trophy;
    std::vector<GachaCardData> Card;
};

struct GachaStackSplitData {
    int CardSplit = 0;
    std::optional<int> CommonCardSplit;
    std::optional<int> RareCardSplit;
    std::optional<int> EpicCardSplit;
};

struct FreeGachaData {
    TimeStamp TimeBetweenGachas;  // from taking one until the next is added
    int MaxStackCount = 0;
};

// Only the table's first record is used.
struct GachaFreeCycleData {
    std::vector<ItemId> Cycle;  // chest ids in order
    ItemId ScriptId;            // the scripted chest of the tutorial's first free chest
};

struct GachaHardCurrencyFreeCycle {
    std::map<ItemId, std::vector<int>> Cycle;
};

}  // namespace Balance::Store
