#pragma once

// OffersData: the live offers at the top of the shop, as panel data in the order they arrived.
// Entries are kept per offer object (two live offers may share a store item id): a removal drops
// exactly the data of the removed offer, and disposes it. A panel's purchase calls `onPurchase`
// with the price and the offer's store item id.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "GameLogic/Modules/Offers/IOfferModule.h"
#include "UI/Screens/Offers/IOfferDataFactory.h"
#include "rx/ReactiveCollection.h"
#include "rx/Subscription.h"

namespace UI::Screens::Shop {

class OffersData final {
public:
    using OfferDataPtr = std::shared_ptr<Models::Offers::IOfferData>;
    using PurchaseAction = std::function<void(const TypedEntities::Price&, const TypedEntities::StoreItemId&)>;

    OffersData(std::shared_ptr<GameLogic::Modules::Offers::IOfferModule> offerModule,
               std::shared_ptr<Offers::IOfferDataFactory> dataFactory, PurchaseAction onPurchase);
    OffersData(const OffersData&) = delete;
    OffersData& operator=(const OffersData&) = delete;
    ~OffersData();

    const Platform::Rx::IReadOnlyReactiveCollection<OfferDataPtr>& ActiveOffers() const { return _activeOffers; }

private:
    using Offer = std::shared_ptr<const GameLogic::Modules::Offers::OfferModel>;

    void CreateOffer(const Offer& offer);
    void RemoveOffer(const Offer& offer);

    std::shared_ptr<GameLogic::Modules::Offers::IOfferModule> _offerModule;
    std::shared_ptr<Offers::IOfferDataFactory> _dataFactory;
    PurchaseAction _onPurchase;
    std::vector<std::pair<const GameLogic::Modules::Offers::OfferModel*, OfferDataPtr>> _offerCache;
    Platform::Rx::ReactiveCollection<OfferDataPtr> _activeOffers;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::Shop
