#pragma once

// The storage unit of a world's science, owning one researcher per card of its config.

#include <memory>
#include <optional>
#include <vector>

#include "Logic/Game/Industries/IndustryUnit.h"
#include "Logic/Game/Science/Researcher.h"
#include "Logic/Models/Game/Science/ScienceManagerConfig.h"

namespace Logic::Game::Science {

// What CardReceived carries.
struct CardReceivedArgs {
    Science::Researcher* Researcher = nullptr;
    Scripts::Utils::MathUtils::BigDouble Amount;
};

class ScienceManager final : public Industries::IndustryUnit {
public:
    ScienceManager() = default;  // readers
    // Registered without parent, storing the config's item at 0, then Initialize.
    static std::shared_ptr<ScienceManager> Create(Logic::Game::GameState& gameState, const Models::Game::ManagerConfig* config);

    // One researcher per card of the config, in order, when the save has none. The after-read hook.
    void Initialize();
    // `_config` as a science manager config (InvalidCastError for another model).
    const Models::Game::Science::ScienceManagerConfig* Config() const;
    const std::optional<std::vector<std::shared_ptr<Researcher>>>& Researchers() const { return _researchers; }

    // Saved members.
    std::optional<std::vector<std::shared_ptr<Researcher>>> _researchers;

    // In memory only; raised plainly.
    ::Platform::Rx::Subject<Researcher*> ManagerPromoted;
    ::Platform::Rx::Subject<Researcher*> ManagerReadyToPromote;
    ::Platform::Rx::Subject<CardReceivedArgs> CardReceived;
    ::Platform::Rx::Subject<BigDouble> ScienceSpent;
};

}  // namespace Logic::Game::Science
