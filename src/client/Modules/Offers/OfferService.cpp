/*
 * Hands each non-null offer newly added to the offer module's collection to the presenter, from
 * construction until the subscription is disposed.
 */
#include "Modules/Offers/OfferService.h"

#include <utility>

#include "errors/NotNull.h"

namespace Modules::Offers {

OfferService::OfferService(std::shared_ptr<GameLogic::Modules::Offers::IOfferModule> offerModule, std::shared_ptr<OfferPresenter> presenter)
    : _presenter(Platform::NotNull(std::move(presenter), "presenter")) {
    using Added = Platform::Rx::CollectionAddEvent<std::shared_ptr<const GameLogic::Modules::Offers::OfferModel>>;
    // The handler captures a bare `this`, so the subscription must not outlive the object; the
    // destructor ends it through Dispose.
    _subscription = Platform::NotNull(std::move(offerModule), "offerModule")->Offer().ObserveAdd().Subscribe([this](const Added& added) {
        if (added.Value) _presenter->Present(*added.Value);
    });
}

OfferService::~OfferService() { Dispose(); }

void OfferService::Dispose() { _subscription.Dispose(); }

}  // namespace Modules::Offers
