/*
 * Reports researcher and card-shop records that break a rule, by walking the tables and calling
 * Fail with the record's path and the reason. The two checks share no state and only read the
 * balance, so neither depends on the other having run. A missing researcher table is skipped,
 * while missing card-shop tables count as empty once there are deal slots.
 */
#include "Balance/ResearcherChecks.h"

#include <cstddef>
#include <string>

#include "Balance/BalanceChecks.h"
#include "Balance/GameBalance.h"

namespace Balance::Checks {

void CheckResearchers(const GameBalance& balance) {
    if (balance.Researchers) {
        for (std::size_t i = 0; i < balance.Researchers->size(); ++i) {
            const ResearcherModeType mode = (*balance.Researchers)[i].ModType;
            const int number = static_cast<int>(mode);
            // Tested before the range because 9 is also above 8 and would otherwise get the
            // message for an unknown number.
            if (mode == ResearcherModeType::PrimaryCurrencyOfflineBoost) {
                Fail(RecordPath("Researchers", i, "ModType"),
                     "PrimaryCurrencyOfflineBoost (9) gives no buff; a researcher needs a mode from 0 to 8");
            }
            // An enum class variable can hold a number that has no enumerator, so the raw number
            // is tested: 0 and 8 pass, -1 and 10 fail.
            if (number < 0 || number > 8) {
                Fail(RecordPath("Researchers", i, "ModType"),
                     std::to_string(number) + " is no researcher mode; a researcher needs a mode from 0 to 8");
            }
            // The chest-resource buff maps each listed item to its bonus.
            const auto& items = (*balance.Researchers)[i].ModDataValues;
            // The mode test in the loop condition lets researchers of other modes repeat an item.
            // Each item is compared with those before it: for {A, B, A} the match comes at j = 2,
            // k = 0.
            for (std::size_t j = 0; mode == ResearcherModeType::GachaResourcePayoutMultiplier && j < items.size(); ++j) {
                for (std::size_t k = 0; k < j; ++k) {
                    if (items[k] == items[j]) {
                        Fail(RecordPath("Researchers", i, "ModDataValues"),
                             KeyText(items[j]) + " is listed twice; each item takes one bonus");
                    }
                }
            }
        }
    }
    if (balance.ResearcherRankCosts) {
        for (std::size_t i = 0; i < balance.ResearcherRankCosts->size(); ++i) {
            const auto& costs = (*balance.ResearcherRankCosts)[i];
            // Both lists are indexed by level - 1, so 3 quantities with 2 prices would leave level
            // 3 without a soft-currency cost.
            if (costs.SoftCurrency.size() != costs.Quantity.size()) {
                Fail(RecordPath("ResearcherRankCosts", i, "SoftCurrency"),
                     "has " + std::to_string(costs.SoftCurrency.size()) + " entries for " +
                         std::to_string(costs.Quantity.size()) + " levels of Quantity; each level needs both");
            }
        }
    }
}

void CheckCardShop(const GameBalance& balance) {
    // Without deal slots neither stack sizes nor prices are required.
    if (!balance.DailyDealSlotChance || balance.DailyDealSlotChance->empty()) return;
    const std::size_t stacks = balance.CardStoreStackSize ? balance.CardStoreStackSize->size() : 0;
    for (std::size_t i = 0; i < balance.DailyDealSlotChance->size(); ++i) {
        const int slot = (*balance.DailyDealSlotChance)[i].Slot;
        // With 3 stack records slots 0 to 2 pass and 3 fails; with none, every slot fails.
        if (slot < 0 || static_cast<std::size_t>(slot) >= stacks) {
            Fail(RecordPath("DailyDealSlotChance", i, "Slot"),
                 std::to_string(slot) + " is no position in CardStoreStackSize, which has " + std::to_string(stacks) +
                     " records");
        }
    }
    // EventCard and the two Lte rarities need no price here.
    for (const Rarity rarity : {Rarity::CommonCard, Rarity::RareCard, Rarity::EpicCard, Rarity::LegendaryCard}) {
        bool found = false;
        if (balance.CardStoreCost) {
            for (const auto& cost : *balance.CardStoreCost) found = found || cost.Rarity == rarity;
        }
        if (!found) {
            Fail("CardStoreCost", "no record of rarity " + KeyText(rarity) +
                                      "; the card shop's deals need a price for every rarity from CommonCard to "
                                      "LegendaryCard");
        }
    }
}

}  // namespace Balance::Checks
