#pragma once

// OfferDialogModel: the offer dialog's model over one offer's display data (owned by whoever made
// it). OnOfferPurchase runs the purchase callback when one is set; the offer scenario sets none
// (the price's own purchase action buys the offer). Close() hides the dialog; safe to repeat.

#include <functional>
#include <memory>

#include "UI/Core/AbstractDialogModel.h"
#include "UI/Models/Offers/IOfferData.h"

namespace UI::Screens::Offers {

class OfferDialogModel final : public Core::AbstractDialogModel {
public:
    // Throws ArgumentNullError for empty data.
    explicit OfferDialogModel(std::shared_ptr<Models::Offers::IOfferData> offerData);

    const std::shared_ptr<Models::Offers::IOfferData>& OfferData() const { return _offerData; }
    void SetPurchaseCallback(std::function<void()> onPurchase) { _onPurchase = std::move(onPurchase); }
    void OnOfferPurchase();
    void Close() override;

private:
    std::shared_ptr<Models::Offers::IOfferData> _offerData;
    std::function<void()> _onPurchase;
};

}  // namespace UI::Screens::Offers
