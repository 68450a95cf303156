#pragma once

// PurchaseEventArgs: what the store billing reports about one completed purchase, as far as the game
// logic reads it.

#include <string>

#include "TypedEntities/IapId.h"

namespace PluginsIntegration::Payments {

struct PurchaseEventArgs {
    // The purchased product.
    ::TypedEntities::IapId ProductId;
    // Its localized price, the store's decimal amount.
    double LocalizedPrice = 0.0;
    // The ISO 4217 code of the price's currency.
    std::string IsoCurrencyCode;
    // The store's transaction id.
    std::string TransactionId;
};

}  // namespace PluginsIntegration::Payments
