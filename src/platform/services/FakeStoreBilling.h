#pragma once

// FakeStoreBilling: a store billing a test scripts by hand. It records what the game asks and
// answers only when the test says so, through the attached listener.

#include <algorithm>
#include <string>
#include <vector>

#include "services/IStoreBilling.h"

namespace Platform::Services {

class FakeStoreBilling final : public IStoreBilling {
public:
    // What the store knows once initialised.
    std::vector<StoreProduct> Products;
    // Every Initialize call's products, the purchases asked and the confirmed transactions.
    std::vector<std::vector<StoreProductDefinition>> Initializations;
    std::vector<std::string> Initiated;
    std::vector<std::string> Confirmed;
    IStoreListener* Listener = nullptr;

    void Initialize(const std::vector<StoreProductDefinition>& products, IStoreListener* listener) override {
        Initializations.push_back(products);
        Listener = listener;
    }
    std::optional<StoreProduct> FindProduct(std::string_view id) const override {
        const auto found = std::find_if(Products.begin(), Products.end(), [id](const StoreProduct& p) { return p.Id == id; });
        if (found == Products.end()) return std::nullopt;
        return *found;
    }
    void InitiatePurchase(std::string_view productId) override { Initiated.emplace_back(productId); }
    void ConfirmPendingPurchase(std::string_view transactionId) override { Confirmed.emplace_back(transactionId); }
    void Detach(const IStoreListener* listener) override {
        if (Listener == listener) Listener = nullptr;
    }

    void AnswerInitialized() {
        if (Listener) Listener->OnInitialized();
    }
    void AnswerInitializeFailed(const std::string& reason) {
        if (Listener) Listener->OnInitializeFailed(reason);
    }
    void AnswerProcessed(const StorePurchase& purchase) {
        if (Listener) Listener->OnPurchaseProcessed(purchase);
    }
    void AnswerFailed(const std::string& productId, PurchaseFailureReason reason, const std::string& transaction = "") {
        if (Listener) Listener->OnPurchaseFailed(productId, reason, transaction);
    }
};

}  // namespace Platform::Services
