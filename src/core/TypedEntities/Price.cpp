/*
 * Builds a price's log text by appending the parts that are set, each closed by a semicolon.
 */
#include "TypedEntities/Price.h"

namespace TypedEntities {

namespace {

template <typename Id>
std::string TextOf(const Id& id) {
    // StringId::ToString throws on a null id, so the optional is read directly.
    return id.Value().value_or(std::string());
}

}  // namespace

std::string Price::ToString() const {
    std::string text;
    if (_gameCurrency) {
        text += "GameCurrency " + _gameCurrency->Qty().ToString() + " : " + TextOf(_gameCurrency->Resource()) + ";";
    }
    if (_adId) text += "AdID " + TextOf(*_adId) + ";";
    if (_purchaseId) text += "PurchaseId " + TextOf(*_purchaseId) + ";";
    return text;
}

}  // namespace TypedEntities
