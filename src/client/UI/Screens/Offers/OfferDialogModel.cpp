/*
 * Forwards a purchase click to the optional callback, and closes by asking the screen manager, if
 * still there, to hide this model's dialog type.
 */
#include "UI/Screens/Offers/OfferDialogModel.h"

#include "errors/NotNull.h"

namespace UI::Screens::Offers {

OfferDialogModel::OfferDialogModel(std::shared_ptr<Models::Offers::IOfferData> offerData)
    : _offerData(Platform::NotNull(std::move(offerData), "offerData")) {}

void OfferDialogModel::OnOfferPurchase() {
    if (_onPurchase) _onPurchase();
}

void OfferDialogModel::Close() {
    if (auto* ui = _uiManager.Get()) ui->Hide<OfferDialogModel>();
}

}  // namespace UI::Screens::Offers
