#pragma once

// BpRewardsTaken: at least Amount rewards of the current battle-pass track are taken, free and
// premium together; with no battle pass in the save, false.

#include "Tutorial/Conditions/ContextCondition.h"
#include "json/Fields.h"

namespace Tutorial::Conditions {

class BpRewardsTaken final : public ContextCondition {
public:
    int Amount = 0;

    bool IsSatisfied() const override;
};

}  // namespace Tutorial::Conditions

template <>
struct Platform::Json::Fields<Tutorial::Conditions::BpRewardsTaken> {
    using T = Tutorial::Conditions::BpRewardsTaken;
    static constexpr auto List = std::make_tuple(Field("Amount", &T::Amount));
};
