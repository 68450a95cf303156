#pragma once

// A stateful object of the old game state: it has a 64-bit id in its state's registry, an
// optional parent, a priority for ordered passes, and the life-cycle calls the state makes.

#include <cstdint>
#include <memory>
#include <string>

namespace Logic::Game {

class GameState;

class IGameStateUnit {
public:
    virtual ~IGameStateUnit() = default;

    // The owning state (not owned by the unit), or nullptr before it is known.
    virtual Logic::Game::GameState* GameState() const = 0;
    virtual std::shared_ptr<IGameStateUnit> Parent() const = 0;
    virtual std::int64_t Id() const = 0;
    virtual std::int32_t Priority() const = 0;
    virtual bool IsDestroyed() const = 0;
    // Stores the id only (the registry gives new units their id).
    virtual void AssignId(std::int64_t id) = 0;
    virtual void StateLoaded(double elapsedTime) = 0;
    virtual void UpdateState(double elapsedSeconds) = 0;
    virtual void DayChanged() = 0;
    virtual void Destroy() = 0;
    virtual void Reset() = 0;
    // Priority first, then id, both ascending: <0, 0 or >0.
    virtual int CompareTo(const IGameStateUnit& other) const = 0;
    // "Id:{0}, Type:{1}" for the units of the state.
    virtual std::string ToString() const = 0;
};

}  // namespace Logic::Game
