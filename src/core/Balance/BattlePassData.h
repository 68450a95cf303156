/*
 * Declares the records of the battle pass and, for each, the list that ties its document keys to
 * its members. Platform::Json::ReadText fills the records through those lists while it reads a
 * GameBalance, and GameBalance::Validate then checks them against each other. A mission template
 * (SpecOpsData) carries a size and a rank range, and its reward comes from a SpecOpsRewardSizeData
 * entry of that size whose range holds the same rank. The reward track stands apart from this: its
 * tiers name their track, and rank segments list the tracks they use.
 */
#pragma once

// The battle pass: its settings, mission pool and rewards, and the reward track.

#include "Balance/BalanceTypes.h"
#include "Balance/ConditionData.h"
#include "Balance/Rewards/RewardData.h"

namespace Balance {

// A single record rather than a table. When a balance has none, CheckBattlePassMissions returns at
// once, since without UnlockRank it has no lowest rank to start from.
struct BattlepassConfigData {
    int NumExtraFreeGachaCapsule = 0;
    bool PropagandaAdsRemoved = false;
    TimeStamp SpecOpsTimeReduction;  // shorter lock time of a new mission while premium
    int PremiumSpecOpsBonusSlots = 0;
    int NumPerks = 0;
    StoreItemId BattlepassStoreItemId;
    BigDouble HardCurrencyPurchaseTierCost;  // hard-currency price of one track level
    // Lowest rank at which missions are drawn, itself included. With UnlockRank 3 and a rank table
    // of 1 to 5, CheckBattlePassMissions wants a drawable template and its reward at ranks 3, 4
    // and 5, and ignores 1 and 2.
    Level UnlockRank;
};

struct SpecOpsSystemData {
    int NormalSpecOpsSlots = 0;
    // A TimeStamp counts in seconds, so 3600 is one hour.
    TimeStamp SpecOpsUnlockTime;  // how long a new mission stays locked
    Level SpecOpsUnfoldingRank;
    Level SpecOpsUnlockRank;
    BigDouble ReplaceSpecOpsCost;
    BigDouble SpecOpsNowCostMultiplier;  // hard currency per second of remaining lock time
};

// Records that hold this enum name the member like the type, which is why they write the type as
// ::Balance::SpecOpsType: inside the struct the bare name belongs to the member. The values are
// spelled out so that adding or moving an entry leaves the other numbers alone.
enum class SpecOpsType : int {
    FreeGachaOpened = 0,
    GachaOpened = 1,
    CaravansClaimed = 2,
    SoftCurrencyEarned = 3,
    ResearcherCardsEarned = 4,
    ResearchersInCardStoreClaimed = 5,
    // CheckBattlePassMissions does not look at this value. It leaves a template out of the draw
    // when its Condition has ConditionType::RankReachedInLte, a different enum with an entry of
    // the same name.
    RankReachedInLte = 6,
};

// Joins a mission template to its possible rewards: both records carry a size, and only equal
// sizes match.
enum class RewardSize : int {
    Small = 0,
    Medium = 1,
    Large = 2,
};

// One battle-pass mission template of the pool.
struct SpecOpsData {
    // Unique in the SpecOpsData table, and saved slots refer to it, so changing the id of a live
    // template cuts those slots off from it.
    BattlePassMissionId Id;
    ::Balance::SpecOpsType SpecOpsType = SpecOpsType::FreeGachaOpened;
    // Both ends of the range count: 3 to 5 covers ranks 3, 4 and 5. A RankMin above RankMax covers
    // no rank at all.
    Level RankMin;
    Level RankMax;
    int Weight = 0;
    // A template without a condition counts as drawable at every rank of its range.
    std::optional<ConditionData> Condition;
    ::Balance::RewardSize RewardSize = RewardSize::Small;
    BigDouble Trophy;  // battle-pass tokens it gives
};

// A reward that a mission of the same size can give. Coverage is checked rank by rank, so entries
// may share a range: for a Medium template of ranks 2 to 4, one Medium entry for 2 to 3 and
// another for 4 to 4 are enough together.
struct SpecOpsRewardSizeData {
    BattlePassRewardId Id;
    ::Balance::RewardSize RewardSize = RewardSize::Small;
    // Inclusive at both ends, like the range of a mission template.
    Level RankMin;
    Level RankMax;
    int Weight = 0;
    Rewards::RewardData Reward;
};

// One tier of a reward track. Id is also the bit of the taken-reward sets, so it lies in 0..63.
struct SpecOpsRewardTierData {
    SpecOpsTrackId RewardTrackId;
    // CheckRewardTiers refuses anything else, as a 64-bit set has no bit 64. One set can therefore
    // tell at most 64 tiers apart.
    int Id = 0;
    // A step, not a running total: with requirements of 10, 15 and 20, the third tier is reached
    // at 45 tokens.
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
    // With 50 here, 120 tokens past the last tier make two extra rewards and leave 20 towards the
    // next.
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

// Stands outside namespace Balance because a template of Platform::Json can be specialized only in
// a namespace that encloses it. It must also be seen before the first use of EnumNames for this
// type.
template <>
struct Platform::Json::EnumNames<Balance::SpecOpsType> {
    static constexpr EnumName<Balance::SpecOpsType> List[] = {
        {Balance::SpecOpsType::FreeGachaOpened, "FreeGachaOpened"},
        {Balance::SpecOpsType::GachaOpened, "GachaOpened"},
        {Balance::SpecOpsType::CaravansClaimed, "CaravansClaimed"},
        {Balance::SpecOpsType::SoftCurrencyEarned, "SoftCurrencyEarned"},
        {Balance::SpecOpsType::ResearcherCardsEarned, "ResearcherCardsEarned"},
        {Balance::SpecOpsType::ResearchersInCardStoreClaimed, "ResearchersInCardStoreClaimed"},
        {Balance::SpecOpsType::RankReachedInLte, "RankReachedInLte"},
    };
};

// Checks::KeyText takes its text from here, so a refusal says "size Large"; a value without an
// entry would show as its number.
template <>
struct Platform::Json::EnumNames<Balance::RewardSize> {
    static constexpr EnumName<Balance::RewardSize> List[] = {
        {Balance::RewardSize::Small, "Small"},
        {Balance::RewardSize::Medium, "Medium"},
        {Balance::RewardSize::Large, "Large"},
    };
};

// The string is the document's key and the pointer is the member it fills, so a member can be
// renamed in C++ as long as its string stays. A new member needs its own line here to take part in
// reading.
template <>
struct Platform::Json::Fields<Balance::BattlepassConfigData> {
    static constexpr auto List = std::make_tuple(
        Field("NumExtraFreeGachaCapsule", &Balance::BattlepassConfigData::NumExtraFreeGachaCapsule),
        Field("PropagandaAdsRemoved", &Balance::BattlepassConfigData::PropagandaAdsRemoved),
        Field("SpecOpsTimeReduction", &Balance::BattlepassConfigData::SpecOpsTimeReduction),
        Field("PremiumSpecOpsBonusSlots", &Balance::BattlepassConfigData::PremiumSpecOpsBonusSlots),
        Field("NumPerks", &Balance::BattlepassConfigData::NumPerks),
        Field("BattlepassStoreItemId", &Balance::BattlepassConfigData::BattlepassStoreItemId),
        Field("HardCurrencyPurchaseTierCost", &Balance::BattlepassConfigData::HardCurrencyPurchaseTierCost),
        Field("UnlockRank", &Balance::BattlepassConfigData::UnlockRank));
};

template <>
struct Platform::Json::Fields<Balance::SpecOpsSystemData> {
    static constexpr auto List = std::make_tuple(
        Field("NormalSpecOpsSlots", &Balance::SpecOpsSystemData::NormalSpecOpsSlots),
        Field("SpecOpsUnlockTime", &Balance::SpecOpsSystemData::SpecOpsUnlockTime),
        Field("SpecOpsUnfoldingRank", &Balance::SpecOpsSystemData::SpecOpsUnfoldingRank),
        Field("SpecOpsUnlockRank", &Balance::SpecOpsSystemData::SpecOpsUnlockRank),
        Field("ReplaceSpecOpsCost", &Balance::SpecOpsSystemData::ReplaceSpecOpsCost),
        Field("SpecOpsNowCostMultiplier", &Balance::SpecOpsSystemData::SpecOpsNowCostMultiplier));
};

// Condition is itself a record, read through the Fields list of ConditionData.
template <>
struct Platform::Json::Fields<Balance::SpecOpsData> {
    static constexpr auto List = std::make_tuple(
        Field("Id", &Balance::SpecOpsData::Id),
        Field("SpecOpsType", &Balance::SpecOpsData::SpecOpsType),
        Field("RankMin", &Balance::SpecOpsData::RankMin),
        Field("RankMax", &Balance::SpecOpsData::RankMax),
        Field("Weight", &Balance::SpecOpsData::Weight),
        Field("Condition", &Balance::SpecOpsData::Condition),
        Field("RewardSize", &Balance::SpecOpsData::RewardSize),
        Field("Trophy", &Balance::SpecOpsData::Trophy));
};

template <>
struct Platform::Json::Fields<Balance::SpecOpsRewardSizeData> {
    static constexpr auto List = std::make_tuple(
        Field("Id", &Balance::SpecOpsRewardSizeData::Id),
        Field("RewardSize", &Balance::SpecOpsRewardSizeData::RewardSize),
        Field("RankMin", &Balance::SpecOpsRewardSizeData::RankMin),
        Field("RankMax", &Balance::SpecOpsRewardSizeData::RankMax),
        Field("Weight", &Balance::SpecOpsRewardSizeData::Weight),
        Field("Reward", &Balance::SpecOpsRewardSizeData::Reward));
};

template <>
struct Platform::Json::Fields<Balance::SpecOpsRewardTierData> {
    static constexpr auto List = std::make_tuple(
        Field("RewardTrackId", &Balance::SpecOpsRewardTierData::RewardTrackId),
        Field("Id", &Balance::SpecOpsRewardTierData::Id),
        Field("TrophyRequirement", &Balance::SpecOpsRewardTierData::TrophyRequirement),
        Field("NormalReward", &Balance::SpecOpsRewardTierData::NormalReward),
        Field("PremiumReward", &Balance::SpecOpsRewardTierData::PremiumReward));
};

template <>
struct Platform::Json::Fields<Balance::SpecOpsTrackSegmentData> {
    static constexpr auto List = std::make_tuple(
        Field("Id", &Balance::SpecOpsTrackSegmentData::Id),
        Field("RankMin", &Balance::SpecOpsTrackSegmentData::RankMin),
        Field("RankMax", &Balance::SpecOpsTrackSegmentData::RankMax),
        Field("RewardTrackIds", &Balance::SpecOpsTrackSegmentData::RewardTrackIds));
};

template <>
struct Platform::Json::Fields<Balance::SpecOpsRewardTrackConfigData> {
    static constexpr auto List = std::make_tuple(
        Field("RewardTrackDurationInDays", &Balance::SpecOpsRewardTrackConfigData::RewardTrackDurationInDays),
        Field("ExtraTrackRequiredPoints", &Balance::SpecOpsRewardTrackConfigData::ExtraTrackRequiredPoints),
        Field("ExtraTrackScienceReward", &Balance::SpecOpsRewardTrackConfigData::ExtraTrackScienceReward));
};

template <>
struct Platform::Json::Fields<Balance::SpecOpsRewardTrackData> {
    static constexpr auto List = std::make_tuple(
        Field("PointsRequirement", &Balance::SpecOpsRewardTrackData::PointsRequirement),
        Field("Reward", &Balance::SpecOpsRewardTrackData::Reward));
};

template <>
struct Platform::Json::Fields<Balance::SpecOpsTypeSelectionData> {
    static constexpr auto List = std::make_tuple(
        Field("SpecOpsType", &Balance::SpecOpsTypeSelectionData::SpecOpsType),
        Field("UnlockRank", &Balance::SpecOpsTypeSelectionData::UnlockRank),
        Field("WeightStart", &Balance::SpecOpsTypeSelectionData::WeightStart),
        Field("WeightIncrease", &Balance::SpecOpsTypeSelectionData::WeightIncrease));
};

// Several keys differ from those of BattlepassConfigData, such as NumExtraSpecOpsSlots against
// PremiumSpecOpsBonusSlots, and there is no UnlockRank, so a document written for one record does
// not fit the other.
template <>
struct Platform::Json::Fields<Balance::SupremePassConfigData> {
    static constexpr auto List = std::make_tuple(
        Field("NumExtraFreeGachaCapsule", &Balance::SupremePassConfigData::NumExtraFreeGachaCapsule),
        Field("PropagandaAdsRemoved", &Balance::SupremePassConfigData::PropagandaAdsRemoved),
        Field("SpecOpsTimeReduction", &Balance::SupremePassConfigData::SpecOpsTimeReduction),
        Field("NumExtraSpecOpsSlots", &Balance::SupremePassConfigData::NumExtraSpecOpsSlots),
        Field("NumPerks", &Balance::SupremePassConfigData::NumPerks),
        Field("SupremePassStoreItemId", &Balance::SupremePassConfigData::SupremePassStoreItemId),
        Field("PurchaseTierCost", &Balance::SupremePassConfigData::PurchaseTierCost));
};
