#include "Logic/Game/ProducingIndustry.h"

#include "Logic/Game/Industries/IndustryManager.h"

namespace Logic::Game {

const ProducingIndustry::BigDouble ProducingIndustry::VisibleDurationThreshold = BigDouble(0.5);

std::shared_ptr<ProducingIndustry> ProducingIndustry::Create(const std::shared_ptr<Industries::IndustryManager>& parent,
                                                             const Models::Game::Items::IndustryItem* config) {
    if (!parent || !parent->GameState()) throw ::Platform::InvalidOperationError("Cannot create a producing industry without its industry");
    if (!config) throw ::Platform::InvalidOperationError("Cannot create a producing industry: its industry item is missing");
    Logic::Game::GameState& state = *parent->GameState();
    auto unit = CreateStorage<ProducingIndustry>(state, config, config, 0, "the industry item");
    unit->_parentRef = UnitRef<Industries::IndustryManager>(parent);
    unit->_rand = std::make_shared<Utilities::Rand>(static_cast<std::int32_t>(state.Random->Next()));
    unit->ProducingScience = std::make_shared<Science::ProducingScience>(unit);
    unit->Initialize();
    return unit;
}

std::shared_ptr<Industries::IndustryManager> ProducingIndustry::Manager() const { return _parentRef.UnitOrDefault(); }

void ProducingIndustry::Initialize() {
    Config = ConfigAs<Models::Game::Items::IndustryItem>("IndustryItem");
}

}  // namespace Logic::Game
