#pragma once

// HaveItemsCondition: every item compares true under Cmp (Equal when absent), tested in order
// and stopping at the first that does not; without Items, or with none, it holds.

#include <optional>
#include <vector>

#include "Tutorial/Conditions/CompareCode.h"
#include "Tutorial/Conditions/ContextCondition.h"
#include "Tutorial/Conditions/ItemInfo.h"

namespace Tutorial::Conditions {

class HaveItemsCondition final : public ContextCondition {
public:
    CompareCode Cmp;
    std::optional<std::vector<ItemInfo>> Items;

    void Init(const TutorialContext& ctx) override;
    bool IsSatisfied() const override;
};

}  // namespace Tutorial::Conditions

template <>
struct Platform::Json::Fields<Tutorial::Conditions::HaveItemsCondition> {
    using T = Tutorial::Conditions::HaveItemsCondition;
    static constexpr auto List = std::make_tuple(Field("Cmp", &T::Cmp), Field("Items", &T::Items));
};
