#pragma once

// UnlockFeature: adds `Feature` to the unlocked features of the save. Done at once.

#include <string>

#include "Tutorial/Actions/ActionData.h"
#include "Tutorial/BaseTutorialAction.h"

namespace Tutorial::Actions {

class UnlockFeature final : public BaseTutorialAction {
public:
    explicit UnlockFeature(UnlockFeatureData data) : Data(std::move(data)) { Id = Data.Id; }

    UnlockFeatureData Data;

    void Execute(TutorialBlock& block) override;
};

}  // namespace Tutorial::Actions
