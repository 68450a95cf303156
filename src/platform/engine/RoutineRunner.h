#pragma once

// RoutineRunner (engine internal): starts, resumes and ends the routines of one application.
//
// Routines waiting for a frame, for time, for a predicate or for a completed Completion sit in
// one list that the frame loop walks once per frame (phase 2, after the updates); routines waiting for the end of
// the frame sit in another (phase 6). Both lists keep their capacity between frames, so a frame
// allocates nothing for its waiting routines. A wait that began in frame N resumes in frame N+1
// at the earliest; an end-of-frame wait resumes at the end of the frame it began in, or of the
// next frame when that point has already passed.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "engine/RoutineState.h"
#include "engine/TimeState.h"

namespace Platform::Engine::Detail {

class RoutineRunner final {
public:
    explicit RoutineRunner(const TimeState& time) : _time(time) {}
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the routine at once up to its first wait.
    std::shared_ptr<RoutineState> Start(Component& host, Routine::Handle top, std::shared_ptr<void> closure);

    // Called by the waits when the routine suspends.
    void Wait(RoutineState& state, WaitKind kind, double seconds = 0.0,
              const std::function<bool()>* predicate = nullptr);
    // Queues a routine whose completion has ended for the next routine pass.
    void MakeReady(RoutineState& state);

    void Stop(const std::shared_ptr<RoutineState>& state);
    // Stops every routine in the list: all are marked stopped before any frame is destroyed, so
    // that routines of the list waiting for each other are not resumed.
    void StopAll(std::vector<std::shared_ptr<RoutineState>> routines);

    void RunFramePass();       // phase 2, after the updates
    void RunEndOfFramePass();  // phase 6
    // Routines waiting in either list (entries of ended routines are dropped lazily).
    std::size_t WaitingCount() const;

private:
    struct Entry {
        std::shared_ptr<RoutineState> State;
        std::uint64_t WaitId;
    };

    void Resume(std::shared_ptr<RoutineState> state);
    void End(const std::shared_ptr<RoutineState>& state);
    bool IsDue(RoutineState& state);

    const TimeState& _time;
    std::vector<Entry> _frameWaits;
    std::vector<Entry> _endWaits;
    std::vector<Entry> _processing;
};

}  // namespace Platform::Engine::Detail
