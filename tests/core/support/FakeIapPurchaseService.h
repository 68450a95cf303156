/*
 * Purchase only records the product and holds its callback. Nothing is answered until the test
 * calls AnswerPurchase, which hands the result to that callback and empties the slot. The held
 * callback also feeds IsBusy, so the service reads as busy from Purchase until the answer. The
 * remaining setters and Raise methods let a test place the service in a state or fire its events
 * directly, with no link between them.
 */
#pragma once

// FakeIapPurchaseService: a scriptable IIapPurchaseService. It records Init and Reinit calls, keeps one
// pending purchase for the test to answer, and lets the test raise ContentLoaded and OnRestorePurchase.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PluginsIntegration/Payments/IIapPurchaseService.h"
#include "errors/Error.h"

namespace CoreTests {

class FakeIapPurchaseService final : public PluginsIntegration::Payments::IIapPurchaseService {
public:
    using IapId = PluginsIntegration::Payments::IapId;
    using IapData = PluginsIntegration::Payments::IapData;

    Platform::Rx::Event<const std::vector<IapData>&>& ContentLoaded() override { return _contentLoaded; }
    Platform::Rx::Event<const IapId&>& OnRestorePurchase() override { return _onRestorePurchase; }
    bool IsInitialized() const override { return _initialized; }
    // Busy has two sources: the flag set by SetBusy and a held callback. SetBusy(false) therefore
    // does not make the service idle while a purchase waits for its answer.
    bool IsBusy() const override { return _busy || static_cast<bool>(_callback); }
    void Reinit() override { ++_reinitCount; }
    void Init(const std::vector<IapId>& consumables, const std::vector<IapId>& nonConsumables) override {
        _consumables = consumables;
        _nonConsumables = nonConsumables;
        ++_initCount;
    }
    // Neither the initialized flag nor the busy state is consulted here. The latest callback is
    // the one AnswerPurchase will call, while the list of requests keeps growing.
    void Purchase(const IapId& iapId, PurchaseCallback callback) override {
        _requested.push_back(iapId);
        _callback = std::move(callback);
    }
    std::string GetPrice(const IapId& id) const override {
        auto found = _prices.find(id.ToString());
        return found == _prices.end() ? std::string() : found->second;
    }

    void SetInitialized(bool initialized) { _initialized = initialized; }
    void SetBusy(bool busy) { _busy = busy; }
    void SetPrice(const std::string& id, std::string priceText) { _prices[id] = std::move(priceText); }

    int InitCount() const { return _initCount; }
    int ReinitCount() const { return _reinitCount; }
    const std::vector<IapId>& Consumables() const { return _consumables; }
    const std::vector<IapId>& NonConsumables() const { return _nonConsumables; }
    const std::vector<IapId>& RequestedProducts() const { return _requested; }

    void RaiseContentLoaded(const std::vector<IapData>& products) { _contentLoaded.Raise(products); }
    void RaiseRestorePurchase(const IapId& id) { _onRestorePurchase.Raise(id); }

    // Answers the pending purchase.
    void AnswerPurchase(bool success, const std::optional<std::string>& error = std::nullopt) {
        if (!_callback) throw Platform::InvalidOperationError("No purchase is pending");
        // The slot is emptied before the call, so IsBusy no longer counts this purchase inside the
        // callback, and a new Purchase made there stays pending instead of being wiped afterwards.
        // The explicit null matters because a moved-from callback is not guaranteed to be empty.
        auto callback = std::move(_callback);
        _callback = nullptr;
        callback(success, error);
    }

private:
    Platform::Rx::Event<const std::vector<IapData>&> _contentLoaded;
    Platform::Rx::Event<const IapId&> _onRestorePurchase;
    bool _initialized = true;
    bool _busy = false;
    int _initCount = 0;
    int _reinitCount = 0;
    std::vector<IapId> _consumables;
    std::vector<IapId> _nonConsumables;
    std::vector<IapId> _requested;
    std::map<std::string, std::string> _prices;
    PurchaseCallback _callback;
};

}  // namespace CoreTests
