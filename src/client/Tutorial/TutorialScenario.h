#pragma once

// TutorialScenario: one scenario file of "Tutorial/Scenarios": its id, the conditions that start,
// complete, force-complete and skip it, the steps run when it is skipped, and its steps.
//   CanStart()    no start condition, or it holds
//   CanComplete() a complete condition exists and holds
//   CanSkip()     a skip condition exists and holds
// IsDone is set by the scenario's own step runner once its complete condition held (or raised:
// a complete condition that cannot be tested must not keep the scenario, and its lock, for good).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tutorial/Condition.h"
#include "Tutorial/Step.h"
#include "TypedEntities/TutorialId.h"
#include "engine/Routine.h"

namespace Tutorial {

class TutorialScenario final {
public:
    std::optional<TypedEntities::TutorialId> Id;
    std::optional<Condition> StartCondition;
    std::optional<Condition> CompleteCondition;
    std::optional<Condition> ForceCompleteCondition;
    std::optional<Condition> SkipCondition;
    std::vector<Step> SkipActions;
    // Required (may be empty); null when the file has none.
    std::shared_ptr<std::vector<Step>> Steps;

    bool IsDone() const { return _isDone; }
    void SetDone() { _isDone = true; }

    // The four conditions that are present, then every skip step, then every step.
    void Init(const TutorialContext& ctx);
    bool CanStart() const { return !StartCondition || StartCondition->IsSatisfied(); }
    bool CanComplete() const { return CompleteCondition && CompleteCondition->IsSatisfied(); }
    bool CanSkip() const { return SkipCondition && SkipCondition->IsSatisfied(); }

    // The step runner: every step in order, then the complete condition, tested at once and at
    // the end of every frame, sets IsDone. The skip runner: every skip step in order.
    Platform::Engine::Routine Run(TutorialBlock* block);
    Platform::Engine::Routine Skip(TutorialBlock* block);
    // Ends what the actions of every step and skip step left running.
    void Stop();
    // The id as the log lines write it.
    std::string Name() const { return Id ? Id->ToString() : std::string(); }

private:
    bool _isDone = false;
};

}  // namespace Tutorial

template <>
struct Platform::Json::Fields<Tutorial::TutorialScenario> {
    using T = Tutorial::TutorialScenario;
    static constexpr auto List = std::make_tuple(
        Field("Id", &T::Id), Field("StartCondition", &T::StartCondition), Field("CompleteCondition", &T::CompleteCondition),
        Field("ForceCompleteCondition", &T::ForceCompleteCondition), Field("SkipCondition", &T::SkipCondition),
        Field("SkipActions", &T::SkipActions), Field("Steps", &T::Steps));
};
