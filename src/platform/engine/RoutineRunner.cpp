/*
 * Drives started coroutines from wait to wait until they return, throw or are stopped. Start runs
 * a routine at once; when it suspends, Wait records the reason and puts it in the frame list or
 * the end-of-frame list, or in neither when another routine or a completion will wake it. The two
 * passes swap their list into one shared scratch vector and hand due entries to Resume, so a pass
 * must not run inside another. End destroys the frames, then resumes the routines that awaited
 * this one.
 */
#include "engine/RoutineRunner.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Component.h"
#include "engine/Guarded.h"

namespace Platform::Engine::Detail {

std::shared_ptr<RoutineState> RoutineRunner::Start(Component& host, Routine::Handle top,
                                                   std::shared_ptr<void> closure) {
    auto state = std::make_shared<RoutineState>();
    state->Runner = this;
    state->Host = &host;
    state->Top = top;
    state->Current = top;
    state->Closure = std::move(closure);
    // The waits reach the state through the promise, and the host finds the routine in its list,
    // so both are set before the first Resume.
    top.promise().State = state.get();
    host._routines.push_back(state);
    Resume(state);
    return state;
}

void RoutineRunner::Wait(RoutineState& state, WaitKind kind, double seconds,
                         const std::function<bool()>* predicate) {
    // The new id makes list entries and awaiter records of earlier waits stale.
    ++state.WaitId;
    state.Wait = kind;
    state.WaitFrame = _time.FrameCount;
    // Not positive (or not a number) waits one frame, never for ever.
    if (!(seconds > 0.0)) seconds = 0.0;
    if (kind == WaitKind::ScaledSeconds) state.WaitUntil = AddTicks(_time.TimeTicks, SecondsToTicks(seconds));
    if (kind == WaitKind::RealSeconds) state.WaitUntil = AddTicks(_time.RealTimeTicks, SecondsToTicks(seconds));
    state.Predicate = predicate;
    // Routine and Completion waits join no list here: End wakes the first through Awaiters, and
    // MakeReady queues the second.
    if (kind == WaitKind::EndOfFrame) _endWaits.push_back({state.shared_from_this(), state.WaitId});
    else if (kind != WaitKind::Routine && kind != WaitKind::Completion)
        _frameWaits.push_back({state.shared_from_this(), state.WaitId});
}

void RoutineRunner::MakeReady(RoutineState& state) {
    if (state.Status != RoutineStatus::Running || state.Wait != WaitKind::Completion) return;
    state.Wait = WaitKind::Ready;
    _frameWaits.push_back({state.shared_from_this(), state.WaitId});
}

bool RoutineRunner::IsDue(RoutineState& state) {
    if (state.Wait == WaitKind::Ready) return true;
    // A wait begun in frame 10 is not due while FrameCount is still 10; from 11 on its own
    // condition decides.
    if (_time.FrameCount <= state.WaitFrame) return false;
    switch (state.Wait) {
        case WaitKind::NextFrame: return true;
        case WaitKind::ScaledSeconds: return _time.TimeTicks >= state.WaitUntil;
        case WaitKind::RealSeconds: return _time.RealTimeTicks >= state.WaitUntil;
        case WaitKind::Predicate: {
            // The predicate is the routine's own code: stopping the routine inside it is deferred,
            // as its frame (which holds the predicate) must outlive the call.
            bool due = true;
            ++state.Executing;
            try {
                // If this throws, due stays true, so the routine resumes and its wait can rethrow
                // WaitError.
                due = (*state.Predicate)();
            } catch (...) {
                // The failure belongs to the routine: it is rethrown at its wait.
                state.WaitError = std::current_exception();
            }
            --state.Executing;
            return due;
        }
        default: return false;
    }
}

void RoutineRunner::RunFramePass() {
    // With the list swapped out, waits begun during this pass go to _frameWaits without disturbing
    // the loop, and are first examined in the next pass.
    _processing.swap(_frameWaits);
    for (auto& entry : _processing) {
        RoutineState& state = *entry.State;
        if (state.Status != RoutineStatus::Running || state.WaitId != entry.WaitId) continue;
        bool due = IsDue(state);
        if (state.Status != RoutineStatus::Running) End(entry.State);  // its predicate stopped it
        else if (due) Resume(entry.State);
        else _frameWaits.push_back(std::move(entry));
    }
    _processing.clear();
}

void RoutineRunner::RunEndOfFramePass() {
    _processing.swap(_endWaits);
    for (auto& entry : _processing) {
        if (entry.State->Status == RoutineStatus::Running && entry.State->WaitId == entry.WaitId) Resume(entry.State);
    }
    _processing.clear();
}

std::size_t RoutineRunner::WaitingCount() const {
    auto live = [](const Entry& entry) {
        return entry.State->Status == RoutineStatus::Running && entry.State->WaitId == entry.WaitId;
    };
    return static_cast<std::size_t>(std::count_if(_frameWaits.begin(), _frameWaits.end(), live) +
                                    std::count_if(_endWaits.begin(), _endWaits.end(), live));
}

void RoutineRunner::Resume(std::shared_ptr<RoutineState> state) {
    // Executing above zero means the routine's code is already on the call stack, and a coroutine
    // that is not suspended must not be resumed.
    if (state->Status != RoutineStatus::Running || state->Executing > 0 || !state->Current) return;
    state->Wait = WaitKind::None;
    state->Predicate = nullptr;
    ++state->Executing;
    state->Current.resume();
    --state->Executing;
    // A routine stopped while it ran skips this block and goes straight to End, even though its
    // frame is not done.
    if (state->Status == RoutineStatus::Running) {
        if (!state->Top.done()) return;
        state->Status = state->Error ? RoutineStatus::Failed : RoutineStatus::Finished;
    }
    End(state);
}

void RoutineRunner::Stop(const std::shared_ptr<RoutineState>& state) {
    if (state->Status != RoutineStatus::Running) return;
    state->Status = RoutineStatus::Stopped;
    // A routine stopped while its own code runs (it stopped itself, or deactivated its host)
    // ends when that code reaches its next wait.
    if (state->Executing == 0) End(state);
}

// The list is taken by value because End erases each routine from its host's own list, which would
// upset a loop over that list.
void RoutineRunner::StopAll(std::vector<std::shared_ptr<RoutineState>> routines) {
    for (auto& state : routines)
        if (state->Status == RoutineStatus::Running) state->Status = RoutineStatus::Stopped;
    for (auto& state : routines)
        if (state->Executing == 0) End(state);
}

void RoutineRunner::End(const std::shared_ptr<RoutineState>& state) {
    if (state->Ended) return;
    state->Ended = true;
    if (Component* host = std::exchange(state->Host, nullptr)) std::erase(host->_routines, state);
    if (state->Status == RoutineStatus::Failed) LogException(state->Error);
    state->Current = {};
    state->Predicate = nullptr;
    // Destroying the frames runs the destructors of the routine's locals, which may call back
    // into the engine; the state is already marked ended.
    if (auto top = std::exchange(state->Top, {})) top.destroy();
    // Released only after the frames, whose locals may still use the callable's captures while
    // they are destroyed.
    state->Closure.reset();
    auto awaiters = std::exchange(state->Awaiters, {});
    // The id check skips an awaiter that has since moved on to another wait.
    for (auto& awaiter : awaiters) {
        auto waiting = awaiter.State.lock();
        if (waiting && waiting->Status == RoutineStatus::Running && waiting->WaitId == awaiter.WaitId &&
            waiting->Wait == WaitKind::Routine)
            Resume(std::move(waiting));
    }
}

}  // namespace Platform::Engine::Detail
