/*
 * Builds one table row from either a leaderboard place or a rank reward. Both public constructors
 * first run the private one, which makes the two rank texts, then set the header and reward, and
 * last subscribe to the value the row follows. BindReward turns the first reward of the entry into
 * an icon and up to two texts. Dispose ends the subscriptions before the properties and texts they
 * could touch.
 */
#include "UI/Screens/Events/EventListItemData.h"

#include "Localization/LocalizationFacade.h"
#include "Localization/ReservedLocales.h"
#include "UI/Screens/BattlePass/RewardVisuals.h"
#include "UI/Text/LocaleKeyExt.h"
#include "log/EngineLog.h"

namespace UI::Screens::Events {

using Balance::Rewards::RewardType;
using Localization::ReservedLocales;
using Text::LocaleKeyExt;

EventListItemData::EventListItemData(const ILeaderboards& leaderboards)
    : _rankName(LocaleKeyExt::GetLocale(ReservedLocales::RankX)),
      _rankSubText(LocaleKeyExt::GetLocale(ReservedLocales::EventSubText)) {
    _rankName->BindStaticParam("0", leaderboards.EventRank().Value().Value());
    _rankSubText->BindReactiveParam<int>("tokens", _tokens);
}

EventListItemData::EventListItemData(const Balance::Events::LeaderboardReward& place, const ILeaderboards& leaderboards,
                                     const GameLogic::Modules::Resource::IResourceModule& resources,
                                     const Balance::MiscData& misc)
    : EventListItemData(leaderboards) {
    _header.Set(place.Position);
    _isLeaderboard = true;
    _isActive.Set(true);  // every place counts as reached
    BindReward(place.RewardData, "place " + place.Position);
    _disposableList += resources.GetResource(misc.EventToken).Subscribe(
        [this](const Scripts::Utils::MathUtils::BigDouble& amount) { _tokensAmount = amount; });
}

EventListItemData::EventListItemData(const Balance::Events::EventRankRewardData& rank, const ILeaderboards& leaderboards)
    : EventListItemData(leaderboards) {
    // Stored before the subscription below, because its handler compares against this field: with
    // a target of 5, an event rank of 4 leaves the row inactive and 5 makes it active.
    _targetRank = rank.Rank;
    _header.Set(std::to_string(rank.Rank.Value()));
    BindReward(rank.RewardData, "rank " + std::to_string(rank.Rank.Value()));
    _disposableList += leaderboards.EventRank().Subscribe(
        [this](const TypedEntities::Level& eventRank) { _isActive.Set(eventRank.Value() >= _targetRank.Value()); });
}

void EventListItemData::BindReward(const std::vector<Balance::Rewards::RewardData>& rewards, const std::string& entry) {
    // Leaves _rewardText null, so RewardText() falls back to _noText.
    if (rewards.empty()) {
        Platform::EngineLog::Error("The event reward of " + entry + " has no reward; its row shows none");
        return;
    }
    const auto& reward = rewards.front();
    auto visual = BattlePass::RewardVisuals::TrackReward(reward);
    _rewardIcon = visual.Icon;
    if (!visual.Name) return;  // None, Researcher, or a reward that cannot be drawn (logged)
    // The chest's name becomes the whole text, and _rewardName stays null, which Dispose has to
    // allow for.
    if (reward.Reward == RewardType::Gacha) {
        _rewardText = std::move(visual.Name);
        return;
    }
    // The name is moved into the member before the text binds to it, since the text refers to it
    // from then on; both are released together in Dispose.
    _rewardName = std::move(visual.Name);
    _rewardText = LocaleKeyExt::GetLocale(ReservedLocales::ItemNumberX);
    _rewardText->BindLocaleParam("item", *_rewardName).BindStaticParam("0", reward.Value);
}

void EventListItemData::Dispose() {
    // The destructor calls Dispose again after an explicit call, so the second run must do
    // nothing.
    if (_disposed) return;
    _disposed = true;
    _disposableList.Dispose();
    _rankName->Dispose();
    _rankSubText->Dispose();
    if (_rewardText) _rewardText->Dispose();
    if (_rewardName) _rewardName->Dispose();
    _header.Dispose();
    _showSubText.Dispose();
    _isActive.Dispose();
    _tokens.Dispose();
}

}  // namespace UI::Screens::Events
