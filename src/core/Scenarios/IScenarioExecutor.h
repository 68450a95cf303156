#pragma once

#include <memory>

#include "Scenarios/IScenario.h"
#include "engine/Routine.h"

namespace Scenarios {

class IScenarioExecutor {
public:
    virtual ~IScenarioExecutor() = default;
    // Starts the scenario and returns once it has run up to its first wait (fire and forget).
    virtual void ExecuteScenario(std::shared_ptr<IScenario> scenario) = 0;
    // A routine that starts the scenario and ends when the scenario's routine ends, however it
    // ends; awaiting it waits for the scenario.
    virtual Platform::Engine::Routine Execute(std::shared_ptr<IScenario> scenario) = 0;
};

}  // namespace Scenarios
