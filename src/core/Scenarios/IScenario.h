#pragma once

#include "engine/Routine.h"

namespace Scenarios {

class IScenarioExecutor;

// A short sequence of steps that spans frames (show a dialog and wait until it closes, run a
// purchase, ...). The executor gives it its context, then runs Execute as a routine.
class IScenario {
public:
    virtual ~IScenario() = default;
    // The executor that runs this scenario, for starting or awaiting nested scenarios; it lives at
    // least as long as the scenario's routine.
    virtual void SetContext(IScenarioExecutor& executor) = 0;
    virtual Platform::Engine::Routine Execute() = 0;
};

}  // namespace Scenarios
