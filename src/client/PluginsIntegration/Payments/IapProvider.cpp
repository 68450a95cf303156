/*
 * Stands between the game's purchase requests and the store's billing service. The constructor
 * hands the product list to billing, which answers through OnInitialized or OnInitializeFailed;
 * until it succeeds, Purchase refuses. One purchase can wait at a time: Purchase stores its
 * callback, and OnPurchaseProcessed or OnPurchaseFailed takes it out and calls it. A purchase is
 * confirmed to the store only after its callback was called, and one that nobody waits for stays
 * in _unclaimed until its product is asked for again.
 */
#include "PluginsIntegration/Payments/IapProvider.h"

#include <algorithm>
#include <exception>

#include "Analytics/Events/GameEvents/IapEvents.h"
#include "errors/Error.h"
#include "log/Log.h"

namespace PluginsIntegration::Payments {

namespace {

using Platform::Services::PurchaseFailureReason;
using Platform::Services::StoreProductType;

PurchaseEventArgs ToEventArgs(const Platform::Services::StorePurchase& purchase) {
    return {::TypedEntities::IapId(purchase.ProductId), purchase.Price, purchase.Currency, purchase.TransactionId};
}

// There is no default case, so a compiler can warn when a new product type is not handled; a value
// outside the enum ends as Consumable.
StoreProductType ToStoreType(Balance::ProductType type) {
    switch (type) {
        case Balance::ProductType::NonConsumable: return StoreProductType::NonConsumable;
        case Balance::ProductType::Subscription: return StoreProductType::Subscription;
        case Balance::ProductType::Consumable: break;
    }
    return StoreProductType::Consumable;
}

}  // namespace

IapProvider::IapProvider(std::vector<Balance::PurchaseData> purchasesData,
                         std::shared_ptr<NewLogic::Analytics::AnalyticsService> analytics,
                         std::shared_ptr<Platform::Services::IStoreBilling> billing,
                         std::shared_ptr<Platform::Services::IDeviceInfo> deviceInfo,
                         std::shared_ptr<Localization::IIApsLocalization> localization, DelayAction delay)
    : _purchasesData(std::move(purchasesData)),
      _analytics(std::move(analytics)),
      _billing(std::move(billing)),
      _deviceInfo(std::move(deviceInfo)),
      _localization(std::move(localization)),
      _delay(std::move(delay)) {
    if (!_analytics) throw Platform::ArgumentNullError("analytics");
    if (!_billing) throw Platform::ArgumentNullError("billing");
    if (!_deviceInfo) throw Platform::ArgumentNullError("deviceInfo");
    if (!_localization) throw Platform::ArgumentNullError("localization");
    if (!_delay) throw Platform::ArgumentNullError("delay");
    // This comes last because Init uses the members checked above and gives billing a pointer to
    // this object.
    Init();
}

IapProvider::~IapProvider() { Dispose(); }

void IapProvider::Init() {
    // A retry has nothing to do once the store is ready or the adapter is disposed.
    if (_initialized || _disposed) return;
    std::vector<Platform::Services::StoreProductDefinition> products;
    // Products are grouped by type and keep their order within a type: subscription A, consumable
    // B, consumable C are sent as B, C, A.
    for (const auto type : {Balance::ProductType::Consumable, Balance::ProductType::NonConsumable,
                            Balance::ProductType::Subscription}) {
        for (const auto& data : _purchasesData) {
            if (data.ProductType == type) products.push_back({data.Id.ToString(), ToStoreType(type)});
        }
    }
    _billing->Initialize(products, this);
}

void IapProvider::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // A disposed adapter hears no more answers, so it must not start purchases either.
    _initialized = false;
    // The delayed retry captures a bare this, so it must be cancelled before the object goes away.
    // A callback still waiting is dropped without an answer.
    _retry.Dispose();
    _callback = nullptr;
    _billing->Detach(this);
}

void IapProvider::OnInitialized() {
    _initialized = true;
    for (const auto& data : _purchasesData) {
        const auto product = _billing->FindProduct(data.Id.ToString());
        if (!product) {
            std::string message = "Product ";
            message += data.Id.ToString();
            message += " is unknown to the store";
            Platform::Log::Error(message);
            // One missing product does not stop the rest from getting their price texts.
            continue;
        }
        _localization->SetIapLocale(data.Id, product->PriceText);
    }
}

void IapProvider::OnInitializeFailed(const std::string& reason) {
    std::string message = "The store failed to initialise: ";
    message += reason;
    Platform::Log::Error(message);
    if (_disposed) return;
    _retry = _delay(RetryDelaySeconds, [this] { Init(); });
}

void IapProvider::Purchase(const ::TypedEntities::IapId& id, PurchaseCallback callback) {
    // Reachability is asked at each purchase, so a store that initialised earlier still refuses
    // while the device is offline, with the same error text.
    if (!_initialized || _deviceInfo->Reachability() == Platform::Services::InternetReachability::NotReachable) {
        Answer(callback, false, "Not initialized", std::nullopt);
        return;
    }
    // The second caller is refused and the first keeps waiting; overwriting _callback here would
    // lose the first caller's answer.
    if (_callback) {
        Answer(callback, false, std::string(PurchaseFailureReasonName(PurchaseFailureReason::ExistingPurchasePending)),
               std::nullopt);
        return;
    }
    const std::string& productId = id.ToString();
    const auto product = _billing->FindProduct(productId);
    if (!product || !product->AvailableToPurchase) {
        std::string message = "Product ";
        message += productId;
        message += " can't be purchased";
        Platform::Log::Error(message);
        Answer(callback, false, std::string(PurchaseFailureReasonName(PurchaseFailureReason::ProductUnavailable)),
               std::nullopt);
        return;
    }
    // A purchase of this product may already have arrived with nobody waiting; it is granted now
    // and no new one is started.
    const auto unclaimed = std::find_if(_unclaimed.begin(), _unclaimed.end(),
                                        [&productId](const auto& purchase) { return purchase.ProductId == productId; });
    if (unclaimed != _unclaimed.end()) {
        // The purchase is copied because erase invalidates the iterator, and erased before the
        // answer because the callback may call Purchase again and would otherwise be granted the
        // same purchase twice.
        const auto purchase = *unclaimed;
        _unclaimed.erase(unclaimed);
        Answer(callback, true, std::nullopt, ToEventArgs(purchase));
        _billing->ConfirmPendingPurchase(purchase.TransactionId);
        return;
    }
    // The callback is stored before the store is asked, so an answer that comes during the call
    // finds it.
    _callback = std::move(callback);
    _billing->InitiatePurchase(productId);
}

std::string IapProvider::GetPrice(const ::TypedEntities::IapId& id) const {
    const auto product = _billing->FindProduct(id.ToString());
    return product ? product->PriceText : std::string();
}

void IapProvider::OnPurchaseProcessed(const Platform::Services::StorePurchase& purchase) {
    if (!_callback) {
        // Nobody waits for it: an earlier run's purchase, granted with the next purchase of it.
        const bool known = std::any_of(_unclaimed.begin(), _unclaimed.end(), [&purchase](const auto& kept) {
            return kept.TransactionId == purchase.TransactionId;
        });
        // The transaction id decides, so a purchase delivered twice is kept once, while two
        // purchases of one product are both kept.
        if (!known) _unclaimed.push_back(purchase);
        return;
    }
    AnswerWaiting(true, std::nullopt, ToEventArgs(purchase));
    // Confirming comes after the answer, so a purchase is still unconfirmed with the store while
    // its callback runs.
    _billing->ConfirmPendingPurchase(purchase.TransactionId);
}

void IapProvider::OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason,
                                   const std::string& transactionId) {
    (void)productId;
    using NewLogic::Analytics::Events::GameEvents::IAPFail;
    // A cancelled purchase is answered as a failure without error text, which lets the caller tell
    // it from the other failures; those carry the name of their reason.
    if (reason == PurchaseFailureReason::UserCancelled) {
        AnswerWaiting(false, std::nullopt, std::nullopt);
        _analytics->FireEvent(std::make_shared<IAPFail>(true, false, "", ""));
        return;
    }
    const std::string name(PurchaseFailureReasonName(reason));
    AnswerWaiting(false, name, std::nullopt);
    _analytics->FireEvent(std::make_shared<IAPFail>(false, false, name, transactionId));
}

void IapProvider::AnswerWaiting(bool success, const std::optional<std::string>& error,
                                const std::optional<PurchaseEventArgs>& purchase) {
    // The slot is emptied before the call, so the callback can start another purchase from inside;
    // clearing it afterwards would wipe the new callback.
    PurchaseCallback callback = std::exchange(_callback, nullptr);
    if (callback) Answer(callback, success, error, purchase);
}

void IapProvider::Answer(const PurchaseCallback& callback, bool success, const std::optional<std::string>& error,
                         const std::optional<PurchaseEventArgs>& purchase) {
    if (!callback) return;
    // An exception from the callback is logged and stops here, so it does not reach the billing
    // code that delivered the answer.
    try {
        callback(success, error, purchase);
    } catch (const std::exception& failure) {
        std::string message = "The purchase callback failed: ";
        message += failure.what();
        Platform::Log::Error(message);
    } catch (...) {
        Platform::Log::Error("The purchase callback failed with an unknown exception");
    }
}

}  // namespace PluginsIntegration::Payments
