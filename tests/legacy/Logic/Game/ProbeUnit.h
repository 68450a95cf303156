#pragma once

// A bare unit for the registry tests: records its day-change calls and runs a test's action.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Logic/Game/GameStateUnit.h"

namespace LegacyTests {

class ProbeUnit final : public Logic::Game::GameStateUnit {
public:
    static std::shared_ptr<ProbeUnit> Create(Logic::Game::GameState& state, const std::shared_ptr<Logic::Game::IGameStateUnit>& parent = nullptr) {
        auto unit = std::make_shared<ProbeUnit>();
        Attach(unit, state, parent);
        return unit;
    }
    // As the readers make one: the state first, then the saved id.
    static std::shared_ptr<ProbeUnit> Read(Logic::Game::GameState& state, std::int64_t id) {
        auto unit = std::make_shared<ProbeUnit>();
        unit->SetGameState(&state);
        unit->SetId(id);
        return unit;
    }

    std::vector<std::int64_t>* Visits = nullptr;
    std::function<void()> OnDayChanged;
    int Destroyed = 0;

protected:
    void HandleDayChanged() override {
        if (Visits) Visits->push_back(Id());
        if (OnDayChanged) OnDayChanged();
    }
    void HandleDestroy() override { ++Destroyed; }
};

class OtherUnit final : public Logic::Game::GameStateUnit {
public:
    static std::shared_ptr<OtherUnit> Create(Logic::Game::GameState& state) {
        auto unit = std::make_shared<OtherUnit>();
        Attach(unit, state);
        return unit;
    }
};

}  // namespace LegacyTests
