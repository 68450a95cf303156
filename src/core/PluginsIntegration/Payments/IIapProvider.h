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
    // success with the purchase on completion; on failure an absent error for a cancellation by the
    // player, otherwise the reason ("Not initialized" when the billing or the network is not there).
    using PurchaseCallback = std::function<void(bool success, const std::optional<std::string>& error,
                                                const std::optional<PurchaseEventArgs>& purchase)>;

    virtual ~IIapProvider() = default;

    // Starts the store purchase of the product and reports once through the callback (which replaces
    // an earlier pending one). Without billing or network it calls back at once with
    // (false, "Not initialized", no purchase).
    virtual void Purchase(const ::TypedEntities::IapId& product, PurchaseCallback callback) = 0;
    // The product's localized price text as the store reports it.
    virtual std::string GetPrice(const ::TypedEntities::IapId& product) const = 0;
};

}  // namespace PluginsIntegration::Payments
