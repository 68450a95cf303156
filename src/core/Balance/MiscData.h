#pragma once

// World-wide settings of a balance.

#include <string_view>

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

// The rank numbers of a RanksToTriggerOffers text, in order; absent when the text is not a list of
// integers separated by "." (the empty text included). Loading a balance refuses such a text.
std::optional<std::vector<int>> ParseRanksToTriggerOffers(std::string_view text);

// A null `misc` is the InvalidOperationError "The world's balance has no MiscBalance".
void RequireMiscBalance(const MiscData* misc);

}  // namespace Balance

template <>
struct Platform::Json::Fields<Balance::MiscData> {
    static constexpr auto List = std::make_tuple(
        Field("SoftCurrencyId", &Balance::MiscData::SoftCurrencyId),
        Field("HardCurrencyId", &Balance::MiscData::HardCurrencyId),
        Field("SpecOpsTokenId", &Balance::MiscData::SpecOpsTokenId),
        Field("EventToken", &Balance::MiscData::EventToken),
        Field("PrimaryGeneratorId", &Balance::MiscData::PrimaryGeneratorId),
        Field("PrimaryResourceId", &Balance::MiscData::PrimaryResourceId),
        Field("HardToSoftCurrencyConversionRatio", &Balance::MiscData::HardToSoftCurrencyConversionRatio),
        Field("LteRankUnlock", &Balance::MiscData::LteRankUnlock),
        Field("LteHubRankUnlock", &Balance::MiscData::LteHubRankUnlock),
        Field("TotalSpendIncludesLte", &Balance::MiscData::TotalSpendIncludesLte),
        Field("DaysForRecentSpend", &Balance::MiscData::DaysForRecentSpend),
        Field("RanksToTriggerOffers", &Balance::MiscData::RanksToTriggerOffers),
        Field("PrimaryCurrencySpendWarningEnableRank", &Balance::MiscData::PrimaryCurrencySpendWarningEnableRank),
        Field("HuaweiInstallReward", &Balance::MiscData::HuaweiInstallReward),
        Field("ReferralModalMinimumRank", &Balance::MiscData::ReferralModalMinimumRank),
        Field("ReferralReward", &Balance::MiscData::ReferralReward),
        Field("OpenSpecOpsToRewardTrack", &Balance::MiscData::OpenSpecOpsToRewardTrack),
        Field("DeltaDnaInAppMessagingDisabled", &Balance::MiscData::DeltaDnaInAppMessagingDisabled),
        Field("DeltaDnaPushNotificationsDisabled", &Balance::MiscData::DeltaDnaPushNotificationsDisabled),
        Field("LocalNotificationsDisabled", &Balance::MiscData::LocalNotificationsDisabled),
        Field("CardRefreshTime", &Balance::MiscData::CardRefreshTime),
        Field("ResearcherAdId", &Balance::MiscData::ResearcherAdId),
        Field("FreeGachaAdId", &Balance::MiscData::FreeGachaAdId),
        Field("WorldId", &Balance::MiscData::WorldId),
        Field("ExtraResChance", &Balance::MiscData::ExtraResChance));
};
