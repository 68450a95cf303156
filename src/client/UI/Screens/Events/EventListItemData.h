#pragma once

// EventListItemData: one row of the event info dialog's tables, over a leaderboard place or an
// event rank's reward.
// - RankName is "rank.x" with the player's event rank at the moment the row was made;
//   RankSubText "event.rewarditem.subtext" with its tokens at 0; ShowSubText stays false.
// - A place row is always active, its header the place's label; a rank row is active while the
//   event rank is at least its rank, its header the rank.
// - The reward shown is the first of the entry: its icon and "item.number.x" (the item's, or the
//   rarity's, name and the amount), a chest's name alone. A reward that cannot be drawn, or an
//   entry without rewards, is logged and shows no icon and no text.
// Dispose releases the texts and subscriptions (also on destruction); the modules must outlive
// the row until then.

#include <memory>
#include <optional>
#include <string>

#include "Balance/Events/EventsConfig.h"
#include "Balance/MiscData.h"
#include "GameLogic/Modules/Events/IEventLeaderboardsModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "UI/Text/ILocale.h"
#include "UI/Views/IEventListItemData.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace UI::Screens::Events {

class EventListItemData final : public Views::IEventListItemData, public Platform::Rx::IDisposable {
public:
    using ILeaderboards = GameLogic::Modules::Events::IEventLeaderboardsModule;

    // A leaderboard place; follows the held event tokens.
    EventListItemData(const Balance::Events::LeaderboardReward& place, const ILeaderboards& leaderboards,
                      const GameLogic::Modules::Resource::IResourceModule& resources, const Balance::MiscData& misc);
    // An event rank's reward; follows the event rank.
    EventListItemData(const Balance::Events::EventRankRewardData& rank, const ILeaderboards& leaderboards);
    ~EventListItemData() override { Dispose(); }

    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& Header() const override { return _header; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& RankName() const override { return _rankName->Locale(); }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& RankSubText() const override {
        return _rankSubText->Locale();
    }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& ShowSubText() const override { return _showSubText; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsActive() const override { return _isActive; }
    const Sprite& RewardIcon() const override { return _rewardIcon; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& RewardText() const override {
        return _rewardText ? _rewardText->Locale() : _noText;
    }

    bool IsLeaderboard() const { return _isLeaderboard; }
    TypedEntities::Level TargetRank() const { return _targetRank; }
    // The held event tokens (place rows only).
    const Scripts::Utils::MathUtils::BigDouble& TokensAmount() const { return _tokensAmount; }

    void Dispose() override;

private:
    explicit EventListItemData(const ILeaderboards& leaderboards);
    void BindReward(const std::vector<Balance::Rewards::RewardData>& rewards, const std::string& entry);

    Platform::Rx::ReactiveProperty<std::string> _header;
    std::shared_ptr<Text::ILocale> _rankName;
    std::shared_ptr<Text::ILocale> _rankSubText;
    Platform::Rx::ReactiveProperty<bool> _showSubText{false};
    Platform::Rx::ReactiveProperty<bool> _isActive{false};
    Platform::Rx::ReactiveProperty<int> _tokens{0};
    Sprite _rewardIcon;
    // The reward's text and the name it shows (the name is empty for a chest, which shows it alone).
    std::shared_ptr<Text::ILocale> _rewardText;
    std::shared_ptr<Text::ILocale> _rewardName;
    Platform::Rx::ReactiveProperty<std::string> _noText;
    bool _isLeaderboard = false;
    TypedEntities::Level _targetRank;
    Scripts::Utils::MathUtils::BigDouble _tokensAmount;
    Platform::Rx::DisposableList _disposableList;
    bool _disposed = false;
};

}  // namespace UI::Screens::Events
