#pragma once

#include "Balance/Events/EventsConfig.h"
#include "BigNumbers/BigDouble.h"
#include "TypedEntities/LeaderboardSlotId.h"
#include "TypedEntities/Level.h"
#include "rx/IReadOnlyReactiveCollection.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace GameLogic::Modules::Events {

// The simulated leaderboard of the current event: the places the player's event tokens reach at
// the event's elapsed time, and the collection of what the places and the event ranks pay.
class IEventLeaderboardsModule {
public:
    virtual ~IEventLeaderboardsModule() = default;

    // The current event type's rank rewards, in configuration order.
    virtual const Platform::Rx::IReadOnlyReactiveCollection<Balance::Events::EventRankRewardData>& RankRewards()
        const = 0;
    // Its places, lowest place first (the reverse of the configuration's order).
    virtual const Platform::Rx::IReadOnlyReactiveCollection<Balance::Events::LeaderboardReward>& LeaderboardRewards()
        const = 0;
    // The event world's rank; 1 without an event world.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::Level>& EventRank() const = 0;
    // The best place reached, or the lowest place when none is.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::LeaderboardSlotId>& LeaderboardSlot()
        const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<Scripts::Utils::MathUtils::BigDouble>& TokensCurrent()
        const = 0;
    // The requirement of the first place not reached, or of the best place when all are reached.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<Scripts::Utils::MathUtils::BigDouble>& TokensToNext()
        const = 0;
    // TokensCurrent / TokensToNext, not clamped (1 or more once every place is reached); 1 when
    // the next requirement is 0.
    virtual const Platform::Rx::IReadOnlyReactiveProperty<float>& TokensProgress() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<int>& CompletedPlaces() const = 0;

    // Once the event is over (CanCollect of the schedule): pays every place reached at the end of
    // the event and every rank reached, clears the tokens and closes the event. Otherwise nothing.
    virtual void CollectRewards() = 0;
};

}  // namespace GameLogic::Modules::Events
