#pragma once

// StepRunner: how a scenario, an If branch and a While pass run their steps, one after another:
// wait for the step's condition (tested at once, then once per frame), execute the step's actions,
// wait until every action is done (the same way).
//
// A step that raises (its condition or one of its actions) does not stop the tutorial: the error is
// logged as "[TUTOR] Step {n} of {owner} failed: {what}", the input lock, the arrow and the speech
// points are cleared so that the player is not left locked out, the step's actions are ended, and
// the runner goes on with the next step.

#include <cstddef>
#include <string>
#include <vector>

#include "Tutorial/ICondition.h"
#include "Tutorial/Step.h"
#include "engine/Routine.h"

namespace Tutorial {

class TutorialBlock;

namespace StepRunner {

// Runs `steps` in order (the caller keeps them and the block alive while the routine runs). With
// `clearEach`, every step is cleared once done, so that a loop can run it again.
Platform::Engine::Routine Run(std::vector<Step>* steps, TutorialBlock* block, std::string owner, bool clearEach);

// Unlocks all input, hides the arrow and every speech point.
void ClearOverlay(TutorialBlock& block);

// What a failed step leaves behind: logged, unlocked, hidden, its actions ended.
void Fail(Step& step, TutorialBlock& block, std::size_t number, const std::string& owner, const std::string& what);

// Tests a condition that a routine watches; one that raises is logged as
// "[TUTOR] Condition of {owner} failed: {what}" and counts as `onError`.
bool Holds(const ICondition& condition, bool onError, const std::string& owner);

}  // namespace StepRunner
}  // namespace Tutorial
