#pragma once

// FakeEventLeaderboardsModule: a leaderboard whose places, rank rewards, rank and tokens a test
// sets. CollectRewards is counted and, once the schedule lets it (CanCollect), does what the
// game's module does to the world: clears the tokens, closes the event (MarkFinished) and runs
// OnCollect, where a test moves the schedule to its next event.

#include <functional>
#include <memory>

#include "GameLogic/Modules/Events/IEventLeaderboardsModule.h"
#include "GameLogic/Modules/Events/IEventScheduleModule.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"

namespace Support {

class FakeEventLeaderboardsModule final : public GameLogic::Modules::Events::IEventLeaderboardsModule {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    explicit FakeEventLeaderboardsModule(std::shared_ptr<GameLogic::Modules::Events::IEventScheduleModule> schedule)
        : _schedule(std::move(schedule)) {}

    const Platform::Rx::IReadOnlyReactiveCollection<Balance::Events::EventRankRewardData>& RankRewards() const override {
        return rankRewards;
    }
    const Platform::Rx::IReadOnlyReactiveCollection<Balance::Events::LeaderboardReward>& LeaderboardRewards() const override {
        return leaderboardRewards;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::Level>& EventRank() const override { return eventRank; }
    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::LeaderboardSlotId>& LeaderboardSlot() const override {
        return slot;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& TokensCurrent() const override { return tokensCurrent; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& TokensToNext() const override { return tokensToNext; }
    const Platform::Rx::IReadOnlyReactiveProperty<float>& TokensProgress() const override { return tokensProgress; }
    const Platform::Rx::IReadOnlyReactiveProperty<int>& CompletedPlaces() const override { return completedPlaces; }

    void CollectRewards() override {
        ++collects;
        if (!_schedule->CanCollect().Value()) return;
        tokensCurrent.Set(BigDouble(0.0));
        _schedule->MarkFinished(_schedule->Event().Value().TypeId);
        if (OnCollect) OnCollect();
    }

    // The subscriptions the tables hold on the module's token values.
    std::size_t TokenObservers() const { return tokensCurrent.ObserverCount() + tokensToNext.ObserverCount(); }

    Platform::Rx::ReactiveCollection<Balance::Events::EventRankRewardData> rankRewards;
    Platform::Rx::ReactiveCollection<Balance::Events::LeaderboardReward> leaderboardRewards;
    Platform::Rx::ReactiveProperty<TypedEntities::Level> eventRank{TypedEntities::Level(1)};
    Platform::Rx::ReactiveProperty<TypedEntities::LeaderboardSlotId> slot{TypedEntities::LeaderboardSlotId("bronze")};
    Platform::Rx::ReactiveProperty<BigDouble> tokensCurrent{BigDouble(0.0)};
    Platform::Rx::ReactiveProperty<BigDouble> tokensToNext{BigDouble(0.0)};
    Platform::Rx::ReactiveProperty<float> tokensProgress{0.0f};
    Platform::Rx::ReactiveProperty<int> completedPlaces{0};
    int collects = 0;
    std::function<void()> OnCollect;

private:
    std::shared_ptr<GameLogic::Modules::Events::IEventScheduleModule> _schedule;
};

}  // namespace Support
