#pragma once

// Tutorial and first-steps events.

#include <string>
#include <utility>

#include "Analytics/Events/GameEvents/GameEventTypes.h"
#include "Analytics/StatEvent.h"

namespace NewLogic::Analytics::Events::GameEvents {

// "p_tutorial_start": the tutorial begins.
class TutorialStart final : public StatEvent {
public:
    std::string Name() const override { return "p_tutorial_start"; }
};

// "p_tutorial_scenario_start": a tutorial scenario starts; "tutorial_id".
class TutorialScenarioStart final : public StatEvent {
public:
    explicit TutorialScenarioStart(std::string id) : _id(std::move(id)) {}
    std::string Name() const override { return "p_tutorial_scenario_start"; }

protected:
    void PatchParams(EventParams& evtParams) const override { evtParams.Set("tutorial_id", _id); }

private:
    std::string _id;
};

// "p_tutorial_step": a tutorial scenario completed; "step_id". CompletedCount is the number of
// scenarios completed so far.
class TutorialStep final : public StatEvent {
public:
    TutorialStep(std::string stepId, int completedCount)
        : _stepId(std::move(stepId)), _completedCount(completedCount) {}
    std::string Name() const override { return "p_tutorial_step"; }
    const std::string& StepId() const { return _stepId; }
    int CompletedCount() const { return _completedCount; }

protected:
    void PatchParams(EventParams& evtParams) const override { evtParams.Set("step_id", _stepId); }

private:
    std::string _stepId;
    int _completedCount;
};

// "p_tutorial_complete": the last tutorial scenario completed.
class TutorialComplete final : public StatEvent {
public:
    std::string Name() const override { return "p_tutorial_complete"; }
};

// "FTUE": a tutorial step of that kind; "Param".
class FTUEEvent final : public StatEvent {
public:
    explicit FTUEEvent(std::string param) : _param(std::move(param)) {}
    std::string Name() const override { return "FTUE"; }

protected:
    void PatchParams(EventParams& evtParams) const override { evtParams.Set("Param", _param); }

private:
    std::string _param;
};

// Named by its type: "IntroStart", "GDRP_Show", "GDRP_Accept", "IntroEnd"; no parameters. Another
// value is refused with an ArgumentOutOfRangeError naming "type". Nothing in the game sends it.
class FirstStepsEvent final : public StatEvent {
public:
    explicit FirstStepsEvent(FSEType type);
    std::string Name() const override { return _name; }

private:
    std::string _name;
};

}  // namespace NewLogic::Analytics::Events::GameEvents
