#pragma once

// Balance::ItemQuantity: an amount of one item. Two are equal when they name the same item and their
// amounts are equal by BigDouble's tolerant ==, so a reactive value holding one announces only a
// change that shows.
//
// JSON: an object {"Resource": the item id, "Qty": the amount's big-number text}. Member names
// match exactly, then ignoring case; an absent Resource stays a null id, an absent Qty is zero.
// Anything but an object is a FormatError.

#include <utility>

#include "BigNumbers/BigDouble.h"
#include "TypedEntities/ItemId.h"
#include "TypedEntities/JsonSupport.h"

namespace Balance {

class ItemQuantity final {
public:
    ItemQuantity() = default;
    ItemQuantity(::TypedEntities::ItemId resource, ::Scripts::Utils::MathUtils::BigDouble qty)
        : _resource(std::move(resource)), _qty(qty) {}

    const ::TypedEntities::ItemId& Resource() const { return _resource; }
    const ::Scripts::Utils::MathUtils::BigDouble& Qty() const { return _qty; }

    friend bool operator==(const ItemQuantity& a, const ItemQuantity& b) {
        return a._resource == b._resource && a._qty == b._qty;
    }

private:
    ::TypedEntities::ItemId _resource;
    ::Scripts::Utils::MathUtils::BigDouble _qty;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& json, const ItemQuantity& quantity) {
    json = BasicJsonType::object();
    json["Resource"] = quantity.Resource();
    json["Qty"] = quantity.Qty();
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& json, ItemQuantity& quantity) {
    namespace Support = ::TypedEntities::JsonSupport;
    if (!json.is_object()) Support::ThrowWrongKind(json, "an object", "ItemQuantity");
    ::TypedEntities::ItemId resource;
    ::Scripts::Utils::MathUtils::BigDouble qty;
    if (const BasicJsonType* member = Support::FindMember(json, "Resource")) member->get_to(resource);
    if (const BasicJsonType* member = Support::FindMember(json, "Qty")) member->get_to(qty);
    quantity = ItemQuantity(std::move(resource), qty);
}

}  // namespace Balance
