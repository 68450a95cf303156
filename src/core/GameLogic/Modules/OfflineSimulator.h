#pragma once

// Pays a world for the time it did not run, once, when the world starts (before any module's first
// Update and before the world clock starts).
//
// Production is paid in closed form by TimeWrapSimulator. When the saved ad boost ends within the
// absence, the absence is paid in two parts: up to the boost's end at the boosted rate, then the
// world clock is moved to the end and the boost ticked, which ends it and takes its multiplier
// back, and the rest at the normal rate. A boost that ended before the world stopped has no boosted
// part (the clock is never moved back). Then every automated generator's running cycle moves later
// by the whole absence, so its progress stays where it was, and the world clock moves to the end of
// the absence. A negative or undefined absence counts as zero.

#include <memory>
#include <vector>

#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Common/Updater/IUpdatable.h"
#include "GameLogic/Modules/Boost/BoostModule.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/TimeWrapSimulator.h"
#include "PlayerState/WorldTimeState.h"
#include "TypedEntities/TimeStamp.h"
#include "time/IClock.h"

namespace GameLogic::Modules {

class OfflineSimulator final {
public:
    // Frames of the step-by-step alternative, in world seconds.
    static constexpr TypedEntities::TimeStamp WorldStep = TypedEntities::TimeStamp(0.25);

    // `updatables` are the world's per-frame modules, used by SimulateWorld only; `clock` gives the
    // universal time written as the world's last update. Other empty pointers are an
    // ArgumentNullError.
    OfflineSimulator(std::shared_ptr<Common::ITimeProvider> timeProvider, std::shared_ptr<Boost::BoostModule> boostModule,
                     std::shared_ptr<PlayerState::WorldTimeState> timeState,
                     std::vector<std::shared_ptr<Common::Updater::IUpdatable>> updatables,
                     std::shared_ptr<TimeWrapSimulator> timeWrap,
                     std::shared_ptr<Generators::GeneratorsModule> generatorsModule,
                     std::shared_ptr<const Platform::IClock> clock);

    // The catch-up for an absence of `timeStamp` seconds (see the top of this file).
    void Simulate(TypedEntities::TimeStamp timeStamp);

    // Replays the world frame by frame from `from` to `to` in steps of WorldStep, calling every
    // updatable at each step. Nothing in the game calls it; it is the reference the closed form is
    // checked against.
    void SimulateWorld(TypedEntities::TimeStamp from, TypedEntities::TimeStamp to);

private:
    std::shared_ptr<Common::ITimeProvider> _timeProvider;
    std::shared_ptr<Boost::BoostModule> _boostModule;
    std::shared_ptr<PlayerState::WorldTimeState> _timeState;
    std::vector<std::shared_ptr<Common::Updater::IUpdatable>> _updatables;
    std::shared_ptr<TimeWrapSimulator> _timeWrap;
    std::shared_ptr<Generators::GeneratorsModule> _generatorsModule;
    std::shared_ptr<const Platform::IClock> _clock;
};

}  // namespace GameLogic::Modules
