#pragma once

// IOfferDataFactory: turns a live offer into the display data of its panel; the panel's purchase
// button runs `onPurchase` with the offer's price. The caller owns and disposes the result.

#include <functional>
#include <memory>

#include "GameLogic/Modules/Offers/OfferModel.h"
#include "TypedEntities/Price.h"
#include "UI/Models/Offers/IOfferData.h"

namespace UI::Screens::Offers {

class IOfferDataFactory {
public:
    using PurchaseAction = std::function<void(const TypedEntities::Price&)>;

    virtual ~IOfferDataFactory() = default;
    virtual std::shared_ptr<Models::Offers::IOfferData> CreateOfferData(const GameLogic::Modules::Offers::IOfferModel& offer,
                                                                        PurchaseAction onPurchase) = 0;
};

}  // namespace UI::Screens::Offers
