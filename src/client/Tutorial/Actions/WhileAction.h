#pragma once

// WhileAction: while `WhileCondition` holds at the start of a pass, runs `Steps` as the scenario runs its steps, clearing each once done; done when the condition is absent or does not hold. Every further pass begins in the next frame, so a loop of steps that finish at once cannot hold a frame for ever.
// Failing steps inside are logged under `owner` (the scenario's id).

#include <functional>
#include <string>
#include <vector>
#include <utility>

#include "Tutorial/Actions/ActionData.h"
#include "Tutorial/BaseTutorialAction.h"
#include "Tutorial/Step.h"
#include "engine/Routine.h"
#include "engine/RoutineHandle.h"
#include "Tutorial/TutorialBlock.h"
#include "engine/WeakRef.h"

namespace Tutorial::Actions {

class WhileAction final : public BaseTutorialAction {
public:
    WhileAction(WhileData data, std::string owner) : Data(std::move(data)), _owner(std::move(owner)) { Id = Data.Id; }

    WhileData Data;

    void Init(const TutorialContext& ctx) override;
    void Execute(TutorialBlock& block) override;
    void Stop() override;

private:
    Platform::Engine::Routine Loop();
    std::string _owner;
    Platform::Engine::WeakRef<TutorialBlock> _block;
    Platform::Engine::RoutineHandle _run;
};

}  // namespace Tutorial::Actions
