#pragma once

// OrCondition: at least one of Conditions holds, tested in order and stopping at the first that
// does; an empty list never holds. Conditions is required in scenario files (null: not given).

#include <memory>
#include <vector>

#include "Tutorial/Conditions/ContextCondition.h"
#include "json/Fields.h"

namespace Tutorial {
class Condition;
}

namespace Tutorial::Conditions {

class OrCondition final : public ContextCondition {
public:
    std::shared_ptr<std::vector<Condition>> Conditions;

    void Init(const TutorialContext& ctx) override;
    bool IsSatisfied() const override;
};

}  // namespace Tutorial::Conditions

template <>
struct Platform::Json::Fields<Tutorial::Conditions::OrCondition> {
    using T = Tutorial::Conditions::OrCondition;
    static constexpr auto List = std::make_tuple(Field("Conditions", &T::Conditions));
};
