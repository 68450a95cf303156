#pragma once

// Builds save states from a world's balance: the whole state of a player who has never played, and
// a fresh event-world record the first time the player enters an event. Nothing here checks the
// balance beyond its keys: an id listed twice where it keys a map (the resources of one storage,
// researchers among the world's resources, generators, researchers, trades) is an ArgumentError
// "An item with the same key has already been added. Key: {id}". Absent tables count as empty.

#include <memory>

#include "Balance/GameBalance.h"
#include "PlayerState/State.h"
#include "time/IClock.h"

namespace GameLogic {

class StateFactory final {
public:
    StateFactory() = delete;

    // A new state from the main world's balance: the common record and the main world, no event world.
    // The world clock's last update is the clock's universal time now.
    static PlayerState::State CreateNewState(const Balance::GameBalance& gameBalance, const Platform::IClock& clock);

    // Replaces state.EventWorld by a fresh record built from the event world's balance; nothing
    // else of the state changes.
    static void CreateEventState(PlayerState::State& state, const Balance::GameBalance& gameBalance,
                                 const Platform::IClock& clock);

private:
    static std::shared_ptr<PlayerState::WorldState> CreateWorldState(const Balance::GameBalance& gameBalance,
                                                                     const Platform::IClock& clock);
};

}  // namespace GameLogic
