#pragma once

#include <memory>

#include "GameLogic/Modules/Offers/OfferModel.h"
#include "GameLogic/Modules/Purchase/IPurchaseModule.h"
#include "TypedEntities/StoreItemId.h"
#include "rx/IReadOnlyReactiveCollection.h"

namespace GameLogic::Modules::Offers {

// The offers shown to the player.
class IOfferModule {
public:
    virtual ~IOfferModule() = default;

    // The live offers, in the order they were shown.
    virtual const Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<const OfferModel>>& Offer() const = 0;
    // Once per world start: the permanent, weekday and weekend offers due now.
    virtual void TriggerNewOffers() = 0;
    // After its price has been paid: marks the live offer of the store item taken, takes it off the
    // live list and grants the store item. Nothing happens when no such offer is live (never shown,
    // expired or taken already).
    virtual void TakeOffer(const TypedEntities::StoreItemId& id) = 0;
    // Pays a live offer's price through the purchase module and takes it when the payment succeeds,
    // then reports the payment's answer. An offer that is not live charges nothing and grants nothing:
    // (false, no error) at once. Once its payment has started the offer is granted on success even if
    // it expires meanwhile.
    virtual void PurchaseOffer(const TypedEntities::StoreItemId& id, Purchase::IPurchaseModule& purchases,
                               Purchase::IPurchaseModule::Callback callback) = 0;
};

}  // namespace GameLogic::Modules::Offers
