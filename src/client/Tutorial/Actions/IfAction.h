#pragma once

// IfAction: chooses its branch once (`Then` when `IfCondition` is present and holds, else `Else`) and runs the branch's steps as the scenario runs its steps; done after the last one. An absent or empty branch is done at once.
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

class IfAction final : public BaseTutorialAction {
public:
    IfAction(IfData data, std::string owner) : Data(std::move(data)), _owner(std::move(owner)) { Id = Data.Id; }

    IfData Data;

    void Init(const TutorialContext& ctx) override;
    void Execute(TutorialBlock& block) override;
    void Stop() override;

private:
    Platform::Engine::Routine RunBranch(std::vector<Step>* steps);
    std::string _owner;
    Platform::Engine::WeakRef<TutorialBlock> _block;
    Platform::Engine::RoutineHandle _run;
};

}  // namespace Tutorial::Actions
