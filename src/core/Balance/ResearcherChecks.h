#pragma once

// Load-time checks of the researcher and card-shop tables, each a Platform::FormatError
// "<Table>[i].<Field>: <problem>" (see BalanceChecks.h).

namespace Balance {
struct GameBalance;
}

namespace Balance::Checks {

// Every researcher has a mode with a buff (0 to 8; PrimaryCurrencyOfflineBoost has none), a
// chest-resource researcher lists each item once, and each rank-cost record has as many
// soft-currency entries as card entries.
void CheckResearchers(const GameBalance& balance);

// When the balance has deal slots: each slot's Slot is a position in CardStoreStackSize, and
// CardStoreCost has a record of every rarity a deal can have (CommonCard to LegendaryCard).
void CheckCardShop(const GameBalance& balance);

}  // namespace Balance::Checks
