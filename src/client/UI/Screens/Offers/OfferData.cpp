/*
 * Holds one offer's display values and works out its remaining time on each call from the injected
 * clock.
 */
#include "UI/Screens/Offers/OfferData.h"

#include "errors/NotNull.h"

namespace UI::Screens::Offers {

OfferData::OfferData(TypedEntities::StoreItemId id, ContentList content, std::optional<Platform::DateTime> endTime,
                     std::shared_ptr<Text::ILocale> name, std::unique_ptr<Views::Elements::PurchaseBtnData> purchaseData,
                     std::optional<int> profit, bool showTakeover, LocalNow now)
    : _id(std::move(id)),
      _content(std::move(content)),
      _endTime(endTime),
      _name(Platform::NotNull(std::move(name), "name")),
      _purchaseData(std::move(purchaseData)),
      _profit(profit),
      _showTakeover(showTakeover),
      _now(std::move(now)) {
    // Tests the member, as the parameter has already been moved from.
    if (!_purchaseData) throw Platform::ArgumentNullError("Value cannot be null. (Parameter 'purchaseData')");
    if (!_now) throw Platform::ArgumentNullError("Value cannot be null. (Parameter 'now')");
}

// Empty means the offer has no end; a passed end gives a negative number, so 30 seconds late is
// -30.
std::optional<double> OfferData::SecondsLeft() const {
    if (!_endTime) return std::nullopt;
    return (*_endTime - _now()).TotalSeconds();
}

// Can run twice, once by a caller and again from the destructor.
void OfferData::Dispose() {
    if (_name) _name->Dispose();
}

}  // namespace UI::Screens::Offers
