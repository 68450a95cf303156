/*
 * Checks when a trade's own multiplier switches between 0 and 1 in a fully wired kingdom. No test
 * calls the unlocker: they add resources, unlock an industry or run frames, and then read the
 * result from the statistics. An unlock travels from the industry and generator to the trade
 * multiplier, from there to the primary generator's payout, and finally to the gold held. Starting
 * amounts and extra balance rows have to be in place before Build.
 */
#include "GameLogic/Modules/Trade/TradeUnlocker.h"

#include <gtest/gtest.h>

#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/Generators/Stats/ProductionStatsProcessor.h"
#include "GameLogic/Modules/Industries/IIndustryModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Trade/ITradeModule.h"
#include "GameLogic/Modules/Trade/TradeStatsProcessor.h"
#include "support/KingdomWorld.h"

namespace {

using GameLogic::Modules::Resource::IResourceModule;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

bool Same(const BigDouble& a, const BigDouble& b) { return !(a < b) && !(b < a); }

struct TradeUnlockerTest : ::testing::Test {
    CoreTests::KingdomWorld kingdom;

    BigDouble TradeMultiplier(const char* id) const {
        return kingdom.Get<GameLogic::Modules::Trade::TradeStatsProcessor>()->GetStats(ItemId(id)).Value().PayoutMultiplier;
    }
    // Reads the end of the path: the mine's multiplier, which sums up the trades. Unlike the trade
    // statistics above, this one has to be dereferenced, so it must have been set.
    BigDouble PrimaryPayout() const {
        return *kingdom.Get<GameLogic::Modules::Generators::Stats::ProductionStatsProcessor>()
                    ->GetStats(ItemId("mine"))
                    .Value()
                    .PayoutMultiplier;
    }
};

TEST_F(TradeUnlockerTest, ATradeCountsOnlyWhileItsIndustryAndTheGeneratorOfItsProductAreUnlocked) {
    // Enough to pay for the quarry's Unlock below.
    kingdom.Hold("cash", 50);
    kingdom.Build();
    auto resources = kingdom.Get<IResourceModule>();
    auto& quarry = kingdom.Get<GameLogic::Modules::Industries::IIndustryModule>()->GetIndustry(ItemId("quarry"));
    const auto pit = kingdom.Get<GameLogic::Modules::Generators::GeneratorsModule>()->GetGenerator(ItemId("pit"));
    EXPECT_TRUE(Same(TradeMultiplier("ore"), BigDouble::Zero));
    EXPECT_TRUE(Same(PrimaryPayout(), BigDouble::Zero));

    quarry.Unlock();  // the pit still waits for 100 gold
    ASSERT_TRUE(quarry.IsUnlocked().Value());
    ASSERT_FALSE(pit->Status().IsUnlocked().Value());
    EXPECT_TRUE(Same(TradeMultiplier("ore"), BigDouble::Zero));

    // A new kingdom starts with 10 gold, so 90 more reaches the pit's 100. Nothing else is called,
    // so the trade must be following the generator's status by itself.
    resources->AddAmount(ItemId("gold"), BigDouble(90.0));
    ASSERT_TRUE(pit->Status().IsUnlocked().Value());
    EXPECT_TRUE(Same(TradeMultiplier("ore"), BigDouble::One));
    EXPECT_TRUE(Same(PrimaryPayout(), BigDouble(2.0)));  // PrimaryCurrencyAdd * (level 0 + 1)
}

TEST_F(TradeUnlockerTest, WithoutAnUnlockedTradeThePrimaryGeneratorPaysNothing) {
    kingdom.Hold("mine", 1);
    kingdom.Build();
    auto resources = kingdom.Get<IResourceModule>();
    // The frames give the mine time to produce, but a payout multiplier of 0 leaves gold at its
    // starting 10.
    for (int frame = 0; frame < 3; ++frame) kingdom.updater.Frame(11.0f);
    EXPECT_TRUE(Same(resources->GetFlatAmount(ItemId("gold")), BigDouble(10.0)));

    // With the quarry and the pit unlocked the trade pays: 2 gold per cycle of one mine.
    resources->AddAmount(ItemId("cash"), BigDouble(50.0));
    // Brings gold to exactly 10 + 90 = 100, which unlocks the pit and makes a later payment
    // visible as anything above 100.
    resources->AddAmount(ItemId("gold"), BigDouble(90.0));
    kingdom.Get<GameLogic::Modules::Industries::IIndustryModule>()->GetIndustry(ItemId("quarry")).Unlock();
    for (int frame = 0; frame < 2; ++frame) kingdom.updater.Frame(11.0f);
    EXPECT_TRUE(resources->GetFlatAmount(ItemId("gold")) > BigDouble(100.0));
}

TEST_F(TradeUnlockerTest, AnIndustryWhoseProductNoGeneratorMakesKeepsItsTradeOff) {
    Balance::IndustryData mint;
    mint.Id = ItemId("mint");
    mint.ProducingItem = ItemId("coins");
    kingdom.balance->Industries->push_back(mint);  // no cost: unlocked in a new state
    kingdom.balance->Resources->push_back(CoreTests::KingdomWorld::Resource("coins", 0, false));
    // Copies an existing trade and changes just the item, so price and added income stay valid.
    auto coins = kingdom.balance->Trades->front();
    coins.Resource = ItemId("coins");
    kingdom.balance->Trades->push_back(coins);
    // Follows the table edits so that the new state is made from the extended balance; a trade
    // with no saved level would fail in Build.
    kingdom.NewState();
    kingdom.Build();

    EXPECT_TRUE(kingdom.Get<GameLogic::Modules::Industries::IIndustryModule>()
                    ->GetIndustry(ItemId("mint"))
                    .IsUnlocked()
                    .Value());
    // The industry is unlocked, but with no generator making coins the second condition can never
    // hold, so the multiplier stays 0.
    EXPECT_TRUE(Same(TradeMultiplier("coins"), BigDouble::Zero));
}

}  // namespace
