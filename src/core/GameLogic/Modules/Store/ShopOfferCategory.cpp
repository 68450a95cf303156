/*
 * Keeps the records and the offer module it is given, and answers both offer calls without looking
 * at the offer passed.
 */
#include "GameLogic/Modules/Store/ShopOfferCategory.h"

#include <utility>

#include "errors/NotNull.h"

namespace GameLogic::Modules::Store {

ShopOfferCategory::ShopOfferCategory(std::vector<Balance::Store::StoreData> storeData,
                                     std::shared_ptr<Offers::IOfferModule> offerModule)
    : _storeData(std::move(storeData)), _offerModule(Platform::NotNull(std::move(offerModule), "offerModule")) {}

void ShopOfferCategory::AddOffer(const Balance::Offer::Offer&) {}

void ShopOfferCategory::RemoveOffer(const Balance::Offer::Offer&) {
    // An empty collection has no index 0, so the count is checked first.
    if (_content.Count() > 0) _content.RemoveAt(0);
}

}  // namespace GameLogic::Modules::Store
