#pragma once

// The base of every unit of the old game state. A unit made for a new game registers at once and
// gets its id (`Attach`, called first by each kind's `Create`); a unit made by the readers starts
// empty and registers when its saved `Id` is set, once its state is known.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Logic/Game/GameState.h"
#include "Logic/Game/IGameStateUnit.h"
#include "Logic/Game/UnitRef.h"
#include "Protobuf/ProtoObject.h"

namespace Logic::Game {

class GameStateUnit : public Protobuf::ProtoObject, public IGameStateUnit, public std::enable_shared_from_this<GameStateUnit> {
public:
    // The readers' constructor: no state, not registered.
    GameStateUnit() = default;
    GameStateUnit(const GameStateUnit&) = delete;
    GameStateUnit& operator=(const GameStateUnit&) = delete;

    Logic::Game::GameState* GameState() const override { return _gameState; }
    // The readers set the state delivered as "GameState" before the id.
    void SetGameState(Logic::Game::GameState* gameState) { _gameState = gameState; }
    std::shared_ptr<IGameStateUnit> Parent() const override { return _parent.UnitOrDefault(); }
    std::int64_t Id() const override { return _id; }
    // Stores the id; a non-zero id registers the unit in its state under it.
    // InvalidOperationError "Failed to register unit {0}: no game state" without a state.
    void SetId(std::int64_t id);
    std::int32_t Priority() const override { return _priority; }
    bool IsDestroyed() const override { return _destroyed; }
    void AssignId(std::int64_t id) override { _id = id; }
    void StateLoaded(double elapsedTime) override { HandleStateLoaded(elapsedTime); }
    void UpdateState(double elapsedSeconds) override { HandleUpdateState(elapsedSeconds); }
    void DayChanged() override { HandleDayChanged(); }
    // InvalidOperationError "Unit {0}({1}) is already destroyed!" the second time; else the hook,
    // the flag, and out of the registry.
    void Destroy() override;
    void Reset() override { HandleReset(); }
    int CompareTo(const IGameStateUnit& other) const override;

    // Reader hook: a unit saved as destroyed leaves the registry again.
    void Deserialized();

    // The state's requirement check; false without a state unless there is nothing to check.
    bool CheckRequirements(const std::vector<const Models::Game::Requirements::Requirement*>* requirements) const {
        return _gameState ? _gameState->CheckRequirements(requirements) : !requirements || requirements->empty();
    }

    void SetDestroyed(bool value) { _destroyed = value; }
    void SetPriority(std::int32_t value) { _priority = value; }

    // "Id:{0}, Type:{1}".
    std::string ToString() const override;
    // The class name without its namespace ("GoldStorage").
    std::string TypeName() const;

    // Saved members ("Id", "_destroyed", "_parent", "_priority").
    std::int64_t _id = 0;
    bool _destroyed = false;
    UnitRef<IGameStateUnit> _parent;
    std::int32_t _priority = 0;

protected:
    // The unit steps of a creating constructor: the state, a reference to the parent when there
    // is one, then registration (which gives the id).
    static void Attach(const std::shared_ptr<GameStateUnit>& unit, Logic::Game::GameState& gameArea,
                       const std::shared_ptr<IGameStateUnit>& parent = nullptr);

    virtual void HandleStateLoaded(double /*elapsedTime*/) {}
    virtual void HandleUpdateState(double /*elapsedSeconds*/) {}
    virtual void HandleDayChanged() {}
    virtual void HandleDestroy() {}
    virtual void HandleReset() {}

private:
    Logic::Game::GameState* _gameState = nullptr;
};

}  // namespace Logic::Game
