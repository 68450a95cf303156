#pragma once

// CaravanPauseAction: pauses or resumes the air drops (`Pause`). A pause the action set is taken back when the action is ended (the scenario completed, the world left), so no scenario leaves the air drops paused for good. Done at once.


#include <string>

#include "Tutorial/Actions/ActionData.h"
#include "Tutorial/BaseTutorialAction.h"

namespace Tutorial::Actions {

class CaravanPauseAction final : public BaseTutorialAction {
public:
    explicit CaravanPauseAction(CaravanPauseData data) : Data(std::move(data)) { Id = Data.Id; }

    CaravanPauseData Data;

    void Execute(TutorialBlock& block) override;
    void Stop() override;

private:
    bool _leftPaused = false;
};

}  // namespace Tutorial::Actions
