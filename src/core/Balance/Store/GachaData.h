/*
 * Holds the chest tables as plain records that refer to chests and researchers by ItemId, not by
 * pointer. A loot table describes a chest by amounts and weights, while a script record lists
 * exact contents for the chest it names. For the free chest, FreeGachaData sets the pace and the
 * limit, and GachaFreeCycleData sets which chest comes next. None of these references is checked
 * here, so an id with no matching record goes unnoticed at this level.
 */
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

// Most fields are optional so that a value left out stays distinct from a stored zero; code that
// reads one must test it first, as dereferencing an empty std::optional is undefined.
struct GachaLootTableData {
    ItemId Id;
    std::optional<int> SortingOrder;
    std::optional<BigDouble> CommonCardWeight;  // the number of cards, before the card multiplier
    std::optional<BigDouble> RareCardWeight;    // expected shares of cards of each rarity
    std::optional<BigDouble> EpicCardWeight;
    std::optional<BigDouble> LegendaryCardWeight;
    std::optional<BigDouble> LteRareCardWeight;
    // This and the three ranges below are each two separate optionals, so code that uses a range
    // has to allow for a Min without its Max, or the reverse.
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
    // Not optional: once a record is read, a Type left out cannot be told from a written Normal.
    GachaLootType Type = GachaLootType::Normal;
    std::optional<BigDouble> PremiumSoftCurrencyWeightModifier;
};

// Declared before GachaScriptData, which holds a list of these. Value is a BigDouble, so the type
// itself does not limit a count to whole numbers.
struct GachaCardData {
    ItemId Id;  // a researcher
    BigDouble Value;  // its number of cards
};

// The fixed contents of a scripted chest.
struct GachaScriptData {
    // The chest these contents belong to; it is separate from MimicGachaId, so a chest can give
    // one thing and look like another.
    ItemId GachaId;
    ItemId MimicGachaId;  // the chest it is shown as
    BigDouble SoftCurrency;
    BigDouble HardCurrency;
    // Points and Trophy may be absent, unlike the two currencies above, which are present in every
    // record even when nothing was set.
    std::optional<BigDouble> Points;
    std::optional<BigDouble> Trophy;
    // A list, despite the singular name: one entry per researcher given, and an empty list gives
    // no cards.
    std::vector<GachaCardData> Card;
};

// CardSplit is a plain number that starts at 0, while the limits per rarity can be absent. There
// is no field for legendary cards.
struct GachaStackSplitData {
    int CardSplit = 0;
    std::optional<int> CommonCardSplit;
    std::optional<int> RareCardSplit;
    std::optional<int> EpicCardSplit;
};

struct FreeGachaData {
    TimeStamp TimeBetweenGachas;  // from taking one until the next is added
    // Starts at 0, so a record that leaves it out does not provide for any stacked chests.
    int MaxStackCount = 0;
};

// Only the table's first record is used.
struct GachaFreeCycleData {
    // A vector keeps both order and repeats, so in {A, B, A} chest A holds two of the three
    // places.
    std::vector<ItemId> Cycle;  // chest ids in order
    ItemId ScriptId;            // the scripted chest of the tutorial's first free chest
};

// Unlike the cycle above, this is a map: it has one list per chest id and is walked in the order
// of the ids, whatever order the data gives them in. The order inside each list of numbers is
// kept.
struct GachaHardCurrencyFreeCycle {
    std::map<ItemId, std::vector<int>> Cycle;
};

}  // namespace Balance::Store

template <>
struct Platform::Json::EnumNames<Balance::Store::GachaLootType> {
    static constexpr EnumName<Balance::Store::GachaLootType> List[] = {
        {Balance::Store::GachaLootType::Normal, "Normal"},
        {Balance::Store::GachaLootType::Premium, "Premium"},
        {Balance::Store::GachaLootType::Fixed, "Fixed"},
        {Balance::Store::GachaLootType::Scripted, "Scripted"},
        {Balance::Store::GachaLootType::Epic, "Epic"},
    };
};

template <>
struct Platform::Json::Fields<Balance::Store::GachaLootTableData> {
    // Each string is a JSON key and must match the table's data exactly; the C++ member can be
    // renamed without touching the data as long as its string stays the same.
    static constexpr auto List = std::make_tuple(
        Field("Id", &Balance::Store::GachaLootTableData::Id),
        Field("SortingOrder", &Balance::Store::GachaLootTableData::SortingOrder),
        Field("CommonCardWeight", &Balance::Store::GachaLootTableData::CommonCardWeight),
        Field("RareCardWeight", &Balance::Store::GachaLootTableData::RareCardWeight),
        Field("EpicCardWeight", &Balance::Store::GachaLootTableData::EpicCardWeight),
        Field("LegendaryCardWeight", &Balance::Store::GachaLootTableData::LegendaryCardWeight),
        Field("LteRareCardWeight", &Balance::Store::GachaLootTableData::LteRareCardWeight),
        Field("SoftCurrencyMin", &Balance::Store::GachaLootTableData::SoftCurrencyMin),
        Field("SoftCurrencyMax", &Balance::Store::GachaLootTableData::SoftCurrencyMax),
        Field("PointsMin", &Balance::Store::GachaLootTableData::PointsMin),
        Field("PointsMax", &Balance::Store::GachaLootTableData::PointsMax),
        Field("TrophyMin", &Balance::Store::GachaLootTableData::TrophyMin),
        Field("TrophyMax", &Balance::Store::GachaLootTableData::TrophyMax),
        Field("HardCurrencyMin", &Balance::Store::GachaLootTableData::HardCurrencyMin),
        Field("HardCurrencyMax", &Balance::Store::GachaLootTableData::HardCurrencyMax),
        Field("ChanceMultiplier", &Balance::Store::GachaLootTableData::ChanceMultiplier),
        Field("WeightDivider", &Balance::Store::GachaLootTableData::WeightDivider),
        Field("Type", &Balance::Store::GachaLootTableData::Type),
        Field("PremiumSoftCurrencyWeightModifier", &Balance::Store::GachaLootTableData::PremiumSoftCurrencyWeightModifier));
};

template <>
struct Platform::Json::Fields<Balance::Store::GachaCardData> {
    static constexpr auto List = std::make_tuple(
        Field("Id", &Balance::Store::GachaCardData::Id),
        Field("Value", &Balance::Store::GachaCardData::Value));
};

template <>
struct Platform::Json::Fields<Balance::Store::GachaScriptData> {
    // The key for the list of cards is "Card", and each element is read through the GachaCardData
    // list above.
    static constexpr auto List = std::make_tuple(
        Field("GachaId", &Balance::Store::GachaScriptData::GachaId),
        Field("MimicGachaId", &Balance::Store::GachaScriptData::MimicGachaId),
        Field("SoftCurrency", &Balance::Store::GachaScriptData::SoftCurrency),
        Field("HardCurrency", &Balance::Store::GachaScriptData::HardCurrency),
        Field("Points", &Balance::Store::GachaScriptData::Points),
        Field("Trophy", &Balance::Store::GachaScriptData::Trophy),
        Field("Card", &Balance::Store::GachaScriptData::Card));
};

template <>
struct Platform::Json::Fields<Balance::Store::GachaStackSplitData> {
    static constexpr auto List = std::make_tuple(
        Field("CardSplit", &Balance::Store::GachaStackSplitData::CardSplit),
        Field("CommonCardSplit", &Balance::Store::GachaStackSplitData::CommonCardSplit),
        Field("RareCardSplit", &Balance::Store::GachaStackSplitData::RareCardSplit),
        Field("EpicCardSplit", &Balance::Store::GachaStackSplitData::EpicCardSplit));
};

template <>
struct Platform::Json::Fields<Balance::Store::FreeGachaData> {
    // Both values belong together: the first paces how chests are added, the second caps how many
    // can wait.
    static constexpr auto List = std::make_tuple(
        Field("TimeBetweenGachas", &Balance::Store::FreeGachaData::TimeBetweenGachas),
        Field("MaxStackCount", &Balance::Store::FreeGachaData::MaxStackCount));
};

template <>
struct Platform::Json::Fields<Balance::Store::GachaFreeCycleData> {
    static constexpr auto List = std::make_tuple(
        Field("Cycle", &Balance::Store::GachaFreeCycleData::Cycle),
        Field("ScriptId", &Balance::Store::GachaFreeCycleData::ScriptId));
};

template <>
struct Platform::Json::Fields<Balance::Store::GachaHardCurrencyFreeCycle> {
    // The record has a single key, so its JSON is an object wrapping the map and not the bare map.
    static constexpr auto List = std::make_tuple(
        Field("Cycle", &Balance::Store::GachaHardCurrencyFreeCycle::Cycle));
};
