#pragma once

#include <functional>
#include <optional>
#include <string>

#include "TypedEntities/Price.h"

namespace GameLogic::Modules::Purchase {

// Pays a price: game currency, a rewarded ad, a store product, or nothing. Granting what was paid
// for is the caller's business, once the callback reports success.
class IPurchaseModule {
public:
    // (success, error); on failure an absent or empty error means nothing to tell the player
    // (not enough currency, a cancelled ad or purchase), any other text the reason.
    using Callback = std::function<void(bool success, const std::optional<std::string>& error)>;

    virtual ~IPurchaseModule() = default;

    // The callback may be empty: the payment, its counters and events happen all the same.
    virtual void Purchase(const TypedEntities::Price& price, Callback callback) = 0;
};

}  // namespace GameLogic::Modules::Purchase
