#pragma once

// The saved root of an old player: the profile and the game state.

#include <cstdint>
#include <memory>

#include "Logic/Game/GameState.h"
#include "Protobuf/IProtoContext.h"
#include "Protobuf/ProtoObject.h"
#include "time/DateTime.h"

namespace Logic::Player {

class PlayerProfile final : public Protobuf::ProtoObject {
public:
    PlayerProfile() = default;  // readers
    explicit PlayerProfile(Logic::Game::GameState* gameState) : GameState(gameState) {}

    bool Payer() const { return PaymentCount > 0; }

    std::int32_t _paymentCount = 0;              // in memory; nothing uses it
    Logic::Game::GameState* GameState = nullptr;  // not saved, not owned
    std::int32_t PaymentCount = 0;               // saved
};

class PlayerState final : public Protobuf::ProtoObject, public std::enable_shared_from_this<PlayerState> {
public:
    PlayerState() = default;  // readers: nothing set
    // A new game state over the game config (borrowed) and a profile bound to it.
    explicit PlayerState(const Models::Game::GameModel* config);

    void Setup(::Platform::DateTime currentTime) { GameState->Setup(currentTime); }

    // Reader hooks: "PlayerState" resolves to this player while its members are read.
    void Deserialize(Protobuf::IProtoContext& context) { context.SetReference("PlayerState", shared_from_this()); }
    void Deserialized(Protobuf::IProtoContext& context) { context.SetReference("PlayerState", nullptr); }

    // Saved members.
    std::shared_ptr<PlayerProfile> Profile;
    std::shared_ptr<Logic::Game::GameState> GameState;
};

}  // namespace Logic::Player
