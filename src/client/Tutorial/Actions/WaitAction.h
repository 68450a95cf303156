#pragma once

// WaitAction: done when `Condition` holds (tested at once, then once per frame) or after `Seconds` of game time, whichever comes first.


#include <string>

#include "Tutorial/Actions/ActionData.h"
#include "Tutorial/BaseTutorialAction.h"

#include "engine/Routine.h"
#include "engine/RoutineHandle.h"
#include "Tutorial/TutorialBlock.h"
#include "engine/WeakRef.h"
namespace Tutorial::Actions {

class WaitAction final : public BaseTutorialAction {
public:
    explicit WaitAction(WaitData data) : Data(std::move(data)) { Id = Data.Id; }

    WaitData Data;

    void Execute(TutorialBlock& block) override;
    void Init(const TutorialContext& ctx) override;
    void Stop() override;

private:
    Platform::Engine::Routine WatchCondition();
    Platform::Engine::Routine Sleep();
    Platform::Engine::WeakRef<TutorialBlock> _block;
    Platform::Engine::RoutineHandle _watch;
    Platform::Engine::RoutineHandle _sleep;
};

}  // namespace Tutorial::Actions
