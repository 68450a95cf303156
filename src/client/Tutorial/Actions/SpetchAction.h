#pragma once

// SpeechAction: shows the speech point `PlaceId` with `Locale` (or hides it, `IsHide`). With `WaitClick` the action is done when the player taps the bubble, otherwise at once; the bubble stays until a later action or the scenario's completion hides it.

#include <string>

#include "Tutorial/Actions/ActionData.h"
#include "Tutorial/BaseTutorialAction.h"

namespace Tutorial::Actions {

class SpeechAction final : public BaseTutorialAction {
public:
    explicit SpeechAction(ShowSpeechData data) : Data(std::move(data)) { Id = Data.Id; }

    ShowSpeechData Data;

    void Execute(TutorialBlock& block) override;
};

}  // namespace Tutorial::Actions
