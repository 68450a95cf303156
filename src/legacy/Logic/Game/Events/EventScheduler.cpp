#include "Logic/Game/Events/EventScheduler.h"

#include "Logic/Game/GameState.h"
#include "Logic/Models/Game/WorldModels.h"

namespace Logic::Game::Events {

const Models::Game::Events::EventSchedulerConfig* EventScheduler::Config() const {
    return _gameState && _gameState->Config ? _gameState->Config->EventSchedulerConfig : nullptr;
}

}  // namespace Logic::Game::Events
