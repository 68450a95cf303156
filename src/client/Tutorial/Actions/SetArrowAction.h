#pragma once

// SetArrowAction: hides the hint arrow, or points it at the element that carries `UiId` (an id nobody carries shows nothing). Done at once.

#include <string>

#include "Tutorial/Actions/ActionData.h"
#include "Tutorial/BaseTutorialAction.h"

namespace Tutorial::Actions {

class SetArrowAction final : public BaseTutorialAction {
public:
    explicit SetArrowAction(SetArrowData data) : Data(std::move(data)) { Id = Data.Id; }

    SetArrowData Data;

    void Execute(TutorialBlock& block) override;
};

}  // namespace Tutorial::Actions
