/*
 * Asks the tutorial module, reached through the context kept by Init, about the scenario whose id
 * is read from JSON.
 */
#pragma once

// TutorialCompleted: the tutorial module has TutorialId among the completed scenarios.

#include "Tutorial/Conditions/ContextCondition.h"
#include "TypedEntities/TutorialId.h"
#include "json/Fields.h"

namespace Tutorial::Conditions {

class TutorialCompleted final : public ContextCondition {
public:
    ::TypedEntities::TutorialId TutorialId;

    // Nothing is cached: each test asks the module again, and Context() throws if Init has not
    // run.
    bool IsSatisfied() const override { return Context().TutorialModule->IsCompleted(TutorialId); }
};

}  // namespace Tutorial::Conditions

template <>
struct Platform::Json::Fields<Tutorial::Conditions::TutorialCompleted> {
    using T = Tutorial::Conditions::TutorialCompleted;
    static constexpr auto List = std::make_tuple(Field("TutorialId", &T::TutorialId));
};
