/*
 * Gathers the tuning tables of one world into a plain struct and pairs each JSON key with the
 * member it fills. Text enters through FromJson, which hands back the filled struct by value,
 * while the Fields specialization at the end supplies the key-to-member list for this top level.
 * The record types inside the tables come from the included headers, which carry their own lists
 * in the same form. The members are public and mutable, so a table altered after loading has been
 * checked only if Validate is called again.
 */
#pragma once

// One world's balance: every tuning table of the world, read from its JSON document.
//
// Each table has a C++ type of its own, so that a world's container can bind every field by its
// type. A table that the document leaves out stays absent (std::nullopt), which differs from a
// table given as an empty array or object.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Balance/AirDrop/CaravanData.h"
#include "Balance/BattlePassData.h"
#include "Balance/MiscData.h"
#include "Balance/Offer/OfferData.h"
#include "Balance/ProductionData.h"
#include "Balance/ProgressionData.h"
#include "Balance/PurchaseData.h"
#include "Balance/ResearcherData.h"
#include "Balance/Segmentation/SegmentData.h"
#include "Balance/Store/CardStoreData.h"
#include "Balance/Store/GachaData.h"
#include "Balance/Store/GiftsData.h"
#include "Balance/Store/StoreData.h"

namespace Balance {

struct GameBalance {
    std::optional<std::vector<AirDrop::CaravanData>> Caravans;
    // A flat list: the segment and the offer type are fields inside each pool, not keys of the
    // table.
    std::optional<std::vector<Offer::OfferData>> OfferPools;
    // The leading :: is needed because the member has the same name as its type. Inside the struct
    // the plain name BoostData would refer to the member, and compilers may reject a name that
    // changes meaning within a class. The same holds for the other members named after their type.
    std::optional<::Balance::BoostData> BoostData;
    std::optional<std::vector<AirDrop::CaravansModifier>> CaravansModifiers;
    std::optional<std::vector<AirDrop::CaravanConfigData>> CaravanConfig;
    std::optional<std::vector<::Balance::Store::CardStoreCostData>> CardStoreCost;
    std::optional<std::vector<::Balance::Store::CardStoreStackData>> CardStoreStackSize;
    // The key and the member say soft currency while the type says science; a document has to use
    // the key, CardToSoftCurrencyConversion.
    std::optional<::Balance::Store::CardToScienceConversionData> CardToSoftCurrencyConversion;
    std::optional<std::vector<::Balance::Store::DailyDealSlotChanceData>> DailyDealSlotChance;
    std::optional<std::vector<::Balance::Store::SpecOpsDailyGifts>> SpecOpsDailyGifts;
    std::optional<::Balance::Store::DailyGiftsConfig> DailyGiftsConfig;
    std::optional<::Balance::Store::FreeGachaData> FreeGachaData;
    std::optional<std::vector<::Balance::Store::GachaFreeCycleData>> GachaFreeCycle;
    std::optional<std::vector<::Balance::Store::GachaHardCurrencyFreeCycle>> GachaHardCurrencyFreeCycle;
    std::optional<std::vector<::Balance::Store::GachaLootTableData>> GachaLootTable;
    std::optional<std::vector<::Balance::Store::GachaScriptData>> GachaScripts;
    std::optional<std::vector<::Balance::Store::GachaStackSplitData>> GachaStackSplit;
    // Each record's list is read by rank - 1: with the limits [2, 4], rank 2 allows objectives up
    // to 4, and rank 3 has no limit because the list has ended.
    std::optional<std::vector<GeneratorObjectiveLimitData>> GeneratorObjectiveLimits;
    // A generator's Id also names the resource that counts its owned units, so ids here and in
    // Resources have to be kept in step.
    std::optional<std::vector<GeneratorData>> Generators;
    std::optional<std::vector<IndustryData>> Industries;
    // A single object, not a list. It is optional like the rest, so code that depends on it can
    // pass a pointer to RequireMiscBalance, which raises an error when that pointer is null.
    std::optional<MiscData> MiscBalance;
    std::optional<std::vector<MissionData>> Missions;
    // Position matters: rank 5 is element 4. When a player at rank 4 works towards rank 5, the
    // mission target and the reward come from element 4, but the active mission count comes from
    // element 3. Inserting or reordering records therefore shifts ranks.
    std::optional<std::vector<RankData>> Ranks;
    std::optional<std::vector<ResearcherRankData>> ResearcherRankCosts;
    std::optional<std::vector<ResearcherData>> Researchers;
    std::optional<std::vector<ResourceData>> Resources;
    std::optional<std::vector<::Balance::SpecOpsData>> SpecOpsData;
    std::optional<std::vector<SpecOpsRewardSizeData>> SpecOpsRewardSizeConfig;
    std::optional<std::vector<SpecOpsRewardTrackData>> SpecOpsRewardTrackCycle;
    std::optional<std::vector<SpecOpsTrackSegmentData>> SpecOpsRewardTrackSegments;
    std::optional<SpecOpsRewardTrackConfigData> SpecOpsRewardTrackSystemConfig;
    std::optional<std::vector<SpecOpsRewardTierData>> SpecOpsRewardTrackTiers;
    std::optional<SpecOpsSystemData> SpecOpsSystemConfig;
    std::optional<std::vector<SpecOpsTypeSelectionData>> SpecOpsTypeSelection;
    std::optional<std::vector<::Balance::Store::StoreData>> Store;
    std::optional<std::vector<::Balance::PurchaseData>> PurchaseData;
    std::optional<BattlepassConfigData> BattlepassConfig;
    std::optional<std::vector<TradesData>> Trades;
    std::optional<std::vector<TimeSkipData>> TimeSkips;
    std::optional<std::vector<Segmentation::SegmentData>> Segments;

    // Parses a balance document, reads every table and checks the invariants that the game
    // logic relies on. A bad document or a broken invariant raises Platform::FormatError naming
    // where it is; nothing is returned half-read.
    static GameBalance FromJson(std::string_view text);

    // Throws Platform::FormatError naming the table, the record and the field of the first
    // broken invariant.
    void Validate() const;
};

}  // namespace Balance

// This specialization must be visible before anything uses Fields for GameBalance, so it stays in
// the header, after the struct is complete, since pointers to members are taken here.
template <>
struct Platform::Json::Fields<Balance::GameBalance> {
    // A new table needs both a member above and an entry here; the compiler does not notice a
    // member that has no entry. The strings are the document's keys, so renaming a member leaves
    // the format unchanged, while editing a string changes which documents fit.
    static constexpr auto List = std::make_tuple(
        Field("Caravans", &Balance::GameBalance::Caravans),
        Field("OfferPools", &Balance::GameBalance::OfferPools),
        Field("BoostData", &Balance::GameBalance::BoostData),
        Field("CaravansModifiers", &Balance::GameBalance::CaravansModifiers),
        Field("CaravanConfig", &Balance::GameBalance::CaravanConfig),
        Field("CardStoreCost", &Balance::GameBalance::CardStoreCost),
        Field("CardStoreStackSize", &Balance::GameBalance::CardStoreStackSize),
        Field("CardToSoftCurrencyConversion", &Balance::GameBalance::CardToSoftCurrencyConversion),
        Field("DailyDealSlotChance", &Balance::GameBalance::DailyDealSlotChance),
        Field("SpecOpsDailyGifts", &Balance::GameBalance::SpecOpsDailyGifts),
        Field("DailyGiftsConfig", &Balance::GameBalance::DailyGiftsConfig),
        Field("FreeGachaData", &Balance::GameBalance::FreeGachaData),
        Field("GachaFreeCycle", &Balance::GameBalance::GachaFreeCycle),
        Field("GachaHardCurrencyFreeCycle", &Balance::GameBalance::GachaHardCurrencyFreeCycle),
        Field("GachaLootTable", &Balance::GameBalance::GachaLootTable),
        Field("GachaScripts", &Balance::GameBalance::GachaScripts),
        Field("GachaStackSplit", &Balance::GameBalance::GachaStackSplit),
        Field("GeneratorObjectiveLimits", &Balance::GameBalance::GeneratorObjectiveLimits),
        Field("Generators", &Balance::GameBalance::Generators),
        Field("Industries", &Balance::GameBalance::Industries),
        Field("MiscBalance", &Balance::GameBalance::MiscBalance),
        Field("Missions", &Balance::GameBalance::Missions),
        Field("Ranks", &Balance::GameBalance::Ranks),
        Field("ResearcherRankCosts", &Balance::GameBalance::ResearcherRankCosts),
        Field("Researchers", &Balance::GameBalance::Researchers),
        Field("Resources", &Balance::GameBalance::Resources),
        Field("SpecOpsData", &Balance::GameBalance::SpecOpsData),
        Field("SpecOpsRewardSizeConfig", &Balance::GameBalance::SpecOpsRewardSizeConfig),
        Field("SpecOpsRewardTrackCycle", &Balance::GameBalance::SpecOpsRewardTrackCycle),
        Field("SpecOpsRewardTrackSegments", &Balance::GameBalance::SpecOpsRewardTrackSegments),
        Field("SpecOpsRewardTrackSystemConfig", &Balance::GameBalance::SpecOpsRewardTrackSystemConfig),
        Field("SpecOpsRewardTrackTiers", &Balance::GameBalance::SpecOpsRewardTrackTiers),
        Field("SpecOpsSystemConfig", &Balance::GameBalance::SpecOpsSystemConfig),
        Field("SpecOpsTypeSelection", &Balance::GameBalance::SpecOpsTypeSelection),
        Field("Store", &Balance::GameBalance::Store),
        Field("PurchaseData", &Balance::GameBalance::PurchaseData),
        Field("BattlepassConfig", &Balance::GameBalance::BattlepassConfig),
        Field("Trades", &Balance::GameBalance::Trades),
        Field("TimeSkips", &Balance::GameBalance::TimeSkips),
        Field("Segments", &Balance::GameBalance::Segments));
};
