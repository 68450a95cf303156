#pragma once

// OnlyMainScreen: "CommonScreen" and "ProductionScreen" are shown and every other screen is hidden
// (so no dialog is open and no other tab replaces the production screen).

#include "Tutorial/Conditions/ContextCondition.h"
#include "json/Fields.h"

namespace Tutorial::Conditions {

class OnlyMainScreen final : public ContextCondition {
public:
    bool IsSatisfied() const override;
};

}  // namespace Tutorial::Conditions

template <>
struct Platform::Json::Fields<Tutorial::Conditions::OnlyMainScreen> {
    static constexpr auto List = std::make_tuple();
};
