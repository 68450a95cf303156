#pragma once

// The weekly event scheduler of the old state: a plain object held by the game state, holding the
// current event world while an event runs.

#include <cstdint>
#include <memory>

#include "Protobuf/ProtoObject.h"
#include "rx/Event.h"
#include "time/DateTime.h"

namespace Logic::Models::Game::Events {
class EventSchedulerConfig;
}

namespace Logic::Game {
class GameState;
class WorldState;
}  // namespace Logic::Game

namespace Logic::Game::Events {

class EventScheduler final : public Protobuf::ProtoObject {
public:
    EventScheduler() = default;  // readers: first-event flag set only
    explicit EventScheduler(Logic::Game::GameState& gameState) : _gameState(&gameState) {}

    // The game state's config's scheduler config, or nullptr.
    const Models::Game::Events::EventSchedulerConfig* Config() const;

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
};

}  // namespace Logic::Game::Events
