#pragma once

// WaitClick: done when the element carrying `UiId` is clicked; the click reaches the element as usual. When the element's marker is found (at once, or looked up again at every end of frame until it appears), the input is locked to `UiId` unless `NoLock`, and unlocked again on the click. Locking only once the marker exists keeps a missing element from locking the game.


#include <string>

#include "Tutorial/Actions/ActionData.h"
#include "Tutorial/BaseTutorialAction.h"

#include "Tutorial/UiIdMarker.h"
#include "engine/RoutineHandle.h"
#include "Tutorial/TutorialBlock.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
namespace Tutorial::Actions {

class WaitClick final : public BaseTutorialAction {
public:
    explicit WaitClick(WaitClickData data) : Data(std::move(data)) { Id = Data.Id; }

    WaitClickData Data;

    void Execute(TutorialBlock& block) override;
    void Stop() override;

private:
    void Watch(UiIdMarker& marker);
    Platform::Engine::RoutineHandle _lookUp;
    Platform::Engine::WeakRef<TutorialBlock> _block;
    Platform::Rx::Subscription _clicked;
};

}  // namespace Tutorial::Actions
