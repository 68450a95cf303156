#pragma once

// A condition that a generator, industry, mission, battle-pass mission or air drop waits for.

#include "Balance/BalanceTypes.h"

namespace Balance {

// Stored as its number or its name; a number outside the list is refused when read. Making a
// condition of type None fails.
enum class ConditionType : int {
    None = 0,
    TutorialCompleted = 1,
    IndustryUnlocked = 2,
    ResourceQuantity = 3,
    ResourcesEarnedSinceSubscription = 4,
    ResourcesSpentSinceSubscription = 5,
    TradesSinceSubscription = 6,
    ResearchersUpgradedSinceSubscription = 7,
    ResearcherCardsEarnedSinceSubscription = 8,
    ResearcherInCardStoreClaimedSinceSubscription = 9,
    RankReached = 10,
    RankReachedInLte = 11,
    FreeGachaOpenedSinceSubscription = 12,
    GachaOpenedSinceSubscription = 13,
    CaravansClaimedSinceSubscription = 14,
};

struct ConditionData {
    ::Balance::ConditionType ConditionType = ConditionType::None;
    // The amount to reach; required by the rank conditions, which take its whole part.
    std::optional<BigDouble> Threshold;
    // The item, industry or researcher id that the condition watches.
    std::string ConditionId;
};

}  // namespace Balance

template <>
struct Platform::Json::EnumNames<Balance::ConditionType> {
    static constexpr EnumName<Balance::ConditionType> List[] = {
        {Balance::ConditionType::None, "None"},
        {Balance::ConditionType::TutorialCompleted, "TutorialCompleted"},
        {Balance::ConditionType::IndustryUnlocked, "IndustryUnlocked"},
        {Balance::ConditionType::ResourceQuantity, "ResourceQuantity"},
        {Balance::ConditionType::ResourcesEarnedSinceSubscription, "ResourcesEarnedSinceSubscription"},
        {Balance::ConditionType::ResourcesSpentSinceSubscription, "ResourcesSpentSinceSubscription"},
        {Balance::ConditionType::TradesSinceSubscription, "TradesSinceSubscription"},
        {Balance::ConditionType::ResearchersUpgradedSinceSubscription, "ResearchersUpgradedSinceSubscription"},
        {Balance::ConditionType::ResearcherCardsEarnedSinceSubscription, "ResearcherCardsEarnedSinceSubscription"},
        {Balance::ConditionType::ResearcherInCardStoreClaimedSinceSubscription, "ResearcherInCardStoreClaimedSinceSubscription"},
        {Balance::ConditionType::RankReached, "RankReached"},
        {Balance::ConditionType::RankReachedInLte, "RankReachedInLte"},
        {Balance::ConditionType::FreeGachaOpenedSinceSubscription, "FreeGachaOpenedSinceSubscription"},
        {Balance::ConditionType::GachaOpenedSinceSubscription, "GachaOpenedSinceSubscription"},
        {Balance::ConditionType::CaravansClaimedSinceSubscription, "CaravansClaimedSinceSubscription"},
    };
};

template <>
struct Platform::Json::Fields<Balance::ConditionData> {
    static constexpr auto List = std::make_tuple(
        Field("ConditionType", &Balance::ConditionData::ConditionType),
        Field("Threshold", &Balance::ConditionData::Threshold),
        Field("ConditionId", &Balance::ConditionData::ConditionId));
};
