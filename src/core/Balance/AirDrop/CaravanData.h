#pragma once

// Air drops (caravans): their timing, kinds and rewards per rank.

#include "Balance/BalanceTypes.h"
#include "Balance/ConditionData.h"

namespace Balance::AirDrop {

// Only the table's first record is used.
struct CaravanConfigData {
    TimeStamp CaravanBaseInterval;
    TimeStamp CaravanDuration;             // how long an air drop stays available
    BigDouble CaravanIntervalVariance;     // fraction by which an interval may be shortened
    BigDouble CaravanIntervalMultiplier;   // interval growth per air drop collected
    TimeStamp ClaimCountResetInterval;
    TimeStamp CaravanCountResetInterval;
    TimeStamp StartupDelay;  // before the first air drop of a world load
    std::optional<ConditionData> StartCondition;
    ::TypedEntities::AdPlacement AdPlacement;
};

enum class CaravanRewardType : int {
    PrimaryCurrency = 0,
    SoftCurrency = 1,
    HardCurrency = 2,
    CoreResource = 3,
};

struct RewardParams {
    BigDouble PrimaryCurrencyCaravanIsAdRewardMultiplier;
    BigDouble PrimaryCurrencyCaravanNoAdRewardMultiplier;
    BigDouble CoreResourceCaravanRewardMultiplier;
    BigDouble SoftCurrencyCaravanIsAdReward;
    BigDouble SoftCurrencyCaravanNoAdReward;
    BigDouble HardCurrencyCaravanIsAdReward;
};

struct CaravanData {
    int Id = 0;
    int Rank = 0;
    ::Balance::AirDrop::CaravanRewardType CaravanRewardType = CaravanRewardType::PrimaryCurrency;
    bool IsAd = false;
    bool IsAdSkippable = false;
    int Weight = 0;
    int MaxCaravansPerInterval = 0;  // 0: never drawn
    std::optional<::Balance::AirDrop::RewardParams> RewardCalculation;
};

// The rewards at one rank; the first record of the current rank is used.
struct CaravansModifier {
    int Rank = 0;
    BigDouble CaravanRankUpCoolDown;
    BigDouble PrimaryCurrencyCaravanIsAdRewardMultiplier;  // times the primary generator's production per second
    BigDouble PrimaryCurrencyCaravanNoAdRewardMultiplier;
    BigDouble CoreResourceCaravanRewardMultiplier;
    BigDouble SoftCurrencyCaravanIsAdReward;
    BigDouble SoftCurrencyCaravanNoAdReward;
    BigDouble HardCurrencyCaravanIsAdReward;
};

}  // namespace Balance::AirDrop
