#pragma once

// The real-money products that the store billing is initialised with.

#include "Balance/BalanceTypes.h"

namespace Balance {

// The store billing's product kind.
enum class ProductType : int {
    Consumable = 0,
    NonConsumable = 1,
    Subscription = 2,
};

struct PurchaseData {
    IapId Id;
    ::Balance::ProductType ProductType = ProductType::Consumable;
};

}  // namespace Balance
