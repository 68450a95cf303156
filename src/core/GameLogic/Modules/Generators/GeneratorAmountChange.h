#pragma once

#include "TypedEntities/ItemQuantity.h"

namespace GameLogic::Modules::Generators {

// Announced on the world's message bus when production or a purchase changes an item's amount.
struct GeneratorAmountChange {
    // The item and the signed change: positive for a payout or the units bought, negative for a
    // generator spent as the cost of a purchase.
    Balance::ItemQuantity Amount;
    // A production payout that a critical hit multiplied.
    bool IsCrit = false;
    // A finished production cycle (or second of a fast generator); false for purchases.
    bool IsProduction = false;
};

}  // namespace GameLogic::Modules::Generators
