#pragma once

// HaveUiElement: holds while the UI id registry has an element for UiId.

#include <string>

#include "Tutorial/Conditions/ContextCondition.h"
#include "json/Fields.h"

namespace Tutorial::Conditions {

class HaveUiElement final : public ContextCondition {
public:
    std::string UiId;

    bool IsSatisfied() const override;
};

}  // namespace Tutorial::Conditions

template <>
struct Platform::Json::Fields<Tutorial::Conditions::HaveUiElement> {
    using T = Tutorial::Conditions::HaveUiElement;
    static constexpr auto List = std::make_tuple(Field("UiId", &T::UiId));
};
