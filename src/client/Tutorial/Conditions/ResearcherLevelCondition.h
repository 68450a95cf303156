#pragma once

// ResearcherLevelCondition: the researcher's level in the main world's save is at least Level. A
// researcher the save does not hold yet (no card won) does not hold.

#include "Tutorial/Conditions/ContextCondition.h"
#include "TypedEntities/ItemId.h"
#include "TypedEntities/Level.h"
#include "json/Fields.h"

namespace Tutorial::Conditions {

class ResearcherLevelCondition final : public ContextCondition {
public:
    ::TypedEntities::ItemId ResearcherId;
    ::TypedEntities::Level Level;

    bool IsSatisfied() const override;
};

}  // namespace Tutorial::Conditions

template <>
struct Platform::Json::Fields<Tutorial::Conditions::ResearcherLevelCondition> {
    using T = Tutorial::Conditions::ResearcherLevelCondition;
    static constexpr auto List = std::make_tuple(Field("ResearcherId", &T::ResearcherId), Field("Level", &T::Level));
};
