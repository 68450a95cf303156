#pragma once

// LevelCondition: the main world's rank in the save is at least Level.

#include "Tutorial/Conditions/ContextCondition.h"
#include "TypedEntities/Level.h"
#include "json/Fields.h"

namespace Tutorial::Conditions {

class LevelCondition final : public ContextCondition {
public:
    ::TypedEntities::Level Level;

    bool IsSatisfied() const override;
};

}  // namespace Tutorial::Conditions

template <>
struct Platform::Json::Fields<Tutorial::Conditions::LevelCondition> {
    using T = Tutorial::Conditions::LevelCondition;
    static constexpr auto List = std::make_tuple(Field("Level", &T::Level));
};
