#pragma once

// Price: what something costs. Up to three parts: an amount of game currency (any item), a real-money
// store product, or a rewarded ad at a placement. A price with no part set is free. The purchase
// pipeline looks at the parts in the order game currency, ad, store product and uses the first set.
//
// JSON: an object with the optional members "GameCurrency" (an ItemQuantity object), "PurchaseId"
// and "AdId" (bare id strings); an absent or null member leaves that part unset, and only set parts
// are written. Member names match exactly, then ignoring case. A null price is free; anything but an
// object or null is a FormatError.

#include <optional>
#include <string>
#include <utility>

#include "TypedEntities/AdPlacement.h"
#include "TypedEntities/IapId.h"
#include "TypedEntities/ItemQuantity.h"
#include "TypedEntities/JsonSupport.h"

namespace TypedEntities {

class Price final {
public:
    Price() = default;
    Price(std::optional<Balance::ItemQuantity> gameCurrency, std::optional<IapId> purchaseId,
          std::optional<AdPlacement> adId)
        : _gameCurrency(std::move(gameCurrency)), _purchaseId(std::move(purchaseId)), _adId(std::move(adId)) {}
    // An amount of an item and nothing else.
    explicit Price(Balance::ItemQuantity gameCurrency) : _gameCurrency(std::move(gameCurrency)) {}

    // Pay this amount of this item.
    const std::optional<Balance::ItemQuantity>& GameCurrency() const { return _gameCurrency; }
    // Pay with this real-money store product.
    const std::optional<IapId>& PurchaseId() const { return _purchaseId; }
    // Pay by watching a rewarded ad at this placement.
    const std::optional<AdPlacement>& AdId() const { return _adId; }

    // No part is set.
    bool IsFree() const { return !_gameCurrency && !_purchaseId && !_adId; }

    // For logs: "GameCurrency <amount> : <item>;" then "AdID <placement>;" then "PurchaseId <product>;",
    // each only when set; "" for a free price. A null id prints as empty text.
    std::string ToString() const;

    // Equal when the same parts are set with equal values (amounts by the tolerant big-number equality).
    bool operator==(const Price&) const = default;

private:
    std::optional<Balance::ItemQuantity> _gameCurrency;
    std::optional<IapId> _purchaseId;
    std::optional<AdPlacement> _adId;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& json, const Price& price) {
    json = BasicJsonType::object();
    if (price.GameCurrency()) json["GameCurrency"] = *price.GameCurrency();
    if (price.PurchaseId()) json["PurchaseId"] = *price.PurchaseId();
    if (price.AdId()) json["AdId"] = *price.AdId();
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& json, Price& price) {
    if (json.is_null()) {
        price = Price();
        return;
    }
    if (!json.is_object()) JsonSupport::ThrowWrongKind(json, "an object or null", "Price");
    const auto part = [&json]<typename T>(std::string_view name, std::optional<T>& out) {
        if (const BasicJsonType* member = JsonSupport::FindSetMember(json, name)) out = member->template get<T>();
    };
    std::optional<Balance::ItemQuantity> gameCurrency;
    std::optional<IapId> purchaseId;
    std::optional<AdPlacement> adId;
    part("GameCurrency", gameCurrency);
    part("PurchaseId", purchaseId);
    part("AdId", adId);
    price = Price(std::move(gameCurrency), std::move(purchaseId), std::move(adId));
}

}  // namespace TypedEntities
