#pragma once

// ItemId: the id of an item (a resource, a currency, a generator, an industry, a researcher card, a
// chest). Its text is lower-cased (ASCII rules) when the id is built, also when read from JSON or
// from an object key, so "Gold" and "gold" are the same item. Everything else as StringId.

#include <functional>
#include <optional>
#include <string_view>

#include "TypedEntities/StringId.h"

namespace TypedEntities {

class ItemId final : public StringId<ItemId> {
public:
    static constexpr std::string_view TypeName = "ItemId";

    ItemId() = default;
    explicit ItemId(std::nullopt_t) {}
    explicit ItemId(std::string_view value);

    // The text is neither null nor empty.
    bool HasValue() const { return Value().has_value() && !Value()->empty(); }
    // The text is null or empty.
    bool IsEmpty() const { return !HasValue(); }

    // What the researcher queries give when no researcher serves a generator: "_invalid_".
    static ItemId Invalid();
    // "__rank__".
    static ItemId RankItem();
    // The pseudo item of the trade payout: "__tradeamount__".
    static ItemId TradeAmount();
    // The wildcard target that stands for every item: "any".
    static ItemId Any();
    // The pseudo item of the ad boost: "__boost__".
    static ItemId Boost();
    // The hard currency: "hardcurrency".
    static ItemId Hard();
};

}  // namespace TypedEntities

template <>
struct std::hash<TypedEntities::ItemId> : TypedEntities::StringIdHash<TypedEntities::ItemId> {};
