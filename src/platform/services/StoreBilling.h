#pragma once

// StoreBilling: the desktop stand-in for the store's billing.
//
// The catalogue is a JSON array of products {"Id", "PriceText", "Price", "Currency"} (the game's
// resource "Billing/Catalogue"); only registered products that the catalogue lists are known.
// A purchase asks the confirmation seam, which answers with nothing for a bought product or with
// a failure reason; without a seam every purchase fails with PurchasingUnavailable. A bought
// product gets a new transaction id and is written to "purchases.json" in the data folder before
// it is delivered, and stays there until it is confirmed, so a purchase the game had no time to
// grant is delivered again at the next initialisation.
//
// Failures: a malformed catalogue or an unreadable "purchases.json" fails the initialisation with
// the reason (the file is left as it is); a purchase that cannot be written fails with Unknown and
// charges nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/IDataFolder.h"
#include "services/IStoreBilling.h"

namespace Platform::Services {

class StoreBilling final : public IStoreBilling {
public:
    static constexpr std::string_view PurchasesFile = "purchases.json";

    // Asks the player to confirm the purchase of a product: nothing when bought, else the reason.
    using Confirmation = std::function<std::optional<PurchaseFailureReason>(const StoreProduct& product)>;

    // Throws ArgumentNullError for an empty data folder.
    StoreBilling(std::string catalogueJson, std::shared_ptr<IDataFolder> dataFolder);

    // Replaces the confirmation seam; an empty one makes purchasing unavailable.
    void SetConfirmation(Confirmation confirmation) { _confirmation = std::move(confirmation); }

    void Initialize(const std::vector<StoreProductDefinition>& products, IStoreListener* listener) override;
    std::optional<StoreProduct> FindProduct(std::string_view id) const override;
    void InitiatePurchase(std::string_view productId) override;
    void ConfirmPendingPurchase(std::string_view transactionId) override;
    void Detach(const IStoreListener* listener) override;

private:
    void WritePending() const;

    std::string _catalogueJson;
    std::shared_ptr<IDataFolder> _dataFolder;
    Confirmation _confirmation;
    IStoreListener* _listener = nullptr;
    bool _initialized = false;
    bool _purchasing = false;
    std::vector<StoreProduct> _products;
    std::vector<StorePurchase> _pending;
};

}  // namespace Platform::Services
