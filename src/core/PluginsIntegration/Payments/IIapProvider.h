#pragma once

// IIapProvider: how the game logic buys real-money products. The application implements it over the
// store billing and binds one instance into each world.

#include <functional>
#include <optional>
#include <string>

#include "PluginsIntegration/Payments/PurchaseEventArgs.h"
#include "TypedEntities/IapId.h"

namespace PluginsIntegration::Payments {

class IIapProvider {
public:
    // success with the purchase on completion; on failure an absent or empty error for a
    // cancellation by the player, otherwise the store's failure name.
    using PurchaseCallback = std::function<void(bool success, const std::optional<std::string>& error,
                                                const std::optional<PurchaseEventArgs>& purchase)>;

    virtual ~IIapProvider() = default;

    // Starts the store purchase of the product and answers exactly once through the callback, later
    // (when the store reports) or at once:
    // - (true, no error, the purchase): bought;
    // - (false, no error or empty, no purchase): cancelled by the player;
    // - (false, the failure's name, no purchase): failed, never with an empty name: "Not initialized"
    //   without billing or network, "ProductUnavailable" for a product the store does not know or
    //   does not sell, the store's own reason ("PaymentDeclined", ...) otherwise;
    // - (false, "busy", no purchase): a purchase is already under way; its callback is kept, this
    //   one is not.
    virtual void Purchase(const ::TypedEntities::IapId& product, PurchaseCallback callback) = 0;
    // The product's localized price text as the store reports it.
    virtual std::string GetPrice(const ::TypedEntities::IapId& product) const = 0;
};

}  // namespace PluginsIntegration::Payments
