#pragma once

// The progression tables of a world's balance: ranks and their missions.

#include "Balance/BalanceTypes.h"
#include "Balance/ConditionData.h"
#include "Balance/Rewards/RewardData.h"

namespace Balance {

// Entry i of the rank table holds rank i + 1. The mission target and the reward of reaching a
// rank are read from that rank's entry; the active mission count from the current rank's.
struct RankData {
    ::TypedEntities::Level Rank;
    std::string Name;
    std::string SpriteName;
    int Missions = 0;
    int ActiveMissionCount = 0;
    Rewards::RewardType RewardType = Rewards::RewardType::None;
    std::string RewardId;
    BigDouble RewardQuantity;
    BigDouble NormalGachaMultiplier;
    BigDouble PremiumGachaMultiplier;
    BigDouble EpicGachaMultiplier;
    BigDouble NormalGachaMultiplierSoftCurrency;
    BigDouble PremiumGachaMultiplierSoftCurrency;
    BigDouble GachaMultiplierPoints;
    BigDouble GachaMultiplierTrophy;
    BigDouble AirDropScience;
    TimeStamp AirDropRankUpCoolDown;
};

// One rank mission or event mission.
struct MissionData {
    MissionId Id;
    ::TypedEntities::Level Rank;
    // Present: the mission belongs to its rank only for players of this test group.
    std::optional<AbConfigId> AbTestConfig;
    std::optional<ConditionData> Condition;  // absent: always satisfied
    Rewards::RewardData Reward;
};

}  // namespace Balance

template <>
struct Platform::Json::Fields<Balance::RankData> {
    static constexpr auto List = std::make_tuple(
        Field("Rank", &Balance::RankData::Rank),
        Field("Name", &Balance::RankData::Name),
        Field("SpriteName", &Balance::RankData::SpriteName),
        Field("Missions", &Balance::RankData::Missions),
        Field("ActiveMissionCount", &Balance::RankData::ActiveMissionCount),
        Field("RewardType", &Balance::RankData::RewardType),
        Field("RewardId", &Balance::RankData::RewardId),
        Field("RewardQuantity", &Balance::RankData::RewardQuantity),
        Field("NormalGachaMultiplier", &Balance::RankData::NormalGachaMultiplier),
        Field("PremiumGachaMultiplier", &Balance::RankData::PremiumGachaMultiplier),
        Field("EpicGachaMultiplier", &Balance::RankData::EpicGachaMultiplier),
        Field("NormalGachaMultiplierSoftCurrency", &Balance::RankData::NormalGachaMultiplierSoftCurrency),
        Field("PremiumGachaMultiplierSoftCurrency", &Balance::RankData::PremiumGachaMultiplierSoftCurrency),
        Field("GachaMultiplierPoints", &Balance::RankData::GachaMultiplierPoints),
        Field("GachaMultiplierTrophy", &Balance::RankData::GachaMultiplierTrophy),
        Field("AirDropScience", &Balance::RankData::AirDropScience),
        Field("AirDropRankUpCoolDown", &Balance::RankData::AirDropRankUpCoolDown));
};

template <>
struct Platform::Json::Fields<Balance::MissionData> {
    static constexpr auto List = std::make_tuple(
        Field("Id", &Balance::MissionData::Id),
        Field("Rank", &Balance::MissionData::Rank),
        Field("AbTestConfig", &Balance::MissionData::AbTestConfig),
        Field("Condition", &Balance::MissionData::Condition),
        Field("Reward", &Balance::MissionData::Reward));
};
