/*
 * Checks the trade module as a whole: the traders it makes from the balance rows and the sum it
 * patches into the primary generator's payout multiplier. Tests edit the tables and storages
 * before Build, because the modules are made from them there; later changes go through the traders
 * or the trade statistics. The sum is read back from the production statistics, so these tests
 * cover the patching as well as the arithmetic.
 */
#include "GameLogic/Modules/Trade/TradeModule.h"

#include <gtest/gtest.h>

#include <string>

#include "GameLogic/Modules/Trade/TradeTestWorld.h"
#include "errors/Error.h"

namespace {

using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

// Compares through operator< alone: two values are the same when neither is below the other.
bool Same(const BigDouble& a, const BigDouble& b) { return !(a < b) && !(b < a); }

struct TradeModuleTest : ::testing::Test {
    CoreTests::TradeTestWorld world;
};

TEST_F(TradeModuleTest, TradersFollowTheBalanceOrderAndThePrimaryIds) {
    world.Build();
    ASSERT_EQ(world.module->Trades().size(), 2u);
    EXPECT_EQ(world.module->Trades()[0].first, ItemId("copper"));
    EXPECT_EQ(world.module->Trades()[1].first, ItemId("iron"));
    EXPECT_EQ(world.module->ResourceId(), ItemId("gold"));
    EXPECT_EQ(world.module->GeneratorId(), ItemId("mine"));
    // An item without a trade gives null and no exception, even when it is the primary resource.
    EXPECT_EQ(world.module->FindTrader(ItemId("gold")), nullptr);
}

TEST_F(TradeModuleTest, PrimaryPayoutIsTheSumOverTradesOfMultiplierAddAndLevelPlusOne) {
    (*world.levels)[ItemId("iron")] = 2;
    world.Build();
    // Copper at level 0 gives 1 * (0 + 1) = 1 and iron at level 2 gives 3 * (2 + 1) = 9, so 10 in
    // all.
    EXPECT_TRUE(Same(world.PrimaryPayout(), BigDouble(1.0 * 1 + 3.0 * 3)));

    world.SetUnlocked("iron", false);
    EXPECT_TRUE(Same(world.PrimaryPayout(), BigDouble(1.0)));
    world.SetUnlocked("copper", false);
    EXPECT_TRUE(Same(world.PrimaryPayout(), BigDouble(0.0)));  // no unlocked trade, no primary income

    // This replaces the 0 that SetUnlocked stored under the same source. The researcher's 2 is a
    // second source and multiplies it, giving 2 * 3 * 3 = 18 while copper stays off.
    world.tradeStats->PatchStats(ItemId("iron"), ItemId("iron"), GameLogic::Modules::Trade::TradeStats{BigDouble(1.0)});
    world.tradeStats->PatchStats(ItemId("iron"), ItemId("researcher"), GameLogic::Modules::Trade::TradeStats{BigDouble(2.0)});
    EXPECT_TRUE(Same(world.PrimaryPayout(), BigDouble(2.0 * 3 * 3)));
}

TEST_F(TradeModuleTest, BuyingLevelsRaisesThePrimaryPayoutAndResetTakesItBack) {
    (*world.world)[ItemId("iron")] = BigDouble(30.0);
    world.Build();
    world.Trader("iron").Trade();  // 10 + 20
    EXPECT_EQ(world.Trader("iron").TradeLevel().Value(), 2);
    EXPECT_TRUE(Same(world.PrimaryPayout(), BigDouble(1.0 + 3.0 * 3)));

    // Puts both traders back to level 0, so the payout falls from 10 to 1 + 3 = 4 without a
    // rebuild.
    world.module->Reset();

    EXPECT_EQ(world.Trader("iron").TradeLevel().Value(), 0);
    EXPECT_EQ((*world.levels)[ItemId("iron")], 0);
    EXPECT_TRUE(Same(world.Trader("iron").NextPrice().Value(), BigDouble(10.0)));
    EXPECT_TRUE(Same(world.PrimaryPayout(), BigDouble(1.0 + 3.0)));
}

TEST_F(TradeModuleTest, NoTradesPatchAZeroPayout) {
    world.trades->clear();
    world.Build();
    EXPECT_TRUE(Same(world.PrimaryPayout(), BigDouble(0.0)));
}

TEST_F(TradeModuleTest, TwoTradesOfOneItemAreRefused) {
    world.Build();  // the statistics processor refuses them too, so build the module by hand
    auto twice = std::make_shared<std::vector<Balance::TradesData>>(
        std::vector{(*world.trades)[0], (*world.trades)[0]});
    try {
        // Only the constructor matters here; the temporary is never used.
        GameLogic::Modules::Trade::TradeModule(world.misc, twice, world.resources, world.levels, world.production,
                                    world.tradeStats);
        FAIL() << "expected an ArgumentError";
    } catch (const Platform::ArgumentError& error) {
        EXPECT_EQ(std::string(error.what()), "An item with the same key has already been added. Key: copper");
    }
}

}  // namespace
