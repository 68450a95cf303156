#pragma once

// Researchers (shown to the player as managers) and their level costs per rarity.

#include "Balance/BalanceTypes.h"

namespace Balance {

// The member names are also the RewardId of ResearcherByRarity rewards.
enum class Rarity : int {
    CommonCard = 0,
    RareCard = 1,
    EpicCard = 2,
    LegendaryCard = 3,
    EventCard = 4,
    LteCommonCard = 5,
    LteRareCard = 6,
};

// Which statistic a researcher's buff raises.
enum class ResearcherModeType : int {
    TradePayoutMultiplier = 0,
    GenManagerAndSpeedMult = 1,
    GeneratorPayoutMultiplier = 2,
    GeneratorCritChance = 3,
    GeneratorCostReduction = 4,
    GeneratorCritPowerMult = 5,
    GachaCardsPayoutMultiplier = 6,
    GachaSciencePayoutMultiplier = 7,
    GachaResourcePayoutMultiplier = 8,
    PrimaryCurrencyOfflineBoost = 9,
};

enum class ResearcherOutputType : int {
    Constant = 0,
};

struct ResearcherData {
    ItemId Id;  // also the resource that counts its cards
    std::string Name;
    std::string Description;
    std::vector<ItemId> ModDataValues;  // the items its buff modifies
    ResearcherModeType ModType = ResearcherModeType::TradePayoutMultiplier;
    std::vector<ItemId> TargetIds;  // generators or industries it acts on
    // Buff at level L: ExpoMultiplier * ExpoGrowth^L + BasePower + CurveModifier * L + UpgradePower * L^2.
    BigDouble ExpoMultiplier;
    BigDouble ExpoGrowth;
    BigDouble UpgradePower;
    BigDouble CurveModifier;
    BigDouble BasePower;
    ::Balance::Rarity Rarity = Rarity::CommonCard;
    Level PlayerRankUnlock;
    ResearcherOutputType ResearchOutputType = ResearcherOutputType::Constant;
    BigDouble ResearchOutputRate;
};

// The level-up costs of one rarity, indexed by level - 1; a level at or past the end of
// Quantity is the highest.
struct ResearcherRankData {
    ::Balance::Rarity Rarity = Rarity::CommonCard;
    std::vector<BigDouble> Quantity;
    std::vector<BigDouble> SoftCurrency;
};

}  // namespace Balance
