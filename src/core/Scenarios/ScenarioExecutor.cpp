#include "Scenarios/ScenarioExecutor.h"

#include <utility>

#include "engine/RoutineHandle.h"
#include "errors/Error.h"

namespace Scenarios {

void ScenarioExecutor::ExecuteScenario(std::shared_ptr<IScenario> scenario) {
    if (!scenario) throw Platform::ArgumentNullError("Value cannot be null. (Parameter 'scenario')");
    StartRoutine(Execute(std::move(scenario)));
}

Platform::Engine::Routine ScenarioExecutor::Execute(std::shared_ptr<IScenario> scenario) {
    if (!scenario) throw Platform::ArgumentNullError("Value cannot be null. (Parameter 'scenario')");
    scenario->SetContext(*this);
    // The lambda holds the scenario until its routine ends, even when nobody awaits it any more.
    auto running = StartRoutine([scenario] { return scenario->Execute(); });
    co_await running;
}

}  // namespace Scenarios
