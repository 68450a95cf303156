#include "Balance/GameBalance.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Balance/BalanceChecks.h"
#include "Balance/ResearcherChecks.h"
#include "errors/Error.h"
#include "json/Json.h"
#include "text/NumberText.h"

namespace Balance {
namespace {

// Just the conversion ratio of a balance, when given and not null.
struct GivenMisc {
    std::optional<BigDouble> HardToSoftCurrencyConversionRatio;
};
struct GivenRatio {
    std::optional<GivenMisc> MiscBalance;
};

}  // namespace
}  // namespace Balance

template <>
struct Platform::Json::Fields<Balance::GivenMisc> {
    static constexpr auto List =
        std::make_tuple(Field("HardToSoftCurrencyConversionRatio", &Balance::GivenMisc::HardToSoftCurrencyConversionRatio));
};
template <>
struct Platform::Json::Fields<Balance::GivenRatio> {
    static constexpr auto List = std::make_tuple(Field("MiscBalance", &Balance::GivenRatio::MiscBalance));
};

namespace Balance {

namespace {

using Checks::Fail;
using Checks::KeyText;
using Checks::RecordPath;

// Two missions of one rank with one id clash when some player would get both: when either has no
// test group or both name the same group. In an event world every mission of the table is keyed
// by its id alone.
void CheckMissions(const GameBalance& balance) {
    if (!balance.Missions) return;
    const auto& missions = *balance.Missions;
    const bool eventWorld = balance.MiscBalance && balance.MiscBalance->WorldId.Value() &&
                            balance.MiscBalance->WorldId != ::TypedEntities::WorldId::Main();
    // Earlier records of each id, so that only records sharing an id are compared.
    std::map<::TypedEntities::MissionId, std::vector<std::size_t>> byId;
    for (std::size_t j = 0; j < missions.size(); ++j) {
        std::vector<std::size_t>& earlier = byId[missions[j].Id];
        for (const std::size_t i : earlier) {
            const MissionData& a = missions[i];
            const MissionData& b = missions[j];
            if (eventWorld) {
                Fail(RecordPath("Missions", j, "Id"),
                     KeyText(b.Id) + " is also the id of Missions[" + std::to_string(i) + "]");
            }
            if (a.Rank != b.Rank) continue;
            if (!a.AbTestConfig || !b.AbTestConfig || *a.AbTestConfig == *b.AbTestConfig) {
                Fail(RecordPath("Missions", j, "Id"), KeyText(b.Id) + " is also the id of Missions[" + std::to_string(i) +
                                                          "] of the same rank");
            }
        }
        earlier.push_back(j);
    }
}

void CheckGenerators(const GameBalance& balance) {
    if (!balance.Generators) return;
    for (std::size_t i = 0; i < balance.Generators->size(); ++i) {
        if (!(*balance.Generators)[i].Crit) {
            Fail(RecordPath("Generators", i, "Crit"), "missing; every generator needs its crit record");
        }
    }
}

// The catch-up builds each industry's chain from the item it produces, and the trades follow it.
void CheckIndustries(const GameBalance& balance) {
    if (!balance.Industries) return;
    for (std::size_t i = 0; i < balance.Industries->size(); ++i) {
        if (!(*balance.Industries)[i].ProducingItem.Value()) {
            Fail(RecordPath("Industries", i, "ProducingItem"), "missing; every industry needs the item it produces");
        }
    }
}

void CheckRewardTiers(const GameBalance& balance) {
    if (!balance.SpecOpsRewardTrackTiers) return;
    for (std::size_t i = 0; i < balance.SpecOpsRewardTrackTiers->size(); ++i) {
        const int id = (*balance.SpecOpsRewardTrackTiers)[i].Id;
        // A tier's id is its bit in the saved 64-bit sets of taken rewards.
        if (id < 0 || id > 63) {
            Fail(RecordPath("SpecOpsRewardTrackTiers", i, "Id"), std::to_string(id) + " is outside 0..63");
        }
    }
}

void CheckDailyGifts(const GameBalance& balance) {
    if (!balance.SpecOpsDailyGifts) return;
    for (std::size_t i = 0; i < balance.SpecOpsDailyGifts->size(); ++i) {
        const auto& group = (*balance.SpecOpsDailyGifts)[i];
        if (group.Trophy.size() != group.Rewards.size()) {
            Fail(RecordPath("SpecOpsDailyGifts", i, "Trophy"),
                 "has " + std::to_string(group.Trophy.size()) + " entries for " + std::to_string(group.Rewards.size()) +
                     " rewards; each gift needs its tokens");
        }
    }
}

// The battle pass draws a mission for a slot at the player's rank, from its unlock rank to the last:
// each such rank of the rank table needs a template it can draw (never a RankReachedInLte one) and,
// for each template it can draw, a reward entry of that template's size. Ranks are checked from the
// lowest, so the error names the first rank that lacks one.
void CheckBattlePassMissions(const GameBalance& balance) {
    if (!balance.SpecOpsData || !balance.BattlepassConfig || !balance.Ranks) return;
    const auto& templates = *balance.SpecOpsData;
    const auto& rewards = balance.SpecOpsRewardSizeConfig ? *balance.SpecOpsRewardSizeConfig : std::vector<SpecOpsRewardSizeData>{};
    const ::TypedEntities::Level unlock = balance.BattlepassConfig->UnlockRank;
    std::set<::TypedEntities::Level> ranks;
    for (const RankData& rank : *balance.Ranks) {
        if (rank.Rank >= unlock) ranks.insert(rank.Rank);
    }
    for (const ::TypedEntities::Level rank : ranks) {
        const std::string rankText = std::to_string(rank.Value());
        bool drawable = false;
        for (std::size_t i = 0; i < templates.size(); ++i) {
            const auto& data = templates[i];
            const bool rankOnly = data.Condition && data.Condition->ConditionType == ConditionType::RankReachedInLte;
            if (rankOnly || rank < data.RankMin || data.RankMax < rank) continue;
            drawable = true;
            const bool rewarded = std::any_of(rewards.begin(), rewards.end(), [&](const SpecOpsRewardSizeData& reward) {
                return reward.RewardSize == data.RewardSize && reward.RankMin <= rank && rank <= reward.RankMax;
            });
            if (!rewarded) {
                Fail(RecordPath("SpecOpsData", i, "RewardSize"),
                     "no SpecOpsRewardSizeConfig entry of size " + KeyText(data.RewardSize) + " for rank " + rankText +
                         ", at which the battle pass draws this template");
            }
        }
        if (!drawable) {
            Fail("SpecOpsData", "no mission template for rank " + rankText + "; the battle pass draws one at every rank from " +
                                    std::to_string(unlock.Value()) + " (BattlepassConfig.UnlockRank) to the last rank");
        }
    }
}

void CheckMisc(const GameBalance& balance) {
    if (!balance.MiscBalance) return;
    const std::string& ranks = balance.MiscBalance->RanksToTriggerOffers;
    if (!ParseRanksToTriggerOffers(ranks)) {
        Fail("MiscBalance.RanksToTriggerOffers", "\"" + ranks + "\" is not a list of rank numbers separated by \".\"");
    }
}

// The conversion ratio has no use at zero or below, but a balance may leave it out altogether,
// so it is checked only where the document gives it. Whether it does is read again from the text,
// for that one member, and only when the ratio read is not above zero.
void CheckConversionRatio(std::string_view text, const GameBalance& balance) {
    if (!balance.MiscBalance || balance.MiscBalance->HardToSoftCurrencyConversionRatio > BigDouble(0.0)) return;
    const auto given = Platform::Json::ReadText<GivenRatio>(text);
    if (given.MiscBalance && given.MiscBalance->HardToSoftCurrencyConversionRatio) {
        Fail("MiscBalance.HardToSoftCurrencyConversionRatio", "must be greater than 0");
    }
}

}  // namespace

std::optional<std::vector<int>> ParseRanksToTriggerOffers(std::string_view text) {
    std::vector<int> ranks;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('.', start);
        const std::optional<int> rank =
            Platform::Text::TryParseInt32(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (!rank) return std::nullopt;
        ranks.push_back(*rank);
        if (end == std::string_view::npos) return ranks;
        start = end + 1;
    }
}

void RequireMiscBalance(const MiscData* misc) {
    if (!misc) throw Platform::InvalidOperationError("The world's balance has no MiscBalance");
}

void GameBalance::Validate() const {
    using Checks::CheckUnique;
    CheckUnique(Generators, "Generators", "Id", &GeneratorData::Id);
    CheckGenerators(*this);
    CheckUnique(Industries, "Industries", "Id", &IndustryData::Id);
    CheckIndustries(*this);
    CheckUnique(Resources, "Resources", "Id", &ResourceData::Id);
    CheckUnique(Trades, "Trades", "Resource", &TradesData::Resource);
    CheckUnique(TimeSkips, "TimeSkips", "Id", &TimeSkipData::Id);
    CheckMissions(*this);
    CheckUnique(Researchers, "Researchers", "Id", &ResearcherData::Id);
    CheckUnique(ResearcherRankCosts, "ResearcherRankCosts", "Rarity", &ResearcherRankData::Rarity);
    Checks::CheckResearchers(*this);
    Checks::CheckCardShop(*this);
    CheckUnique(Store, "Store", "InternalId", &::Balance::Store::StoreData::InternalId);
    CheckUnique(GachaLootTable, "GachaLootTable", "Id", &::Balance::Store::GachaLootTableData::Id);
    CheckUnique(GachaScripts, "GachaScripts", "GachaId", &::Balance::Store::GachaScriptData::GachaId);
    CheckRewardTiers(*this);
    // A saved gift group is found again by its id.
    CheckUnique(SpecOpsDailyGifts, "SpecOpsDailyGifts", "GroupId", &::Balance::Store::SpecOpsDailyGifts::GroupId);
    CheckDailyGifts(*this);
    // A saved battle-pass slot finds its template and reward again by their ids.
    CheckUnique(SpecOpsData, "SpecOpsData", "Id", &::Balance::SpecOpsData::Id);
    CheckUnique(SpecOpsRewardSizeConfig, "SpecOpsRewardSizeConfig", "Id", &SpecOpsRewardSizeData::Id);
    CheckBattlePassMissions(*this);
    CheckMisc(*this);
    Checks::CheckNumbers(*this);
    Checks::CheckReferences(*this);
}

GameBalance GameBalance::FromJson(std::string_view text) {
    GameBalance balance = Platform::Json::ReadText<GameBalance>(text);
    balance.Validate();
    CheckConversionRatio(text, balance);
    return balance;
}

}  // namespace Balance
