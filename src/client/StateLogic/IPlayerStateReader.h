#pragma once

// IPlayerStateReader: where the previous generation's start-up took its player's state from.
// PlayerStateData keeps the config database the state's models live in, so the state never
// outlives them.

#include <memory>
#include <optional>
#include <string>

#include "Logic/Game/GameState.h"
#include "Logic/Models/Base/IModelDatabase.h"
#include "Logic/Player/SavedBlob.h"

namespace StateLogic {

struct PlayerStateData {
    std::shared_ptr<Logic::Models::Base::IModelDatabase> Models;
    std::shared_ptr<Logic::Game::GameState> GameState;
    std::string Json;    // the state's JSON text
    bool IsNew = false;  // a new game: there was no usable saved state
};

class IPlayerStateReader {
public:
    virtual ~IPlayerStateReader() = default;

    virtual PlayerStateData GetPlayerState(const std::shared_ptr<Logic::Models::Base::IModelDatabase>& models) = 0;
    // The saved blob, when there is one.
    virtual std::optional<Logic::Player::SavedBlob> ReadBlob() = 0;
    virtual void MigrateToJson(const std::shared_ptr<Logic::Models::Base::IModelDatabase>& models) = 0;
};

}  // namespace StateLogic
