/*
 * Evaluates the time windows of offers and of the doubling boost, and records completed tutorials
 * by id. The time checks read the local clock on each call, so an answer can change while the
 * record stays the same.
 */
#include "Logic/Game/StateRecords.h"

#include <algorithm>

#include "Logic/Game/GameState.h"
#include "Logic/Game/WorldState.h"
#include "time/LocalTimeZone.h"

namespace Logic::Game {

namespace {
::Platform::DateTime LocalNow() { return ::Platform::LocalTimeZone::Current().Now(); }
}  // namespace

// Inclusive: an offer can start at the very moment of StartTime.
bool PlannedOffer::CanStart() const { return !StartTime || *StartTime <= LocalNow(); }

bool PlannedOffer::CanEnd() const { return EndTime && *EndTime <= LocalNow(); }

X2BoosterState::X2BoosterState(const GameState& gameState) {
    if (gameState.CurrentState && gameState.CurrentState->X2Booster) EndTime = gameState.CurrentState->X2Booster->EndTime;
}

// Strict, so the boost is over at the very moment of EndTime. An absent end time reads as the
// earliest date, which is never later than now.
bool X2BoosterState::IsActive() const { return EndTime.value_or(::Platform::DateTime::MinValue()) > LocalNow(); }

void TutorialState::ReportScenarioComplete(std::string_view scenarioId) {
    // Skipping known ids keeps repeated reports from inflating CompletedCount.
    if (IsCompleted(scenarioId)) return;
    if (!_completedTutorials) _completedTutorials.emplace();
    _completedTutorials->emplace_back(scenarioId);
}

bool TutorialState::IsCompleted(std::string_view scenarioId) const {
    return _completedTutorials && std::ranges::find(*_completedTutorials, scenarioId) != _completedTutorials->end();
}

}  // namespace Logic::Game
