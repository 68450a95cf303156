#pragma once

// FTUEAction: fires the analytics event "FTUE" with `Param`. Done at once.

#include <string>

#include "Tutorial/Actions/ActionData.h"
#include "Tutorial/BaseTutorialAction.h"

namespace Tutorial::Actions {

class FTUEAction final : public BaseTutorialAction {
public:
    explicit FTUEAction(FtueData data) : Data(std::move(data)) { Id = Data.Id; }

    FtueData Data;

    void Execute(TutorialBlock& block) override;
};

}  // namespace Tutorial::Actions
