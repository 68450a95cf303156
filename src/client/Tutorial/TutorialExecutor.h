#pragma once

// TutorialExecutor: runs the main world's tutorial scenarios, one at a time, on the scene object
// "TutorialExecutor" (made by the start-up's tutorial task, destroyed when the world is reset).
//
// Each frame (once initialised): a current scenario that is done is completed; then, with no
// current scenario, the first loaded scenario whose start condition holds becomes current: when its
// skip condition holds its skip steps run and it is completed in the same pass; otherwise its step
// runner starts, with its force-complete watcher when it has one.
//
// Completion ("[TUTOR] complete scenario {id}"): stops the routines on the block, the runner and the
// watcher; ends what the scenario's actions left running (a waiting click, a pause of the air
// drops); unlocks all input, hides the arrow and the speech points; marks the id completed, drops
// the scenario, and fires TutorialStep (then TutorialComplete after the last one).
//
// Conditions that raise: a start or skip condition counts as not holding (logged once per
// scenario); a complete or force-complete condition completes the scenario.

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "Tutorial/TutorialBlock.h"
#include "Tutorial/TutorialContext.h"
#include "Tutorial/TutorialScenario.h"
#include "di/Container.h"
#include "engine/Component.h"
#include "engine/RoutineHandle.h"
#include "engine/WeakRef.h"

namespace Tutorial {

class TutorialExecutor final : public Platform::Engine::Component {
public:
    // The context from the world's screen container, the scenarios of "Tutorial/Scenarios" read
    // against the main balance and the block's speech points (resource folder and balance from
    // the container too). A scenario file that cannot be read is skipped (logged by the reader).
    void Init(Platform::Di::Container& container, TutorialBlock& block);
    // With the context and scenarios given: drops the completed ones, initialises the rest.
    void Init(TutorialBlock& block, std::shared_ptr<TutorialContext> context,
              std::vector<std::shared_ptr<TutorialScenario>> scenarios);

    bool IsPlaying() const { return _currentScenario != nullptr; }
    // The per-frame pass (Update calls it once a frame).
    void FramePass();
    // Marks every remaining scenario completed (activating the features their UnlockFeature
    // actions would have unlocked) and completes the current one.
    void SkipAll();
    void CompleteCurrentScenario();

    const std::shared_ptr<TutorialScenario>& CurrentScenario() const { return _currentScenario; }
    const std::vector<std::shared_ptr<TutorialScenario>>& Scenarios() const { return _scenarios; }

    // The services a scenario uses, from the world's screen container.
    static std::shared_ptr<TutorialContext> ContextFrom(Platform::Di::Container& container);

protected:
    void Update() override { FramePass(); }
    void OnDestroy() override;

private:
    void StartNext();
    // A start or skip test; one that raises is logged once for the scenario and counts as false.
    bool Test(const TutorialScenario& scenario, bool (TutorialScenario::*test)() const, const char* what);
    Platform::Engine::Routine CheckForceComplete(std::shared_ptr<TutorialScenario> scenario);
    void FireEvent(std::shared_ptr<const NewLogic::Analytics::AbstractAnalyticsEvent> event) const;

    Platform::Engine::WeakRef<TutorialBlock> _tutorialBlock;
    std::shared_ptr<TutorialContext> _context;
    std::vector<std::shared_ptr<TutorialScenario>> _scenarios;
    bool _initialized = false;
    std::shared_ptr<TutorialScenario> _currentScenario;
    Platform::Engine::RoutineHandle _currentScenarioCor;
    Platform::Engine::RoutineHandle _forceCompleteCor;
    std::unordered_set<std::string> _reported;
};

}  // namespace Tutorial
