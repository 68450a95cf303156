/*
 * Brings a world up to date after an absence, either in one calculation or by replaying frames.
 * Simulate splits the absence at the boost's end if needed, hands the durations to _timeWrap, then
 * shifts the generators and writes the new world time. SimulateWorld instead moves the world time
 * in small steps and updates each module at every step. Both write to _timeState, so they are
 * alternatives for the same stretch of time, not steps to combine.
 */
#include "GameLogic/Modules/OfflineSimulator.h"

#include <chrono>
#include <cmath>
#include <string>

#include "Utils/Logger/Log.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "text/Format.h"

namespace GameLogic::Modules {

using TypedEntities::TimeStamp;

namespace {
using Platform::NotNull;
}  // namespace

OfflineSimulator::OfflineSimulator(std::shared_ptr<Common::ITimeProvider> timeProvider,
                                   std::shared_ptr<Boost::BoostModule> boostModule,
                                   std::shared_ptr<PlayerState::WorldTimeState> timeState,
                                   std::vector<std::shared_ptr<Common::Updater::IUpdatable>> updatables,
                                   std::shared_ptr<TimeWrapSimulator> timeWrap,
                                   std::shared_ptr<Generators::GeneratorsModule> generatorsModule,
                                   std::shared_ptr<const Platform::IClock> clock)
    : _timeProvider(NotNull(std::move(timeProvider), "timeProvider")),
      _boostModule(NotNull(std::move(boostModule), "boostModule")),
      _timeState(NotNull(std::move(timeState), "timeState")),
      _updatables(std::move(updatables)),
      _timeWrap(NotNull(std::move(timeWrap), "timeWrap")),
      _generatorsModule(NotNull(std::move(generatorsModule), "generatorsModule")),
      _clock(NotNull(std::move(clock), "clock")) {}

void OfflineSimulator::Simulate(TimeStamp timeStamp) {
    // Measures how long the calculation itself takes, for the debug log only; a steady clock is
    // not affected by changes to the device's time.
    const auto started = std::chrono::steady_clock::now();
    // A device clock set back gives no absence rather than a clock that runs backwards.
    const TimeStamp elapsed(timeStamp.TotalSeconds() > 0 ? timeStamp.TotalSeconds() : 0.0);
    const TimeStamp start = _timeProvider->WorldTime();
    const TimeStamp target = start + elapsed;

    const auto boostEnd = _boostModule->EndTime().Value();
    // With a start of 1000, an absence of 600 and a boost ending at 1200, 200 seconds are paid
    // boosted and 400 normally. A boost ending exactly at the target takes the undivided path.
    if (boostEnd && *boostEnd < target) {
        // A boost that ran out before the world stopped has no boosted part.
        const TimeStamp end = *boostEnd > start ? *boostEnd : start;
        _timeWrap->Simulate(end - start);
        // The clock must reach the boost's end before the boost is updated, and the update must
        // come before the second payment, or the rest would be paid at the boosted rate.
        _timeState->WorldTime = end;
        _boostModule->Update();
        _timeWrap->Simulate(target - end);
    } else {
        _timeWrap->Simulate(target - start);
    }

    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    Logic::Platform::Logger::Log::Debug<OfflineSimulator>(Platform::Text::Format("offline sim time = {0}", spent.count()));

    // Generators are shifted once by the whole absence, even when it was paid in two parts.
    for (const auto& generator : _generatorsModule->GetAllGenerators()) generator->SkipTime(elapsed);
    _timeState->WorldTime = target;
    _timeState->LastUpdate = _clock->UtcNow();
}

void OfflineSimulator::SimulateWorld(TimeStamp from, TimeStamp to) {
    // The end is excluded: from 0 to 1 the modules run at 0, 0.25, 0.5 and 0.75, and the world
    // time is left at 0.75.
    while (from < to) {
        _timeState->WorldTime = from;
        for (const auto& updatable : _updatables) updatable->Update();
        const TimeStamp next = from + WorldStep;
        // Beyond the precision of a double the step vanishes; stop rather than spin.
        if (!(next > from)) break;
        from = next;
    }
}

}  // namespace GameLogic::Modules
