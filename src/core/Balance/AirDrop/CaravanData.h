/*
 * Holds the records of the air drop tables and, after them, the lists that tie each JSON name to
 * its member. The records are plain data without methods. The number walk in BalanceChecks.cpp
 * follows the same lists, so a member left out of its list is not checked there either. Both
 * CaravanData and CaravansModifier carry a rank, and the six reward amounts appear in the modifier
 * as well as in RewardParams.
 */
#pragma once

// Air drops (caravans): their timing, kinds and rewards per rank.

#include "Balance/BalanceTypes.h"
#include "Balance/ConditionData.h"

namespace Balance::AirDrop {

// Only the table's first record is used.
struct CaravanConfigData {
    // Must be above 0, which CheckNumbers enforces: with no interval a new air drop would be shown
    // every frame.
    TimeStamp CaravanBaseInterval;
    // Divides the progress of a shown air drop, so CheckNumbers refuses 0 here too.
    TimeStamp CaravanDuration;             // how long an air drop stays available
    // With 0.2, an interval of 100 may come down to 80. The number checks refuse a negative value
    // but set no upper limit.
    BigDouble CaravanIntervalVariance;     // fraction by which an interval may be shortened
    // CheckNumbers refuses 0, because a growth of 0 would leave no interval between air drops.
    BigDouble CaravanIntervalMultiplier;   // interval growth per air drop collected
    // This interval, the next one and the startup delay may be 0 as far as CheckNumbers goes; a
    // negative value is refused.
    TimeStamp ClaimCountResetInterval;
    TimeStamp CaravanCountResetInterval;
    TimeStamp StartupDelay;  // before the first air drop of a world load
    std::optional<ConditionData> StartCondition;
    ::TypedEntities::AdPlacement AdPlacement;
};

// The numbers are fixed, so a member inserted in the middle does not shift the others. A new
// member also needs a row in the EnumNames list below.
enum class CaravanRewardType : int {
    PrimaryCurrency = 0,
    SoftCurrency = 1,
    HardCurrency = 2,
    CoreResource = 3,
};

// The ad and no-ad amounts are separate members. The core resource has one multiplier for both
// cases, and hard currency has an ad amount alone.
struct RewardParams {
    BigDouble PrimaryCurrencyCaravanIsAdRewardMultiplier;
    BigDouble PrimaryCurrencyCaravanNoAdRewardMultiplier;
    BigDouble CoreResourceCaravanRewardMultiplier;
    BigDouble SoftCurrencyCaravanIsAdReward;
    BigDouble SoftCurrencyCaravanNoAdReward;
    BigDouble HardCurrencyCaravanIsAdReward;
};

// The reward kind member has the same name as its type, so the type is written with its full path.
// The initializer still finds the enum, since a name before "::" is looked up without regard to
// data members.
struct CaravanData {
    int Id = 0;
    int Rank = 0;
    ::Balance::AirDrop::CaravanRewardType CaravanRewardType = CaravanRewardType::PrimaryCurrency;
    bool IsAd = false;
    bool IsAdSkippable = false;
    // The number walk accepts 0 and refuses a negative weight.
    int Weight = 0;
    int MaxCaravansPerInterval = 0;  // 0: never drawn
    // An empty value passes the number walk; a present one has each of its six amounts checked.
    std::optional<::Balance::AirDrop::RewardParams> RewardCalculation;
};

// The rewards at one rank; the first record of the current rank is used.
struct CaravansModifier {
    int Rank = 0;
    BigDouble CaravanRankUpCoolDown;
    // With a production of 50 per second, a multiplier of 120 pays 6000, which is two minutes of
    // production.
    BigDouble PrimaryCurrencyCaravanIsAdRewardMultiplier;  // times the primary generator's production per second
    BigDouble PrimaryCurrencyCaravanNoAdRewardMultiplier;
    BigDouble CoreResourceCaravanRewardMultiplier;
    BigDouble SoftCurrencyCaravanIsAdReward;
    BigDouble SoftCurrencyCaravanNoAdReward;
    BigDouble HardCurrencyCaravanIsAdReward;
};

}  // namespace Balance::AirDrop

// These specializations stand outside the namespace above because a template can be specialized
// only in a namespace that encloses it.
template <>
struct Platform::Json::EnumNames<Balance::AirDrop::CaravanRewardType> {
    // A plain array is enough here, as its entries share one type; the field lists below need a
    // tuple because their member pointers differ in type.
    static constexpr EnumName<Balance::AirDrop::CaravanRewardType> List[] = {
        {Balance::AirDrop::CaravanRewardType::PrimaryCurrency, "PrimaryCurrency"},
        {Balance::AirDrop::CaravanRewardType::SoftCurrency, "SoftCurrency"},
        {Balance::AirDrop::CaravanRewardType::HardCurrency, "HardCurrency"},
        {Balance::AirDrop::CaravanRewardType::CoreResource, "CoreResource"},
    };
};

// The walk over the balance visits the fields in this order, so of two bad numbers in one record
// the earlier entry is the one reported.
template <>
struct Platform::Json::Fields<Balance::AirDrop::CaravanConfigData> {
    static constexpr auto List = std::make_tuple(
        Field("CaravanBaseInterval", &Balance::AirDrop::CaravanConfigData::CaravanBaseInterval),
        Field("CaravanDuration", &Balance::AirDrop::CaravanConfigData::CaravanDuration),
        Field("CaravanIntervalVariance", &Balance::AirDrop::CaravanConfigData::CaravanIntervalVariance),
        Field("CaravanIntervalMultiplier", &Balance::AirDrop::CaravanConfigData::CaravanIntervalMultiplier),
        Field("ClaimCountResetInterval", &Balance::AirDrop::CaravanConfigData::ClaimCountResetInterval),
        Field("CaravanCountResetInterval", &Balance::AirDrop::CaravanConfigData::CaravanCountResetInterval),
        Field("StartupDelay", &Balance::AirDrop::CaravanConfigData::StartupDelay),
        Field("StartCondition", &Balance::AirDrop::CaravanConfigData::StartCondition),
        Field("AdPlacement", &Balance::AirDrop::CaravanConfigData::AdPlacement));
};

// The members share one type, so a name paired with the wrong pointer would still compile. Check
// both halves of a row when changing it.
template <>
struct Platform::Json::Fields<Balance::AirDrop::RewardParams> {
    static constexpr auto List = std::make_tuple(
        Field("PrimaryCurrencyCaravanIsAdRewardMultiplier", &Balance::AirDrop::RewardParams::PrimaryCurrencyCaravanIsAdRewardMultiplier),
        Field("PrimaryCurrencyCaravanNoAdRewardMultiplier", &Balance::AirDrop::RewardParams::PrimaryCurrencyCaravanNoAdRewardMultiplier),
        Field("CoreResourceCaravanRewardMultiplier", &Balance::AirDrop::RewardParams::CoreResourceCaravanRewardMultiplier),
        Field("SoftCurrencyCaravanIsAdReward", &Balance::AirDrop::RewardParams::SoftCurrencyCaravanIsAdReward),
        Field("SoftCurrencyCaravanNoAdReward", &Balance::AirDrop::RewardParams::SoftCurrencyCaravanNoAdReward),
        Field("HardCurrencyCaravanIsAdReward", &Balance::AirDrop::RewardParams::HardCurrencyCaravanIsAdReward));
};

// RewardCalculation is a record inside this one, so a reader or walk that goes by field lists
// reaches its amounts through the list of RewardParams.
template <>
struct Platform::Json::Fields<Balance::AirDrop::CaravanData> {
    static constexpr auto List = std::make_tuple(
        Field("Id", &Balance::AirDrop::CaravanData::Id),
        Field("Rank", &Balance::AirDrop::CaravanData::Rank),
        Field("CaravanRewardType", &Balance::AirDrop::CaravanData::CaravanRewardType),
        Field("IsAd", &Balance::AirDrop::CaravanData::IsAd),
        Field("IsAdSkippable", &Balance::AirDrop::CaravanData::IsAdSkippable),
        Field("Weight", &Balance::AirDrop::CaravanData::Weight),
        Field("MaxCaravansPerInterval", &Balance::AirDrop::CaravanData::MaxCaravansPerInterval),
        Field("RewardCalculation", &Balance::AirDrop::CaravanData::RewardCalculation));
};

// The six reward names repeat those of RewardParams but point into this record; a new amount meant
// for both needs a row in both lists.
template <>
struct Platform::Json::Fields<Balance::AirDrop::CaravansModifier> {
    static constexpr auto List = std::make_tuple(
        Field("Rank", &Balance::AirDrop::CaravansModifier::Rank),
        Field("CaravanRankUpCoolDown", &Balance::AirDrop::CaravansModifier::CaravanRankUpCoolDown),
        Field("PrimaryCurrencyCaravanIsAdRewardMultiplier", &Balance::AirDrop::CaravansModifier::PrimaryCurrencyCaravanIsAdRewardMultiplier),
        Field("PrimaryCurrencyCaravanNoAdRewardMultiplier", &Balance::AirDrop::CaravansModifier::PrimaryCurrencyCaravanNoAdRewardMultiplier),
        Field("CoreResourceCaravanRewardMultiplier", &Balance::AirDrop::CaravansModifier::CoreResourceCaravanRewardMultiplier),
        Field("SoftCurrencyCaravanIsAdReward", &Balance::AirDrop::CaravansModifier::SoftCurrencyCaravanIsAdReward),
        Field("SoftCurrencyCaravanNoAdReward", &Balance::AirDrop::CaravansModifier::SoftCurrencyCaravanNoAdReward),
        Field("HardCurrencyCaravanIsAdReward", &Balance::AirDrop::CaravansModifier::HardCurrencyCaravanIsAdReward));
};
