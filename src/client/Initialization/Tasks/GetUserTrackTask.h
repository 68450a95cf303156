#pragma once

// GetUserTrackTask: the player's consent to being tracked, which the ads adapter is initialised
// with. The game asks for no consent of its own: the answer is always yes.

#include "Initialization/Core/AsyncInitTask.h"
#include "engine/Routine.h"

namespace Initialization::Tasks {

class GetUserTrackTask final : public Core::AsyncInitTask {
public:
    bool CanTrackUser() const { return _canTrackUser; }

protected:
    Platform::Engine::Routine OnExecute() override;

private:
    bool _canTrackUser = false;
};

}  // namespace Initialization::Tasks
