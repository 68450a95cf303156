#pragma once

#include <optional>
#include <vector>

#include "Logic/Models/Game/Science/Science.h"
#include "Logic/Models/Game/WorldModels.h"

namespace Logic::Models::Game::Science {

// The world's researcher cards; its Item is the science item the science unit stores.
class ScienceManagerConfig final : public ManagerConfig {
public:
    const std::optional<std::vector<const CardItem*>>& ResearchersConfigs() const { return _researchesConfigs; }

    std::optional<std::vector<const CardItem*>> _researchesConfigs;
};

}  // namespace Logic::Models::Game::Science
