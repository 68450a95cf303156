#pragma once

// Spending of the soft or the hard currency with the shortfall reported.

#include <optional>

#include "TypedEntities/ItemQuantity.h"

namespace GameLogic::Modules {

struct SpendResult {
    bool IsOk = false;
    // The currency and the amount still missing when the spend failed.
    std::optional<Balance::ItemQuantity> Missing;
};

class ICurrencySpendModule {
public:
    virtual ~ICurrencySpendModule() = default;
    virtual SpendResult TrySpend(const Balance::ItemQuantity& currency) = 0;
};

}  // namespace GameLogic::Modules
