#pragma once

#include "Scenarios/IScenario.h"

namespace Scenarios {

// The base of most scenarios: keeps the executor given by SetContext, through which a scenario
// starts or awaits nested ones (`co_await _scenarioExecutor->Execute(other)`).
class AbstractScenario : public IScenario {
public:
    void SetContext(IScenarioExecutor& executor) override { _scenarioExecutor = &executor; }

protected:
    IScenarioExecutor* _scenarioExecutor = nullptr;
};

}  // namespace Scenarios
