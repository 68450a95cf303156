#pragma once

// World-wide settings of a balance.

#include "Balance/BalanceTypes.h"

namespace Balance {

struct MiscData {
    ItemId SoftCurrencyId;
    ItemId HardCurrencyId;
    ItemId SpecOpsTokenId;
    ItemId EventToken;
    ItemId PrimaryGeneratorId;
    ItemId PrimaryResourceId;
    BigDouble HardToSoftCurrencyConversionRatio;
    ::TypedEntities::Level LteRankUnlock;
    ::TypedEntities::Level LteHubRankUnlock;
    bool TotalSpendIncludesLte = false;
    BigDouble DaysForRecentSpend;
    // Rank numbers separated by "." at which rank-up offers are triggered ("5.10.15").
    std::string RanksToTriggerOffers;
    BigDouble PrimaryCurrencySpendWarningEnableRank;
    BigDouble HuaweiInstallReward;
    BigDouble ReferralModalMinimumRank;
    BigDouble ReferralReward;
    bool OpenSpecOpsToRewardTrack = false;
    bool DeltaDnaInAppMessagingDisabled = false;
    bool DeltaDnaPushNotificationsDisabled = false;
    bool LocalNotificationsDisabled = false;
    TimeStamp CardRefreshTime = TimeStamp(86400.0);  // the card shop's daily-deal period
    AdPlacement ResearcherAdId;
    AdPlacement FreeGachaAdId;
    ::TypedEntities::WorldId WorldId;  // a value other than "main" marks an event world
    BigDouble ExtraResChance;
};

}  // namespace Balance
