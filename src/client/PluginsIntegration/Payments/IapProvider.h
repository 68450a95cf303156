#pragma once

// IapProvider: the game's IIapProvider over the store billing, one per world.
//
// The constructor registers the world's products with the store (consumables, then
// non-consumables, then subscriptions, each group in balance order) and starts its
// initialisation; a failed initialisation is tried again 10 s later, without limit. Once the
// store is initialised every known product's price text goes to the localization store; a
// product the store does not know is logged and skipped.
//
// Every Purchase is answered exactly once:
//  - not initialised or offline: (false, "Not initialized") at once;
//  - a purchase already waiting: (false, "ExistingPurchasePending") at once, the waiting one kept;
//  - a product the store does not know or cannot sell: (false, "ProductUnavailable") at once;
//  - bought: (true, none, the purchase), then the store is told the purchase is complete;
//  - cancelled by the player: (false, none), with IAPFail (cancelled);
//  - any other failure: (false, the store's reason name), with IAPFail (the reason, the
//    transaction id).
// The callback is dropped after its answer. A bought purchase that nobody waits for (one the
// store delivers again from an earlier run) is kept unconfirmed and handed as the success of the
// next Purchase of that product, then confirmed. An exception from a callback is logged.
//
// Dispose cancels a waiting retry, drops a waiting callback and detaches from the store (the next
// world makes its own adapter); later purchases answer "Not initialized". It is an IDisposable, so
// the world's container that made it disposes it with the world. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Analytics/AnalyticsService.h"
#include "Balance/PurchaseData.h"
#include "PluginsIntegration/Payments/IIapProvider.h"
#include "Localization/IIApsLocalization.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"
#include "services/IDeviceInfo.h"
#include "services/IStoreBilling.h"

namespace PluginsIntegration::Payments {

class IapProvider final : public IIapProvider, public Platform::Rx::IDisposable, private Platform::Services::IStoreListener {
public:
    // Runs the action once after that many seconds on the main thread; disposing the result cancels it.
    using DelayAction = std::function<Platform::Rx::Subscription(double seconds, std::function<void()> action)>;

    static constexpr double RetryDelaySeconds = 10.0;

    // Throws ArgumentNullError for any empty dependency.
    IapProvider(std::vector<Balance::PurchaseData> purchasesData,
                std::shared_ptr<NewLogic::Analytics::AnalyticsService> analytics,
                std::shared_ptr<Platform::Services::IStoreBilling> billing,
                std::shared_ptr<Platform::Services::IDeviceInfo> deviceInfo,
                std::shared_ptr<Localization::IIApsLocalization> localization, DelayAction delay);
    ~IapProvider() override;
    IapProvider(const IapProvider&) = delete;
    IapProvider& operator=(const IapProvider&) = delete;

    // Registers the products and starts the store's initialisation, unless initialised or disposed.
    void Init();
    bool IsInitialized() const { return _initialized; }
    void Dispose() override;

    void Purchase(const ::TypedEntities::IapId& product, PurchaseCallback callback) override;
    // The store's price text; empty for a product it does not know.
    std::string GetPrice(const ::TypedEntities::IapId& product) const override;

private:
    void OnInitialized() override;
    void OnInitializeFailed(const std::string& reason) override;
    void OnPurchaseProcessed(const Platform::Services::StorePurchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, Platform::Services::PurchaseFailureReason reason,
                          const std::string& transactionId) override;

    // Calls the callback with the answer, logging what it throws.
    static void Answer(const PurchaseCallback& callback, bool success, const std::optional<std::string>& error,
                       const std::optional<PurchaseEventArgs>& purchase);
    // Calls and drops the waiting callback, if any.
    void AnswerWaiting(bool success, const std::optional<std::string>& error,
                       const std::optional<PurchaseEventArgs>& purchase);

    std::vector<Balance::PurchaseData> _purchasesData;
    std::shared_ptr<NewLogic::Analytics::AnalyticsService> _analytics;
    std::shared_ptr<Platform::Services::IStoreBilling> _billing;
    std::shared_ptr<Platform::Services::IDeviceInfo> _deviceInfo;
    std::shared_ptr<Localization::IIApsLocalization> _localization;
    DelayAction _delay;
    Platform::Rx::Subscription _retry;
    PurchaseCallback _callback;
    // Bought in an earlier run and not yet granted.
    std::vector<Platform::Services::StorePurchase> _unclaimed;
    bool _initialized = false;
    bool _disposed = false;
};

}  // namespace PluginsIntegration::Payments
