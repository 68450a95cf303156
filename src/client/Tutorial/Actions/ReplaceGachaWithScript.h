#pragma once

// ReplaceGachaWithScript: the free chest on offer becomes the balance's scripted tutorial chest. Done at once.

#include <string>

#include "Tutorial/Actions/ActionData.h"
#include "Tutorial/BaseTutorialAction.h"

namespace Tutorial::Actions {

class ReplaceGachaWithScript final : public BaseTutorialAction {
public:
    explicit ReplaceGachaWithScript(ReplaceFreeGachaData data) : Data(std::move(data)) { Id = Data.Id; }

    ReplaceFreeGachaData Data;

    void Execute(TutorialBlock& block) override;
};

}  // namespace Tutorial::Actions
