#pragma once

// The battle pass's daily gifts.

#include "Balance/BalanceTypes.h"
#include "Balance/Rewards/RewardData.h"

namespace Balance::Store {

struct DailyGiftsConfig {
    TimeStamp DailyGiftsTime;      // from taking a gift to the unlock of the next
    TimeStamp DailyGiftResetTime;  // from taking a group's first gift to the earliest change of group
};

// One gift group; table order matters. Trophy holds the tokens of each slot, index for index
// with Rewards.
struct SpecOpsDailyGifts {
    int GroupId = 0;
    Level RankMin;
    Level RankMax;
    std::vector<Rewards::RewardData> Rewards;
    std::vector<int> Trophy;
};

// Declared for gift groups that carry points instead of trophies; no balance table holds it.
struct DailyGiftData {
    int GroupId = 0;
    Level RankMin;
    Level RankMax;
    std::vector<Rewards::RewardData> Rewards;
    std::vector<int> Points;
};

}  // namespace Balance::Store

template <>
struct Platform::Json::Fields<Balance::Store::DailyGiftsConfig> {
    static constexpr auto List = std::make_tuple(
        Field("DailyGiftsTime", &Balance::Store::DailyGiftsConfig::DailyGiftsTime),
        Field("DailyGiftResetTime", &Balance::Store::DailyGiftsConfig::DailyGiftResetTime));
};

template <>
struct Platform::Json::Fields<Balance::Store::SpecOpsDailyGifts> {
    static constexpr auto List = std::make_tuple(
        Field("GroupId", &Balance::Store::SpecOpsDailyGifts::GroupId),
        Field("RankMin", &Balance::Store::SpecOpsDailyGifts::RankMin),
        Field("RankMax", &Balance::Store::SpecOpsDailyGifts::RankMax),
        Field("Rewards", &Balance::Store::SpecOpsDailyGifts::Rewards),
        Field("Trophy", &Balance::Store::SpecOpsDailyGifts::Trophy));
};

template <>
struct Platform::Json::Fields<Balance::Store::DailyGiftData> {
    static constexpr auto List = std::make_tuple(
        Field("GroupId", &Balance::Store::DailyGiftData::GroupId),
        Field("RankMin", &Balance::Store::DailyGiftData::RankMin),
        Field("RankMax", &Balance::Store::DailyGiftData::RankMax),
        Field("Rewards", &Balance::Store::DailyGiftData::Rewards),
        Field("Points", &Balance::Store::DailyGiftData::Points));
};
