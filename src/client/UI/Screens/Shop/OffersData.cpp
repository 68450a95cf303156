/*
 * Mirrors the offer module's live collection as panel data. The constructor converts the offers
 * already present and then follows add and remove events. The cache ties an offer's address to its
 * data, which is how RemoveOffer finds what to withdraw.
 */
#include "UI/Screens/Shop/OffersData.h"

#include <algorithm>

#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace UI::Screens::Shop {

OffersData::OffersData(std::shared_ptr<GameLogic::Modules::Offers::IOfferModule> offerModule,
                       std::shared_ptr<Offers::IOfferDataFactory> dataFactory, PurchaseAction onPurchase)
    : _offerModule(Platform::NotNull(std::move(offerModule), "offerModule")),
      _dataFactory(Platform::NotNull(std::move(dataFactory), "dataFactory")),
      _onPurchase(std::move(onPurchase)) {
    const auto& offers = _offerModule->Offer();
    for (std::size_t i = 0; i < offers.Count(); ++i) CreateOffer(offers.At(i));
    _disposableList += offers.ObserveAdd().Subscribe([this](const Platform::Rx::CollectionAddEvent<Offer>& e) { CreateOffer(e.Value); });
    _disposableList += offers.ObserveRemove().Subscribe(
        [this](const Platform::Rx::CollectionRemoveEvent<Offer>& e) { RemoveOffer(e.Value); });
}

OffersData::~OffersData() {
    // The handlers capture this, so they are cut off before the cached data is disposed.
    _disposableList.Dispose();
    for (auto& [offer, data] : _offerCache) data->Dispose();
}

void OffersData::CreateOffer(const Offer& offer) {
    if (!offer) return;
    const TypedEntities::StoreItemId id = offer->Id();
    OfferDataPtr data;
    try {
        // The callback owns copies of the action and the id and does not capture this.
        data = _dataFactory->CreateOfferData(*offer, [action = _onPurchase, id](const TypedEntities::Price& price) {
            if (action) action(price, id);
        });
    } catch (const std::exception& error) {
        // One failing offer is logged and skipped, leaving the others shown; with no cache entry,
        // its later removal does nothing.
        Platform::EngineLog::Error("The offer '" + id.ToString() + "' cannot be shown in the shop: " + error.what());
        return;
    }
    if (!data) return;
    _offerCache.emplace_back(offer.get(), data);
    _activeOffers.Add(std::move(data));
}

void OffersData::RemoveOffer(const Offer& offer) {
    const auto entry = std::find_if(_offerCache.begin(), _offerCache.end(), [&](const auto& e) { return e.first == offer.get(); });
    if (entry == _offerCache.end()) return;
    // Taken out first, because erase invalidates the entry; the data leaves the visible list
    // before it is disposed.
    auto data = std::move(entry->second);
    _offerCache.erase(entry);
    _activeOffers.Remove(data);
    data->Dispose();
}

}  // namespace UI::Screens::Shop
