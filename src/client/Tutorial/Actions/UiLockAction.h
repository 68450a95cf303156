#pragma once

// UiLockAction: locks the input to `UiId` (`IsLock`), or unlocks that id, or everything when no id is given. Done at once.

#include <string>

#include "Tutorial/Actions/ActionData.h"
#include "Tutorial/BaseTutorialAction.h"

namespace Tutorial::Actions {

class UiLockAction final : public BaseTutorialAction {
public:
    explicit UiLockAction(UiLockData data) : Data(std::move(data)) { Id = Data.Id; }

    UiLockData Data;

    void Execute(TutorialBlock& block) override;
};

}  // namespace Tutorial::Actions
