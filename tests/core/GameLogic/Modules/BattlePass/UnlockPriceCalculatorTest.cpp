/*
 * Checks that the price of an early unlock is the time left times a multiplier, rounded up to
 * whole hard currency, and that missing data is refused.
 */
#include "GameLogic/Modules/BattlePass/UnlockPriceCalculator.h"

#include <gtest/gtest.h>

#include <memory>

#include "errors/NotNull.h"

namespace {

using GameLogic::Modules::BattlePass::UnlockPriceCalculator;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
using TypedEntities::TimeStamp;

TEST(UnlockPriceCalculatorTest, PaysTheSecondsLeftTimesTheMultiplierRoundedUp) {
    Balance::MiscData misc;
    misc.HardCurrencyId = ItemId("hard");
    Balance::SpecOpsSystemData system;
    system.SpecOpsNowCostMultiplier = BigDouble(0.1);
    const UnlockPriceCalculator calculator(std::make_shared<const Balance::MiscData>(misc),
                                           std::make_shared<const Balance::SpecOpsSystemData>(system));
    struct Case {
        double left;
        double price;
    };
    // At 0.1 per second, 100.2 s cost 10.02 and so 11, while 100 s cost exactly 10. Half a second
    // still costs 1, and only zero time is free.
    for (const Case c : {Case{100.2, 11}, Case{100.0, 10}, Case{0.5, 1}, Case{0.0, 0}}) {
        EXPECT_EQ(calculator.GetUnlockPrice(TimeStamp(c.left)), Balance::ItemQuantity(ItemId("hard"), BigDouble(c.price)))
            << c.left;
    }
    // The constructor itself throws on null data, before a price is asked for.
    EXPECT_THROW(UnlockPriceCalculator(nullptr, std::make_shared<const Balance::SpecOpsSystemData>(system)),
                 Platform::ArgumentNullError);
}

}  // namespace
