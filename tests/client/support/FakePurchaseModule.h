#pragma once

// FakePurchaseModule: an IPurchaseModule a test scripts. Game currency is spent through the given
// resource module when enough is held and answered at once ((false, no error) otherwise); a price
// without parts is answered (true) at once; an ad or a store product waits in Pending until
// Answer(success, error). Every price asked is kept in Prices.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameLogic/Modules/Purchase/IPurchaseModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "errors/Error.h"

namespace Support {

class FakePurchaseModule final : public GameLogic::Modules::Purchase::IPurchaseModule {
public:
    explicit FakePurchaseModule(std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> resources)
        : _resources(std::move(resources)) {}

    void Purchase(const TypedEntities::Price& price, Callback callback) override {
        Prices.push_back(price);
        if (Throws) throw Platform::InvalidOperationError("The store is down");
        if (price.GameCurrency()) {
            const bool spent = _resources->TrySpend(*price.GameCurrency());
            if (callback) callback(spent, std::nullopt);
        } else if (!price.AdId() && !price.PurchaseId()) {
            if (callback) callback(true, std::nullopt);
        } else {
            Pending.push_back(std::move(callback));
        }
    }

    // Answers the oldest waiting ad or store payment; false when none waits.
    bool Answer(bool success, std::optional<std::string> error = std::nullopt) {
        if (Pending.empty()) return false;
        auto callback = std::move(Pending.front());
        Pending.erase(Pending.begin());
        if (callback) callback(success, error);
        return true;
    }

    bool Throws = false;
    std::vector<TypedEntities::Price> Prices;
    std::vector<Callback> Pending;

private:
    std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> _resources;
};

}  // namespace Support
