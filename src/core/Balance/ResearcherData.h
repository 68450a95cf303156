/*
 * Defines the researcher records, the enums they use and the lists that tie them to JSON. A
 * ResearcherData says what its buff changes, on which targets and by which curve; its Rarity then
 * links it to the ResearcherRankData that holds the level-up costs, so researchers of one rarity
 * share one cost curve. The records hold data only: the rules between their fields are enforced by
 * CheckResearchers, and the card shop's deals use the same Rarity values.
 */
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
    // CheckCardShop demands a price for the four rarities above, but not for this one or the two
    // below.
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
    // The one mode for which CheckResearchers refuses a repeated item in ModDataValues, because
    // each item maps to one bonus.
    GachaResourcePayoutMultiplier = 8,
    // Can be named in a table, but CheckResearchers refuses a researcher that has it, as it gives
    // no buff.
    PrimaryCurrencyOfflineBoost = 9,
};

enum class ResearcherOutputType : int {
    Constant = 0,
};

// Fields left unset keep the defaults below, so a record without a ModType is a
// TradePayoutMultiplier researcher and passes the mode check.
struct ResearcherData {
    ItemId Id;  // also the resource that counts its cards
    std::string Name;
    std::string Description;
    std::vector<ItemId> ModDataValues;  // the items its buff modifies
    ResearcherModeType ModType = ResearcherModeType::TradePayoutMultiplier;
    std::vector<ItemId> TargetIds;  // generators or industries it acts on
    // Buff at level L: ExpoMultiplier * ExpoGrowth^L + BasePower + CurveModifier * L + UpgradePower * L^2.
    BigDouble ExpoMultiplier;
    // For example, with ExpoMultiplier 2, ExpoGrowth 1.5, BasePower 3, CurveModifier 1 and
    // UpgradePower 0.5, level 2 gives 2 * 2.25 + 3 + 1 * 2 + 0.5 * 4 = 11.5. A growth of 1 makes
    // the first term the same at every level.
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
    // The length of this list sets the highest level: with 3 entries, levels 1 to 3 read indexes 0
    // to 2, and level 4 has no further cost, so it is the highest. An empty list makes level 1 the
    // highest.
    std::vector<BigDouble> Quantity;
    // Must be as long as Quantity, since one level reads the same index in both; CheckResearchers
    // refuses a record where the lengths differ.
    std::vector<BigDouble> SoftCurrency;
};

}  // namespace Balance

// These strings also serve as the RewardId of ResearcherByRarity rewards, so renaming one affects
// reward records as well as the tables that store a Rarity.
template <>
struct Platform::Json::EnumNames<Balance::Rarity> {
    static constexpr EnumName<Balance::Rarity> List[] = {
        {Balance::Rarity::CommonCard, "CommonCard"},
        {Balance::Rarity::RareCard, "RareCard"},
        {Balance::Rarity::EpicCard, "EpicCard"},
        {Balance::Rarity::LegendaryCard, "LegendaryCard"},
        {Balance::Rarity::EventCard, "EventCard"},
        {Balance::Rarity::LteCommonCard, "LteCommonCard"},
        {Balance::Rarity::LteRareCard, "LteRareCard"},
    };
};

template <>
struct Platform::Json::EnumNames<Balance::ResearcherModeType> {
    // All ten modes are listed, including the one without a buff, so that a record naming it can
    // reach CheckResearchers and get the message written for it.
    static constexpr EnumName<Balance::ResearcherModeType> List[] = {
        {Balance::ResearcherModeType::TradePayoutMultiplier, "TradePayoutMultiplier"},
        {Balance::ResearcherModeType::GenManagerAndSpeedMult, "GenManagerAndSpeedMult"},
        {Balance::ResearcherModeType::GeneratorPayoutMultiplier, "GeneratorPayoutMultiplier"},
        {Balance::ResearcherModeType::GeneratorCritChance, "GeneratorCritChance"},
        {Balance::ResearcherModeType::GeneratorCostReduction, "GeneratorCostReduction"},
        {Balance::ResearcherModeType::GeneratorCritPowerMult, "GeneratorCritPowerMult"},
        {Balance::ResearcherModeType::GachaCardsPayoutMultiplier, "GachaCardsPayoutMultiplier"},
        {Balance::ResearcherModeType::GachaSciencePayoutMultiplier, "GachaSciencePayoutMultiplier"},
        {Balance::ResearcherModeType::GachaResourcePayoutMultiplier, "GachaResourcePayoutMultiplier"},
        {Balance::ResearcherModeType::PrimaryCurrencyOfflineBoost, "PrimaryCurrencyOfflineBoost"},
    };
};

template <>
struct Platform::Json::EnumNames<Balance::ResearcherOutputType> {
    static constexpr EnumName<Balance::ResearcherOutputType> List[] = {
        {Balance::ResearcherOutputType::Constant, "Constant"},
    };
};

template <>
struct Platform::Json::Fields<Balance::ResearcherData> {
    // Each string is the JSON key of the member beside it. A new member of ResearcherData needs
    // its own entry here to take part in reading.
    static constexpr auto List = std::make_tuple(
        Field("Id", &Balance::ResearcherData::Id),
        Field("Name", &Balance::ResearcherData::Name),
        Field("Description", &Balance::ResearcherData::Description),
        Field("ModDataValues", &Balance::ResearcherData::ModDataValues),
        Field("ModType", &Balance::ResearcherData::ModType),
        Field("TargetIds", &Balance::ResearcherData::TargetIds),
        Field("ExpoMultiplier", &Balance::ResearcherData::ExpoMultiplier),
        Field("ExpoGrowth", &Balance::ResearcherData::ExpoGrowth),
        Field("UpgradePower", &Balance::ResearcherData::UpgradePower),
        Field("CurveModifier", &Balance::ResearcherData::CurveModifier),
        Field("BasePower", &Balance::ResearcherData::BasePower),
        Field("Rarity", &Balance::ResearcherData::Rarity),
        Field("PlayerRankUnlock", &Balance::ResearcherData::PlayerRankUnlock),
        Field("ResearchOutputType", &Balance::ResearcherData::ResearchOutputType),
        Field("ResearchOutputRate", &Balance::ResearcherData::ResearchOutputRate));
};

template <>
struct Platform::Json::Fields<Balance::ResearcherRankData> {
    static constexpr auto List = std::make_tuple(
        Field("Rarity", &Balance::ResearcherRankData::Rarity),
        Field("Quantity", &Balance::ResearcherRankData::Quantity),
        Field("SoftCurrency", &Balance::ResearcherRankData::SoftCurrency));
};
