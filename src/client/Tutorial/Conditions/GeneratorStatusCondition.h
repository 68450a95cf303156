#pragma once

// GeneratorStatusCondition: IsVisible is given and equals the generator's visibility, or else
// IsUnlocked is given and equals its unlocked state; with neither given, false. A generator the
// generators module does not know is a KeyNotFoundError.

#include <optional>

#include "Tutorial/Conditions/ContextCondition.h"
#include "TypedEntities/ItemId.h"
#include "json/Fields.h"

namespace Tutorial::Conditions {

class GeneratorStatusCondition final : public ContextCondition {
public:
    ::TypedEntities::ItemId ItemId;
    std::optional<bool> IsVisible;
    std::optional<bool> IsUnlocked;

    bool IsSatisfied() const override;
};

}  // namespace Tutorial::Conditions

template <>
struct Platform::Json::Fields<Tutorial::Conditions::GeneratorStatusCondition> {
    using T = Tutorial::Conditions::GeneratorStatusCondition;
    static constexpr auto List = std::make_tuple(Field("ItemId", &T::ItemId), Field("IsVisible", &T::IsVisible),
                                                 Field("IsUnlocked", &T::IsUnlocked));
};
