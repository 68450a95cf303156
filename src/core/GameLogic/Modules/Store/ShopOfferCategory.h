#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Balance/Offer/OfferData.h"
#include "Balance/Store/StoreData.h"
#include "GameLogic/Modules/Offers/IOfferModule.h"
#include "GameLogic/Modules/Store/IShopCategory.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"

namespace GameLogic::Modules::Store {

// A shop category of offers, made empty. AddOffer adds nothing; RemoveOffer removes the first
// item, whatever the offer, when there is one. The timer is never set. The store module does not
// build one (its accessor answers an empty pointer): the live offers come from the offer module.
class ShopOfferCategory final : public IShopOfferCategory {
public:
    // An empty offer module is an ArgumentNullError.
    ShopOfferCategory(std::vector<Balance::Store::StoreData> storeData, std::shared_ptr<Offers::IOfferModule> offerModule);

    const Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<IStoreItem>>& Content() const override {
        return _content;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& Timer() const override {
        return _timer;
    }
    void AddOffer(const Balance::Offer::Offer& offer) override;
    void RemoveOffer(const Balance::Offer::Offer& offer) override;

private:
    std::vector<Balance::Store::StoreData> _storeData;
    std::shared_ptr<Offers::IOfferModule> _offerModule;
    Platform::Rx::ReactiveCollection<std::shared_ptr<IStoreItem>> _content;
    Platform::Rx::ReactiveProperty<std::optional<TypedEntities::TimeStamp>> _timer;
};

}  // namespace GameLogic::Modules::Store
