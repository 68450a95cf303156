#pragma once

// OfferService: presents every offer the offer module adds while the world runs (the offers that
// exist when it is made are the game start's): its takeover shows the offer dialog once only the
// main screens are up, and its price buys it through OfferPurchase (see OfferPresenter). Bound in
// the screen container through a factory, so the world's reset disposes it; Dispose ends the
// subscription.

#include <memory>

#include "GameLogic/Modules/Offers/IOfferModule.h"
#include "Modules/Offers/OfferPresenter.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"

namespace Modules::Offers {

class IOfferService {
public:
    virtual ~IOfferService() = default;
};

class OfferService final : public IOfferService, public Platform::Rx::IDisposable {
public:
    // Every argument is required (ArgumentNullError).
    OfferService(std::shared_ptr<GameLogic::Modules::Offers::IOfferModule> offerModule, std::shared_ptr<OfferPresenter> presenter);
    ~OfferService() override;

    void Dispose() override;

private:
    std::shared_ptr<OfferPresenter> _presenter;
    Platform::Rx::Subscription _subscription;
};

}  // namespace Modules::Offers
