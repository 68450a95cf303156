#pragma once

// StoreBilling: the desktop stand-in for the store's billing.
//
// The catalogue is a JSON array of products {"Id", "Title" (optional: the id), "PriceText",
// "Price", "Currency"} (the game's resource "Billing/Catalogue"); only registered products that the catalogue lists are known.
// A purchase asks the confirmation seam (the store's dialog), which answers once, now or later,
// with nothing for a bought product or with a failure reason; without a seam every purchase fails
// with PurchasingUnavailable. While a purchase waits for its answer, another one fails with
// ExistingPurchasePending; a second answer, an answer after Detach of the purchase's listener (or
// a new initialisation), and one after the billing is gone are dropped, and nothing is charged. A bought
// product gets a new transaction id and is written to "purchases.json" in the data folder before
// it is delivered, and stays there until it is confirmed, so a purchase the game had no time to
// grant is delivered again at the next initialisation.
//
// Failures: a malformed catalogue or an unreadable "purchases.json" fails the initialisation with
// the reason (the file is left as it is); a purchase that cannot be written fails with Unknown and
// charges nothing.

#include <cstdint>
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

    // Answers whether the purchase goes through: nothing when bought, else the reason.
    using Answer = std::function<void(std::optional<PurchaseFailureReason> refused)>;
    // Asks the player to confirm the purchase of a product and calls `answer` once.
    using Confirmation = std::function<void(const StoreProduct& product, Answer answer)>;

    // Throws ArgumentNullError for an empty data folder.
    StoreBilling(std::string catalogueJson, std::shared_ptr<IDataFolder> dataFolder);
    ~StoreBilling() override;
    StoreBilling(const StoreBilling&) = delete;
    StoreBilling& operator=(const StoreBilling&) = delete;

    // Replaces the confirmation seam; an empty one makes purchasing unavailable.
    void SetConfirmation(Confirmation confirmation) { _confirmation = std::move(confirmation); }

    void Initialize(const std::vector<StoreProductDefinition>& products, IStoreListener* listener) override;
    std::optional<StoreProduct> FindProduct(std::string_view id) const override;
    void InitiatePurchase(std::string_view productId) override;
    void ConfirmPendingPurchase(std::string_view transactionId) override;
    void Detach(const IStoreListener* listener) override;

private:
    void WritePending() const;
    void Answered(std::uint64_t purchase, const std::string& id, std::optional<PurchaseFailureReason> refused);

    std::string _catalogueJson;
    std::shared_ptr<IDataFolder> _dataFolder;
    Confirmation _confirmation;
    IStoreListener* _listener = nullptr;
    bool _initialized = false;
    // The purchase waiting for its answer (0: none); each purchase takes a new number, and
    // Initialize and Detach clear it, so a late answer finds it changed.
    std::uint64_t _waiting = 0;
    std::uint64_t _serial = 0;
    // Answers hold it weakly: one after the billing is gone does nothing.
    std::shared_ptr<StoreBilling*> _self = std::make_shared<StoreBilling*>(this);
    std::vector<StoreProduct> _products;
    std::vector<StorePurchase> _pending;
};

}  // namespace Platform::Services
