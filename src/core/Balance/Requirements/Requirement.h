#pragma once

// An optional item amount and an optional level. No balance table holds it yet; it is kept for
// records that describe what something needs.

#include "Balance/BalanceTypes.h"

namespace Balance::Requirements {

struct Requirement {
    std::optional<ItemQuantity> ItemAmount;
    std::optional<::TypedEntities::Level> Level;
};

}  // namespace Balance::Requirements

template <>
struct Platform::Json::Fields<Balance::Requirements::Requirement> {
    static constexpr auto List = std::make_tuple(
        Field("ItemAmount", &Balance::Requirements::Requirement::ItemAmount),
        Field("Level", &Balance::Requirements::Requirement::Level));
};
