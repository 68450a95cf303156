#pragma once

// The storage unit of one industry's product, owning the industry's chain of producing
// industries; a main-world and an event-world kind.

#include <memory>
#include <optional>
#include <vector>

#include "Logic/Game/Industries/IndustryUnit.h"
#include "Logic/Models/Game/WorldModels.h"

namespace Logic::Game {
class ProducingIndustry;
}

namespace Logic::Game::Industries {

class IndustryManager : public IndustryUnit {
public:
    // `Config` from `_config` (InvalidCastError for another model); one producing industry per
    // entry of the model's industry items when the save has none. Also the after-read hook.
    void Initialize();
    const std::optional<std::vector<std::shared_ptr<ProducingIndustry>>>& ProducingIndustries() const { return _producingIndustries; }

    // Saved members.
    std::optional<std::vector<std::shared_ptr<ProducingIndustry>>> _producingIndustries;

    // In memory only.
    const Models::Game::IndustryModel* Config = nullptr;
    std::weak_ptr<IndustryManager> PreviousIndustry;
    bool _isSpecialUnlock = false;

protected:
    IndustryManager() = default;
    // The creating constructor's steps: storage unit, the first industry item's product at 0, Initialize.
    template <typename T>
    static std::shared_ptr<T> Build(Logic::Game::GameState& gameState, const Models::Game::IndustryModel* config) {
        auto unit = CreateStorage<T>(gameState, config, ProductOf(config), 0, "the industry's product");
        unit->Initialize();
        return unit;
    }

private:
    // The first industry item's product; InvalidOperationError for no model or no industry item.
    static const Models::Game::Items::Item* ProductOf(const Models::Game::IndustryModel* config);
};

class MainIndustryManager final : public IndustryManager {
public:
    MainIndustryManager() = default;  // readers
    static std::shared_ptr<MainIndustryManager> Create(Logic::Game::GameState& gameState, const Models::Game::IndustryModel* config);
};

class EventIndustryManager final : public IndustryManager {
public:
    EventIndustryManager() = default;  // readers
    static std::shared_ptr<EventIndustryManager> Create(Logic::Game::GameState& gameState, const Models::Game::IndustryModel* config);
};

}  // namespace Logic::Game::Industries
