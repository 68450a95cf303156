#pragma once

// FakeIapProvider: a scriptable IIapProvider that answers as the interface's contract says. While
// "initialized" (the default) a purchase is kept pending until the test completes, cancels or fails
// it; otherwise Purchase calls back at once with (false, "Not initialized", no purchase), as the real
// adapter does without billing or network. A product marked unavailable is answered (false,
// "ProductUnavailable") at once; while a purchase is pending a second one is answered (false, "busy")
// at once and the pending one is kept. SetNeverAnswer(true) keeps the callbacks and never calls them,
// as a provider that breaks the contract would.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "PluginsIntegration/Payments/IIapProvider.h"
#include "errors/Error.h"

namespace CoreTests {

class FakeIapProvider final : public PluginsIntegration::Payments::IIapProvider {
public:
    void Purchase(const ::TypedEntities::IapId& product, PurchaseCallback callback) override {
        _requested.push_back(product);
        if (_neverAnswer) {
            _ignored.push_back(std::move(callback));
            return;
        }
        if (_callback) {
            callback(false, std::string("busy"), std::nullopt);
            return;
        }
        if (!_initialized) {
            callback(false, std::string("Not initialized"), std::nullopt);
            return;
        }
        if (_unavailable.count(product.ToString()) > 0) {
            callback(false, std::string("ProductUnavailable"), std::nullopt);
            return;
        }
        _pendingProduct = product;
        _callback = std::move(callback);
    }

    std::string GetPrice(const ::TypedEntities::IapId& product) const override {
        auto found = _prices.find(product.ToString());
        return found == _prices.end() ? std::string() : found->second;
    }

    void SetInitialized(bool initialized) { _initialized = initialized; }
    void SetPrice(const std::string& product, std::string priceText) { _prices[product] = std::move(priceText); }
    void SetUnavailable(const std::string& product) { _unavailable.insert(product); }
    void SetNeverAnswer(bool neverAnswer) { _neverAnswer = neverAnswer; }

    // Every product asked for, in order (also those refused at once).
    const std::vector<::TypedEntities::IapId>& RequestedProducts() const { return _requested; }
    bool HasPendingPurchase() const { return static_cast<bool>(_callback); }

    // Completes the pending purchase with this store record.
    void CompletePurchase(PluginsIntegration::Payments::PurchaseEventArgs purchase) {
        Answer(true, std::nullopt, std::move(purchase));
    }
    // Completes the pending purchase with a record made from the product, a price and a currency.
    void CompletePurchase(double price, const std::string& currency, const std::string& transaction) {
        if (!_pendingProduct) throw Platform::InvalidOperationError("No purchase is pending");
        CompletePurchase({*_pendingProduct, price, currency, transaction});
    }
    // The player cancelled: no error text.
    void CancelPurchase() { Answer(false, std::nullopt, std::nullopt); }
    // The store failed with this reason.
    void FailPurchase(const std::string& reason) { Answer(false, reason, std::nullopt); }

private:
    void Answer(bool success, const std::optional<std::string>& error,
                const std::optional<PluginsIntegration::Payments::PurchaseEventArgs>& purchase) {
        if (!_callback) throw Platform::InvalidOperationError("No purchase is pending");
        auto callback = std::move(_callback);
        _callback = nullptr;
        _pendingProduct.reset();
        callback(success, error, purchase);
    }

    bool _initialized = true;
    bool _neverAnswer = false;
    std::set<std::string> _unavailable;
    std::vector<PurchaseCallback> _ignored;
    std::map<std::string, std::string> _prices;
    std::vector<::TypedEntities::IapId> _requested;
    std::optional<::TypedEntities::IapId> _pendingProduct;
    PurchaseCallback _callback;
};

}  // namespace CoreTests
