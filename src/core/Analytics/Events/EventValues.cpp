/*
 * Converts amounts and prices into the forms that events send.
 */
#include "Analytics/Events/EventValues.h"

#include <cmath>
#include <limits>

namespace NewLogic::Analytics::Events {

// 2.9 gives 2, -2.9 gives -2 and 3e9 gives 2147483647. NaN and the limits are handled before the
// cast, because converting a double outside the target range is undefined.
std::int32_t CountParam(const ::Scripts::Utils::MathUtils::BigDouble& amount) {
    const double value = std::trunc(amount.ToDouble());
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// Game currency is tested first here, but the purchase id comes first in PatchPriceParams: a price
// holding both is "ingame" yet sends "iap_id".
std::string PriceKind(const ::TypedEntities::Price& price) {
    if (price.GameCurrency()) return "ingame";
    if (price.PurchaseId()) return "iap";
    if (price.AdId()) return "ad";
    return "";
}

void PatchPriceParams(EventParams& evtParams, const ::TypedEntities::Price& price) {
    if (price.PurchaseId()) {
        evtParams.Set("iap_id", IdParam(*price.PurchaseId()));
    } else if (price.GameCurrency()) {
        evtParams.Set("currency_id", IdParam(price.GameCurrency()->Resource()));
        evtParams.Set("price", price.GameCurrency()->Qty().ToString());
    } else if (price.AdId()) {
        evtParams.Set("ad_placement", IdParam(*price.AdId()));
    } else {
        evtParams.Set("is_free", true);
    }
}

}  // namespace NewLogic::Analytics::Events
