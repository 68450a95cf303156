#pragma once

#include <map>
#include <memory>

#include "Balance/Events/EventsConfig.h"
#include "Balance/MiscData.h"
#include "GameLogic/Common/Updater/IUpdatable.h"
#include "GameLogic/Modules/Events/IEventLeaderboardsModule.h"
#include "GameLogic/Modules/Events/IEventScheduleModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Rewards/IRewardApplier.h"
#include "PlayerState/EventsState.h"
#include "PlayerState/State.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::Events {

// The event leaderboard, bound in both worlds; it follows the schedule's current event. Each
// place's token requirement is its pace table read at the event's elapsed time: linear between
// points (floored), the first point's amount before the second point, and the last segment
// extended past the last point. The position is recomputed every frame from the event token held;
// nothing of it is saved (the tokens are a resource, the rank is the event world's).
class EventsLeaderboardModule final : public IEventLeaderboardsModule,
                                      public Platform::Rx::IDisposable,
                                      public Common::Updater::IUpdatable {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    // Empty arguments are an ArgumentNullError, no MiscData an InvalidOperationError, a bad
    // configuration the FormatError of its Validate. An event type without a schedule entry or
    // without places, or a place without a pace table (or one without points), is an
    // InvalidOperationError when that type becomes current.
    EventsLeaderboardModule(std::shared_ptr<PlayerState::State> state,
                            std::shared_ptr<const Balance::Events::EventsConfig> eventsConfig,
                            std::shared_ptr<const Balance::MiscData> miscData,
                            std::shared_ptr<IEventScheduleModule> eventScheduleModule,
                            std::shared_ptr<Resource::IResourceModule> resourcesStorage,
                            std::shared_ptr<Rewards::IRewardApplier> rewardApplier);
    EventsLeaderboardModule(const EventsLeaderboardModule&) = delete;
    EventsLeaderboardModule& operator=(const EventsLeaderboardModule&) = delete;
    ~EventsLeaderboardModule() override;

    const Platform::Rx::IReadOnlyReactiveCollection<Balance::Events::EventRankRewardData>& RankRewards()
        const override {
        return _rankRewards;
    }
    const Platform::Rx::IReadOnlyReactiveCollection<Balance::Events::LeaderboardReward>& LeaderboardRewards()
        const override {
        return _leaderboardRewards;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::Level>& EventRank() const override { return _eventRank; }
    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::LeaderboardSlotId>& LeaderboardSlot() const override {
        return _currentSlot;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& TokensCurrent() const override { return _tokensCurrent; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& TokensToNext() const override { return _tokensToNext; }
    const Platform::Rx::IReadOnlyReactiveProperty<float>& TokensProgress() const override { return _tokensProgress; }
    const Platform::Rx::IReadOnlyReactiveProperty<int>& CompletedPlaces() const override { return _completedPlaces; }

    void CollectRewards() override;

    // A slot's token requirement at `time` since the event's start; a slot of another type is a
    // KeyNotFoundError.
    BigDouble GetRequiredItems(const TypedEntities::LeaderboardSlotId& slotId, TypedEntities::TimeStamp time) const;

    void Update() override;
    void Dispose() override;

private:
    void OnEventChange(const PlayerState::EventInfo& event);
    void CalculatePosition(TypedEntities::TimeStamp elapsed);
    TypedEntities::Level CurrentEventRank() const;

    Platform::Rx::ReactiveCollection<Balance::Events::EventRankRewardData> _rankRewards;
    Platform::Rx::ReactiveCollection<Balance::Events::LeaderboardReward> _leaderboardRewards;
    Platform::Rx::ReactiveProperty<TypedEntities::Level> _eventRank{TypedEntities::Level::One()};
    Platform::Rx::ReactiveProperty<TypedEntities::LeaderboardSlotId> _currentSlot;
    std::shared_ptr<IEventScheduleModule> _eventScheduleModule;
    Platform::Rx::ReactiveProperty<BigDouble> _tokensCurrent{BigDouble::Zero};
    Platform::Rx::ReactiveProperty<BigDouble> _tokensToNext{BigDouble::Zero};
    Platform::Rx::ReactiveProperty<float> _tokensProgress{0.0f};
    Platform::Rx::DisposableList _disposableList;
    std::shared_ptr<const Balance::Events::EventsConfig> _eventsConfig;
    TypedEntities::TimeStamp _duration;
    std::map<TypedEntities::LeaderboardSlotId, Balance::Events::LeaderboardTimeData> _places;
    std::shared_ptr<Resource::IResourceModule> _resourcesStorage;
    std::shared_ptr<const Balance::MiscData> _miscData;
    Platform::Rx::ReactiveProperty<int> _completedPlaces{0};
    std::shared_ptr<PlayerState::State> _state;
    TypedEntities::EventTypeId _type;
    std::shared_ptr<Rewards::IRewardApplier> _rewardApplier;
};

}  // namespace GameLogic::Modules::Events
