#pragma once

// The value rules that several analytics events share: ids and amounts as parameter values, the card
// count as a 32-bit integer, the names chosen from a table by a type value, and the parameters and
// the kind of a price.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Analytics/EventParams.h"
#include "BigNumbers/BigDouble.h"
#include "TypedEntities/ItemId.h"
#include "TypedEntities/Price.h"
#include "errors/Error.h"

namespace NewLogic::Analytics::Events {

// An id's text, or null for an id without a value.
template <typename Id>
ParamValue IdParam(const Id& id) {
    if (!id.Value()) return ParamNull{};
    return *id.Value();
}

// A count sent as a 32-bit integer: the amount as a double, cut toward zero, held to the int range
// (NaN counts as 0).
std::int32_t CountParam(const ::Scripts::Utils::MathUtils::BigDouble& amount);

// The name that a table gives a type value; ArgumentOutOfRangeError naming `parameter` for a value
// outside the table. Events call it when they are made, so a bad value never reaches a provider.
template <typename Enum, std::size_t N>
std::string TableName(const std::array<std::string_view, N>& names, Enum value, std::string_view parameter) {
    const auto index = static_cast<std::int64_t>(value);
    if (index < 0 || index >= static_cast<std::int64_t>(N))
        throw Platform::ArgumentOutOfRangeError(
            "Specified argument was out of the range of valid values. (Parameter '" + std::string(parameter) + "')");
    return std::string(names[static_cast<std::size_t>(index)]);
}

// The price's kind in event names: "ingame" for game currency, else "iap" for a store product, else
// "ad" for an ad placement, else "" (free).
std::string PriceKind(const ::TypedEntities::Price& price);

// The price's parameters, the first that applies: "iap_id" for a store product; "currency_id" and
// "price" (the amount's text) for game currency; "ad_placement" for an ad; else "is_free" = true.
void PatchPriceParams(EventParams& evtParams, const ::TypedEntities::Price& price);

}  // namespace NewLogic::Analytics::Events
