/*
 * Brackets a purchase with a start event and an end event. Both put the price's kind in the name
 * and write the same parameters, so the same content and price give matching values on both sides.
 */
#include "Analytics/Events/MarketingEvents/MarketingPurchaseEvents.h"

#include <utility>

#include "Analytics/Events/EventValues.h"

namespace NewLogic::Analytics::Events::MarketingEvents {

MarketingPurchaseStart::MarketingPurchaseStart(std::string content, ::TypedEntities::Price price)
    : _content(std::move(content)), _price(std::move(price)) {}

std::string MarketingPurchaseStart::Name() const { return "m_purchase_" + PriceKind(_price) + "_start"; }

void MarketingPurchaseStart::PatchParams(EventParams& evtParams) const {
    evtParams.Set("content_id", _content);
    PatchPriceParams(evtParams, _price);
}

MarketingPurchaseEnd::MarketingPurchaseEnd(std::string content, ::TypedEntities::Price price, bool success)
    : _content(std::move(content)), _price(std::move(price)), _success(success) {}

std::string MarketingPurchaseEnd::Name() const {
    // The parentheses are needed because + binds tighter than ?:.
    return "m_purchase_" + PriceKind(_price) + "_" + (_success ? "success" : "failed");
}

// The outcome is not a parameter; it shows only in the name's ending.
void MarketingPurchaseEnd::PatchParams(EventParams& evtParams) const {
    evtParams.Set("content_id", _content);
    PatchPriceParams(evtParams, _price);
}

}  // namespace NewLogic::Analytics::Events::MarketingEvents
