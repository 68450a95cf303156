#pragma once

// AddTimeItemAction: raises the player's count of time skip `TimeSkipId` to `Amount` (never lowers it). Done at once.

#include <string>

#include "Tutorial/Actions/ActionData.h"
#include "Tutorial/BaseTutorialAction.h"

namespace Tutorial::Actions {

class AddTimeItemAction final : public BaseTutorialAction {
public:
    explicit AddTimeItemAction(AddTimeItemData data) : Data(std::move(data)) { Id = Data.Id; }

    AddTimeItemData Data;

    void Execute(TutorialBlock& block) override;
};

}  // namespace Tutorial::Actions
