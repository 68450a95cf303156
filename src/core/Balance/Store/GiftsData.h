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
