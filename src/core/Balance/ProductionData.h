#pragma once

// The production tables of a world's balance: generators with their crit records and science
// limits, industries, resources, trades, the ad boost and time-skip items.

#include "Balance/BalanceTypes.h"
#include "Balance/ConditionData.h"
#include "Balance/Rewards/RewardData.h"

namespace Balance {

enum class GeneratorType : int {
    Automatic = 0,  // the base statistics count the generator as automated
    Manual = 1,     // not automated until something raises that statistic
};

struct CritData {
    BigDouble ChancePercent;  // chance in percent that a finished cycle pays critically
    BigDouble Multiplier;     // factor applied to a critical payout
};

struct GeneratorData {
    ItemId Id;  // also the resource that counts the units owned
    std::string Name;
    ItemId ResourceType;
    ::Balance::GeneratorType GeneratorType = GeneratorType::Automatic;
    std::optional<ItemId> IndustryId;
    std::vector<ItemQuantity> Cost;  // spent per unit bought
    ItemQuantity Generate;           // item and base amount of one cycle
    TimeStamp BaseCompletionTime;
    std::vector<std::optional<ConditionData>> Visible;  // all of them show the generator
    std::optional<ConditionData> Unlock;                 // absent: unlocked at once
    bool IncludeInAll = false;  // a world reset clears its visible and unlocked flags
    std::optional<CritData> Crit;  // required: a loaded balance always has it
    std::optional<Rewards::RewardData> ObjectiveReward;
};

struct GeneratorObjectiveLimitData {
    ItemId GeneratorId;
    // Indexed by rank - 1: the highest objective offered at that rank; no limit past the end.
    std::vector<int> MaximumObjectivesForRank;
};

struct IndustryData {
    ItemId Id;
    ItemId ProducingItem;
    int SortingOrder = 0;
    std::vector<std::optional<ConditionData>> VisibleConditions;
    std::vector<std::optional<ConditionData>> InteractableConditions;
    std::optional<ItemId> UnlockCostResourceId;  // absent: unlocked in a new state
    std::optional<BigDouble> UnlockCostResourceQty;
};

struct ResourceData {
    ItemId Id;
    std::string Singular;
    std::string Plural;
    std::string Action;
    std::string ActionIng;
    BigDouble StartingQty;  // amount in a new state and after a rank-up when Resettable
    std::string CurrencyCode;
    bool Resettable = false;
    bool SharedData = false;  // lives in the state shared by all worlds
};

struct TradesData {
    ItemId Resource;  // also the key of the trader and of the saved trade level
    BigDouble CostExponent;
    BigDouble CostMultiplier;
    BigDouble PrimaryCurrencyAdd;
    int MaxLevel = 0;
};

struct BoostData {
    TimeStamp MaxTime;    // the boost never ends later than now plus this
    TimeStamp TimePerAd;  // added by one watched ad
    ::TypedEntities::AdPlacement AdPlacement;
};

struct TimeSkipData {
    TimeSkipId Id;
    TimeStamp Duration;  // world time skipped by using one
};

}  // namespace Balance

template <>
struct Platform::Json::EnumNames<Balance::GeneratorType> {
    static constexpr EnumName<Balance::GeneratorType> List[] = {
        {Balance::GeneratorType::Automatic, "Automatic"},
        {Balance::GeneratorType::Manual, "Manual"},
    };
};

template <>
struct Platform::Json::Fields<Balance::CritData> {
    static constexpr auto List = std::make_tuple(
        Field("ChancePercent", &Balance::CritData::ChancePercent),
        Field("Multiplier", &Balance::CritData::Multiplier));
};

template <>
struct Platform::Json::Fields<Balance::GeneratorData> {
    static constexpr auto List = std::make_tuple(
        Field("Id", &Balance::GeneratorData::Id),
        Field("Name", &Balance::GeneratorData::Name),
        Field("ResourceType", &Balance::GeneratorData::ResourceType),
        Field("GeneratorType", &Balance::GeneratorData::GeneratorType),
        Field("IndustryId", &Balance::GeneratorData::IndustryId),
        Field("Cost", &Balance::GeneratorData::Cost),
        Field("Generate", &Balance::GeneratorData::Generate),
        Field("BaseCompletionTime", &Balance::GeneratorData::BaseCompletionTime),
        Field("Visible", &Balance::GeneratorData::Visible),
        Field("Unlock", &Balance::GeneratorData::Unlock),
        Field("IncludeInAll", &Balance::GeneratorData::IncludeInAll),
        Field("Crit", &Balance::GeneratorData::Crit),
        Field("ObjectiveReward", &Balance::GeneratorData::ObjectiveReward));
};

template <>
struct Platform::Json::Fields<Balance::GeneratorObjectiveLimitData> {
    static constexpr auto List = std::make_tuple(
        Field("GeneratorId", &Balance::GeneratorObjectiveLimitData::GeneratorId),
        Field("MaximumObjectivesForRank", &Balance::GeneratorObjectiveLimitData::MaximumObjectivesForRank));
};

template <>
struct Platform::Json::Fields<Balance::IndustryData> {
    static constexpr auto List = std::make_tuple(
        Field("Id", &Balance::IndustryData::Id),
        Field("ProducingItem", &Balance::IndustryData::ProducingItem),
        Field("SortingOrder", &Balance::IndustryData::SortingOrder),
        Field("VisibleConditions", &Balance::IndustryData::VisibleConditions),
        Field("InteractableConditions", &Balance::IndustryData::InteractableConditions),
        Field("UnlockCostResourceId", &Balance::IndustryData::UnlockCostResourceId),
        Field("UnlockCostResourceQty", &Balance::IndustryData::UnlockCostResourceQty));
};

template <>
struct Platform::Json::Fields<Balance::ResourceData> {
    static constexpr auto List = std::make_tuple(
        Field("Id", &Balance::ResourceData::Id),
        Field("Singular", &Balance::ResourceData::Singular),
        Field("Plural", &Balance::ResourceData::Plural),
        Field("Action", &Balance::ResourceData::Action),
        Field("ActionIng", &Balance::ResourceData::ActionIng),
        Field("StartingQty", &Balance::ResourceData::StartingQty),
        Field("CurrencyCode", &Balance::ResourceData::CurrencyCode),
        Field("Resettable", &Balance::ResourceData::Resettable),
        Field("SharedData", &Balance::ResourceData::SharedData));
};

template <>
struct Platform::Json::Fields<Balance::TradesData> {
    static constexpr auto List = std::make_tuple(
        Field("Resource", &Balance::TradesData::Resource),
        Field("CostExponent", &Balance::TradesData::CostExponent),
        Field("CostMultiplier", &Balance::TradesData::CostMultiplier),
        Field("PrimaryCurrencyAdd", &Balance::TradesData::PrimaryCurrencyAdd),
        Field("MaxLevel", &Balance::TradesData::MaxLevel));
};

template <>
struct Platform::Json::Fields<Balance::BoostData> {
    static constexpr auto List = std::make_tuple(
        Field("MaxTime", &Balance::BoostData::MaxTime),
        Field("TimePerAd", &Balance::BoostData::TimePerAd),
        Field("AdPlacement", &Balance::BoostData::AdPlacement));
};

template <>
struct Platform::Json::Fields<Balance::TimeSkipData> {
    static constexpr auto List = std::make_tuple(
        Field("Id", &Balance::TimeSkipData::Id),
        Field("Duration", &Balance::TimeSkipData::Duration));
};
