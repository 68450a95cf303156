/*
 * Checks single traders: price, buying, progress, shown performance and the saved level. Amounts
 * and levels are set before Build, and a trader is fetched after it because Build creates them.
 * Trade spends the trader's own item and writes the new level to the shared storage. CanTrade is
 * refreshed by changes of the amount held, and Performance by changes of the trade statistics.
 */
#include "GameLogic/Modules/Trade/Trader.h"

#include <gtest/gtest.h>

#include "GameLogic/Modules/Trade/TradeTestWorld.h"
#include "errors/Error.h"

namespace {

using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

bool Same(const BigDouble& a, const BigDouble& b) { return !(a < b) && !(b < a); }

struct TraderTest : ::testing::Test {
    CoreTests::TradeTestWorld world;
};

TEST_F(TraderTest, PriceGrowsGeometricallyWithTheLevel) {
    (*world.levels)[ItemId("copper")] = 2;
    world.Build();
    auto& copper = world.Trader("copper");
    // The saved level 2 is picked up at Build: 100 * 1.5^2 = 225.
    EXPECT_TRUE(Same(copper.NextPrice().Value(), BigDouble(225.0)));
    copper.Reset();
    EXPECT_TRUE(Same(copper.NextPrice().Value(), BigDouble(100.0)));
    EXPECT_EQ((*world.levels)[ItemId("copper")], 0);
}

TEST_F(TraderTest, TradeBuysEveryLevelItCanPayForAndSavesIt) {
    (*world.world)[ItemId("copper")] = BigDouble(400.0);
    world.Build();
    auto& copper = world.Trader("copper");
    EXPECT_TRUE(copper.CanTrade().Value());

    copper.Trade();  // level 1 costs 100, level 2 costs 150, level 3 would cost 225

    EXPECT_EQ(copper.TradeLevel().Value(), 2);
    EXPECT_EQ((*world.levels)[ItemId("copper")], 2);
    // 400 - 100 - 150 leaves 150, too little for the third level at 225.
    EXPECT_TRUE(Same(world.resources->GetFlatAmount(ItemId("copper")), BigDouble(150.0)));
    EXPECT_FALSE(copper.CanTrade().Value());
    // Progress is the amount held divided by the next price.
    EXPECT_FLOAT_EQ(copper.TradeProgress().Value(), 150.0f / 225.0f);
}

TEST_F(TraderTest, TradeStopsAtTheMaximalLevel) {
    (*world.world)[ItemId("copper")] = BigDouble(1e9);
    world.Build();
    auto& copper = world.Trader("copper");
    copper.Trade();
    // The five levels cost 100 + 150 + 225 + 337.5 + 506.25 = 1318.75, so the level limit ends the
    // buying and not the money.
    EXPECT_EQ(copper.TradeLevel().Value(), 5);
    const BigDouble left = world.resources->GetFlatAmount(ItemId("copper"));

    world.resources->AddAmount(ItemId("copper"), BigDouble(1.0));  // CanTrade follows the amount
    // At the top level a further call takes nothing, though the amount held would pay for many
    // more.
    copper.Trade();

    EXPECT_EQ(copper.TradeLevel().Value(), 5);
    EXPECT_TRUE(Same(world.resources->GetFlatAmount(ItemId("copper")), left + BigDouble(1.0)));
}

TEST_F(TraderTest, TradeWithoutEnoughOfTheItemDoesNothing) {
    (*world.world)[ItemId("copper")] = BigDouble(99.0);
    world.Build();
    auto& copper = world.Trader("copper");
    EXPECT_FALSE(copper.CanTrade().Value());
    // 99 held against a price of 100, one short of a purchase.
    EXPECT_FLOAT_EQ(copper.TradeProgress().Value(), 0.99f);
    copper.Trade();
    EXPECT_EQ(copper.TradeLevel().Value(), 0);
    EXPECT_TRUE(Same(world.resources->GetFlatAmount(ItemId("copper")), BigDouble(99.0)));
}

TEST_F(TraderTest, CanTradeKeepsItsValueAfterResetUntilTheAmountChanges) {
    (*world.world)[ItemId("copper")] = BigDouble(100.0);
    world.Build();
    auto& copper = world.Trader("copper");
    // Holding exactly the price is enough; this spends all 100 and leaves 0.
    copper.Trade();
    ASSERT_EQ(copper.TradeLevel().Value(), 1);
    ASSERT_FALSE(copper.CanTrade().Value());

    copper.Reset();  // 0 copper left, price back to 100: still cannot trade, and nothing says so yet
    // The amount change is what makes CanTrade compare again, now with 100 held against the reset
    // price of 100.
    world.resources->AddAmount(ItemId("copper"), BigDouble(100.0));
    EXPECT_TRUE(copper.CanTrade().Value());
}

TEST_F(TraderTest, PerformanceShowsTheMultipliedAddAndCountsAZeroMultiplierAsOne) {
    world.Build();
    auto& iron = world.Trader("iron");
    EXPECT_TRUE(Same(iron.Performance().Value(), BigDouble(3.0)));
    world.tradeStats->PatchStats(ItemId("iron"), ItemId("researcher"), GameLogic::Modules::Trade::TradeStats{BigDouble(2.0)});
    // The same trader shows 3 * 2 = 6 without a rebuild.
    EXPECT_TRUE(Same(iron.Performance().Value(), BigDouble(6.0)));
    world.SetUnlocked("iron", false);  // multiplier 0
    // The researcher's 2 is still stored, but the product with 0 is 0 and is shown as 1, so the
    // result is 3 and not 6.
    EXPECT_TRUE(Same(iron.Performance().Value(), BigDouble(3.0)));
}

TEST_F(TraderTest, ATradeWithoutASavedLevelFails) {
    // Has to happen before Build, since the fixture's constructor gave iron a level of 0.
    world.levels->erase(ItemId("iron"));
    try {
        world.Build();
        ADD_FAILURE() << "built without the trade's saved level";
    } catch (const Platform::KeyNotFoundError& error) {
        EXPECT_STREQ(error.what(), "The save has no Trades record for \"iron\", a trade of the balance");
    }
}

}  // namespace
