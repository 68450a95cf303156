#pragma once

// The offline catch-up and the time skips: binds OfflineSimulator (made when the world starts),
// makes TimeSkipModule at once over the running world's record (bound under ITimeSkipModule and
// as releasable, so the world's teardown releases it), then registers the time-skip reward
// applier, which needs that module, with the world's RewardsApplier.

#include <memory>

#include "PlayerState/WorldState.h"
#include "di/Container.h"

namespace GameLogic::Modules::Installers {

class TimeSkipAndSimulationInstaller final {
public:
    TimeSkipAndSimulationInstaller() = delete;
    static void Install(Platform::Di::Container& container, const std::shared_ptr<PlayerState::WorldState>& worldState);
};

}  // namespace GameLogic::Modules::Installers
