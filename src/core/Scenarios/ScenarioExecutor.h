#pragma once

// Runs scenarios as routines on its own scene object ("ScenarioExecutor", one per world).
//
// Every scenario runs as a routine of its own on this component: it keeps no list and orders
// nothing, so scenarios started together run in parallel, interleaved frame by frame, and all stop
// when the object is destroyed. A scenario that throws is logged by the engine and ends; whoever
// awaits it through Execute resumes in that same frame and carries on, so a failing nested
// scenario never hangs or fails its caller. The executor keeps each scenario alive until its
// routine has ended.
//
//     auto& executor = GameObject::Create("ScenarioExecutor").AddComponent<ScenarioExecutor>();
//     executor.ExecuteScenario(std::make_shared<ShowOfferScenario>(...));
//     // inside another scenario's Execute():
//     co_await _scenarioExecutor->Execute(std::make_shared<AwaitClose>(...));

#include <memory>

#include "Scenarios/IScenarioExecutor.h"
#include "engine/Component.h"

namespace Scenarios {

class ScenarioExecutor final : public Platform::Engine::Component, public IScenarioExecutor {
public:
    void ExecuteScenario(std::shared_ptr<IScenario> scenario) override;
    Platform::Engine::Routine Execute(std::shared_ptr<IScenario> scenario) override;
};

}  // namespace Scenarios
