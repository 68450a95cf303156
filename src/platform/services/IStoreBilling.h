#pragma once

// IStoreBilling: the store's in-app billing as the game sees it. The game registers its products,
// the store answers the initialisation once, and each purchase is answered once through the
// listener: processed (with the purchase) or failed (with one of the store's reasons). A processed
// purchase stays pending in the store until the game confirms it with ConfirmPendingPurchase; a
// pending purchase is delivered again after the next initialisation (an earlier run may have ended
// before it was granted).
//
// Answers come on the main thread and may come inside the call that caused them. A listener stays
// attached until Detach; the store holds no ownership of it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Services {

enum class StoreProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// The store's failure reasons; PurchaseFailureReasonName gives each its name ("UserCancelled").
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason);

struct StoreProductDefinition {
    std::string Id;
    StoreProductType Type = StoreProductType::Consumable;
    bool operator==(const StoreProductDefinition&) const = default;
};

struct StoreProduct {
    std::string Id;
    StoreProductType Type = StoreProductType::Consumable;
    // The localized price text ("$4.99").
    std::string PriceText;
    // The decimal price and its ISO 4217 currency code.
    double Price = 0.0;
    std::string Currency;
    bool AvailableToPurchase = true;
    // The store's localized title of the product.
    std::string Title;
};

struct StorePurchase {
    std::string ProductId;
    std::string TransactionId;
    double Price = 0.0;
    std::string Currency;
    bool operator==(const StorePurchase&) const = default;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    virtual void OnPurchaseProcessed(const StorePurchase& purchase) = 0;
    // The transaction id is empty when no transaction was made.
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason,
                                  const std::string& transactionId) = 0;
};

class IStoreBilling {
public:
    virtual ~IStoreBilling() = default;

    // Starts the initialisation with these products; the listener gets OnInitialized (then every
    // pending purchase through OnPurchaseProcessed) or OnInitializeFailed.
    virtual void Initialize(const std::vector<StoreProductDefinition>& products, IStoreListener* listener) = 0;
    // The registered product the store knows by that id; nothing before the initialisation.
    virtual std::optional<StoreProduct> FindProduct(std::string_view id) const = 0;
    // Starts a purchase, answered through the listener.
    virtual void InitiatePurchase(std::string_view productId) = 0;
    // The game has granted the purchase: the store forgets it.
    virtual void ConfirmPendingPurchase(std::string_view transactionId) = 0;
    // No answer reaches the listener any more.
    virtual void Detach(const IStoreListener* listener) = 0;
};

}  // namespace Platform::Services
