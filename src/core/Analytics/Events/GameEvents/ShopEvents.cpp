/*
 * Reports a purchase whose name and parameters both derive from the stored price.
 */
#include "Analytics/Events/GameEvents/ShopEvents.h"

#include <utility>

#include "Analytics/Events/EventValues.h"

namespace NewLogic::Analytics::Events::GameEvents {

PurchaseItem::PurchaseItem(std::string targetId, ::TypedEntities::Price price,
                           std::optional<::Balance::ItemQuantity> additionalHard)
    : _targetId(std::move(targetId)), _price(std::move(price)), _additionalHard(std::move(additionalHard)) {}

// Chosen on each call by whether the price has a purchase id; no name is stored.
std::string PurchaseItem::Name() const { return _price.PurchaseId() ? "p_iap_purchase_real" : "p_iap_purchase_ingame"; }

void PurchaseItem::PatchParams(EventParams& evtParams) const {
    evtParams.Set("target_id", _targetId);
    PatchPriceParams(evtParams, _price);
    // The key is left out altogether when no extra hard currency was given.
    if (_additionalHard) evtParams.Set("additional_hard", *_additionalHard);
}

}  // namespace NewLogic::Analytics::Events::GameEvents
