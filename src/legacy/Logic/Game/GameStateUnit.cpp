/*
 * Moves a unit into and out of its game state's registry and gives units their order. Attach and
 * SetId both lead to AddUnit, the first for new units and the second for read ones, while Destroy
 * and Deserialized lead to RemoveUnit. The state pointer has to be set before any of these can
 * reach the registry.
 */
#include "Logic/Game/GameStateUnit.h"

#include <fmt/format.h>

#include "di/TypeName.h"

namespace Logic::Game {

void GameStateUnit::Attach(const std::shared_ptr<GameStateUnit>& unit, Logic::Game::GameState& gameArea,
                           const std::shared_ptr<IGameStateUnit>& parent) {
    unit->_gameState = &gameArea;
    if (parent) unit->_parent = UnitRef<IGameStateUnit>(parent);
    gameArea.AddUnit(unit);
}

void GameStateUnit::SetId(std::int64_t id) {
    _id = id;
    // Id 0 stands for no registration, so it needs neither a state nor a shared owner.
    if (id == 0) return;
    if (!_gameState) throw ::Platform::InvalidOperationError(fmt::format("Failed to register unit {}: no game state", id));
    auto self = weak_from_this().lock();
    if (!self) throw ::Platform::InvalidOperationError(fmt::format("Failed to register unit {}: it is not held by a shared pointer", id));
    _gameState->AddUnit(self);
}

void GameStateUnit::Destroy() {
    if (_destroyed) throw ::Platform::InvalidOperationError(fmt::format("Unit {}({}) is already destroyed!", _id, TypeName()));
    // The flag follows the hook: if the hook throws, the unit stays registered and Destroy can be
    // called again.
    HandleDestroy();
    _destroyed = true;
    if (_gameState) _gameState->RemoveUnit(*this);
}

void GameStateUnit::Deserialized() {
    if (_destroyed && _id != 0 && _gameState) _gameState->RemoveUnit(*this);
}

int GameStateUnit::CompareTo(const IGameStateUnit& other) const {
    if (_priority != other.Priority()) return _priority < other.Priority() ? -1 : 1;
    if (_id != other.Id()) return _id < other.Id() ? -1 : 1;
    return 0;
}

std::string GameStateUnit::ToString() const { return fmt::format("Id:{}, Type:{}", _id, TypeName()); }

std::string GameStateUnit::TypeName() const { return ::Platform::Di::ShortTypeName(typeid(*this)); }

}  // namespace Logic::Game
