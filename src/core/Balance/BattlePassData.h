#pragma once

// The battle pass: its settings, mission pool and rewards, and the reward track.

#include "Balance/BalanceTypes.h"
#include "Balance/ConditionData.h"
#include "Balance/Rewards/RewardData.h"

namespace Balance {

struct BattlepassConfigData {
    int NumExtraFreeGachaCapsule = 0;
    bool PropagandaAdsRemoved = false;
    TimeStamp SpecOpsTimeReduction;  // shorter lock time of a new mission while premium
    int PremiumSpecOpsBonusSlots = 0;
    int NumPerks = 0;
    StoreItemId BattlepassStoreItemId;
    BigDouble HardCurrencyPurchaseTierCost;  // hard-currency price of one track level
    Level UnlockRank;
};

struct SpecOpsSystemData {
    int NormalSpecOpsSlots = 0;
    TimeStamp SpecOpsUnlockTime;  // how long a new mission stays locked
    Level SpecOpsUnfoldingRank;
    Level SpecOpsUnlockRank;
    BigDouble ReplaceSpecOpsCost;
    BigDouble SpecOpsNowCostMultiplier;  // hard currency per second of remaining lock time
};

enum class SpecOpsType : int {
    FreeGachaOpened = 0,
    GachaOpened = 1,
    CaravansClaimed = 2,
    SoftCurrencyEarned = 3,
    ResearcherCardsEarned = 4,
    ResearchersInCardStoreClaimed = 5,
    RankReachedInLte = 6,
};

enum class RewardSize : int {
    Small = 0,
    Medium = 1,
    Large = 2,
};

// One battle-pass mission template of the pool.
struct SpecOpsData {
    BattlePassMissionId Id;
    ::Balance::SpecOpsType SpecOpsType = SpecOpsType::FreeGachaOpened;
    Level RankMin;
    Level RankMax;
    int Weight = 0;
    std::optional<ConditionData> Condition;
    ::Balance::RewardSize RewardSize = RewardSize::Small;
    BigDouble Trophy;  // battle-pass tokens it gives
};

struct SpecOpsRewardSizeData {
    BattlePassRewardId Id;
    ::Balance::RewardSize RewardSize = RewardSize::Small;
    Level RankMin;
    Level RankMax;
    int Weight = 0;
    Rewards::RewardData Reward;
};

// One tier of a reward track. Id is also the bit of the taken-reward sets, so it lies in 0..63.
struct SpecOpsRewardTierData {
    SpecOpsTrackId RewardTrackId;
    int Id = 0;
    BigDouble TrophyRequirement;  // tokens from the tier before to this one
    Rewards::RewardData NormalReward;
    Rewards::RewardData PremiumReward;
};

// Which tracks serve which ranks; table order matters.
struct SpecOpsTrackSegmentData {
    SpecOpsSegmentId Id;
    Level RankMin;
    Level RankMax;
    std::vector<SpecOpsTrackId> RewardTrackIds;
};

struct SpecOpsRewardTrackConfigData {
    int RewardTrackDurationInDays = 0;
    int ExtraTrackRequiredPoints = 0;  // tokens per extra reward after the last tier
    int ExtraTrackScienceReward = 0;   // soft currency of each extra reward
};

struct SpecOpsRewardTrackData {
    BigDouble PointsRequirement;
    Rewards::RewardData Reward;
};

struct SpecOpsTypeSelectionData {
    ::Balance::SpecOpsType SpecOpsType = SpecOpsType::FreeGachaOpened;
    Level UnlockRank;
    int WeightStart = 0;
    int WeightIncrease = 0;
};

// Held by no balance table.
struct SupremePassConfigData {
    int NumExtraFreeGachaCapsule = 0;
    bool PropagandaAdsRemoved = false;
    TimeStamp SpecOpsTimeReduction;
    int NumExtraSpecOpsSlots = 0;
    int NumPerks = 0;
    StoreItemId SupremePassStoreItemId;
    BigDouble PurchaseTierCost;
};

}  // namespace Balance
