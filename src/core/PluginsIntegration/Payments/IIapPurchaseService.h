#pragma once

// IIapPurchaseService: the application's in-app purchase service, which deals in the store's own
// product ids and product data.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PluginsIntegration/Payments/IapData.h"
#include "PluginsIntegration/Payments/IapId.h"
#include "rx/Event.h"

namespace PluginsIntegration::Payments {

class IIapPurchaseService {
public:
    // success; on failure an absent or empty error for a cancellation, otherwise the reason.
    using PurchaseCallback = std::function<void(bool success, const std::optional<std::string>& error)>;

    virtual ~IIapPurchaseService() = default;

    // Raised with the loaded products.
    virtual Platform::Rx::Event<const std::vector<IapData>&>& ContentLoaded() = 0;
    // Raised with each restored product.
    virtual Platform::Rx::Event<const IapId&>& OnRestorePurchase() = 0;
    virtual bool IsInitialized() const = 0;
    // A purchase or an initialisation is under way.
    virtual bool IsBusy() const = 0;
    // Starts the initialisation again.
    virtual void Reinit() = 0;
    virtual void Init(const std::vector<IapId>& consumables, const std::vector<IapId>& nonConsumables) = 0;
    virtual void Purchase(const IapId& iapId, PurchaseCallback callback) = 0;
    // The product's price text.
    virtual std::string GetPrice(const IapId& id) const = 0;
};

}  // namespace PluginsIntegration::Payments
