#pragma once

// The weekly event scheduler of the old state: a plain object held by the game state. It finds
// the event window of the week, unlocks the event feature once the main world's rank is high
// enough, makes the event world when an event starts, rotates through the configured event worlds
// and computes an event's rank and leaderboard rewards.
//
// Two clocks: the device's universal time for the weekly window, CanStartEvent and the elapsed
// event time; the game state's CurrentTime for CanFinishEvent, EventStartsIn and EventExpiresIn.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Logic/Game/GameState.h"
#include "Protobuf/ProtoObject.h"
#include "rx/Event.h"
#include "rx/Subscription.h"
#include "time/DateTime.h"
#include "time/TimeSpan.h"

namespace Logic::Models::Game::Events {
class EventSchedulerConfig;
}

namespace Logic::Game {
class WorldState;
}  // namespace Logic::Game

namespace Logic::Game::Events {

class EventScheduler final : public Protobuf::ProtoObject {
public:
    using RawReward = Logic::Game::GameState::RawReward;

    EventScheduler() = default;  // readers: first-event flag set only
    explicit EventScheduler(Logic::Game::GameState& gameState) : _gameState(&gameState) {}

    // The game state's config's scheduler config, or nullptr.
    const Models::Game::Events::EventSchedulerConfig* Config() const;

    // The window, then active once the main world's rank has reached RankToUnlock (the Event
    // feature unlocked when still locked); inactive, it waits for the main world's rank starts.
    void StateLoaded();
    // The window of this week from the universal clock. ArgumentOutOfRangeError naming the field
    // for a start or finish day outside 0..6.
    void GetEventDates();
    void DayChanged() { GetEventDates(); }
    // Active once the main world's rank has reached RankToUnlock: the Event feature unlocked and
    // the rank starts no longer followed.
    void TryActivate();
    // Inside the window and active: a new world for the next event, its finish time fixed to the
    // window's end, the switch to it, EventStarted. Otherwise nothing.
    void StartEvent();
    // The event world destroyed, the next event in turn, EventFinished; the caller switches back.
    // InvalidOperationError without an event world or without configured events.
    void FinishEvent();
    // The event's rank rewards: one reward model of the event per rank above 1. None without an
    // event world, and when neither active nor finishable.
    std::optional<RawReward> GetEventRewards() const;
    // Every leaderboard position of the event from the easiest up to the best one the trophies
    // meet at the elapsed time. None as for GetEventRewards.
    std::optional<RawReward> GetLeaderBoardRewards() const;

    bool CanStartEvent() const;
    bool CanFinishEvent() const;
    bool CanCollectRewards() const { return CanFinishEvent(); }
    // The configured event at _lastEventIndex: InvalidOperationError without a config,
    // IndexOutOfRangeError for an index outside the list.
    const Models::Game::WorldModel* NextEvent() const;
    // The running event world's config, else NextEvent.
    const Models::Game::WorldModel* ActualWorld() const;
    std::optional<std::string> ActiveEventName() const;
    // The event world's trophies (truncated), 0 without one.
    std::int32_t CurrentTokens() const;
    ::Platform::TimeSpan EventElapsedTime() const;
    // The leaderboard position after the one reached, kept inside the event's positions (0 when
    // it has none).
    std::int32_t NextLeaderboardItemIndex() const;
    ::Platform::TimeSpan EventStartsIn() const;
    ::Platform::TimeSpan EventExpiresIn() const;
    std::optional<::Platform::DateTime> StartTime() const;
    std::optional<::Platform::DateTime> EndTime() const;
    ::Platform::DateTime NextEventStartTime() const { return _startTime; }
    ::Platform::DateTime NextEventEndTime() const { return _finishTime; }

    // Not saved: restored from the reading context's "GameState".
    Logic::Game::GameState* _gameState = nullptr;

    // Saved members.
    std::shared_ptr<WorldState> CurrentEventWorld;
    ::Platform::DateTime _eventFinishTime;
    std::int32_t _lastEventIndex = 0;
    bool _isFirstEvent = true;

    // In memory only.
    ::Platform::Rx::Event<> EventStarted{"EventStarted"};
    ::Platform::Rx::Event<> EventFinished{"EventFinished"};
    bool IsActive = false;
    ::Platform::DateTime _startTime;
    ::Platform::DateTime _finishTime;

private:
    // Main rank >= RankToUnlock.
    bool RankReached() const;
    ::Platform::Rx::Subscription _rankStarted;
};

}  // namespace Logic::Game::Events
