/*
 * Checks how a trade turns its industry's stock into upgrade levels. Once the world is loaded, the
 * trade listens to the industry's store and with each change rebuilds a list of level costs, from
 * which it tells what can be bought. An upgrade takes the cost from that store, raises the level
 * and reports how many levels were bought.
 */
#include "Logic/Game/Trades/TradeManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "Logic/Game/WorldState.h"
#include "support/LegacyWorld.h"

namespace {

using Scripts::Utils::MathUtils::BigDouble;

struct IndustryTradeTest : ::testing::Test {
    LegacyTests::LegacyWorld World;
    // Initialised from World, so World has to stay declared above it: members are constructed in
    // the order of their declaration.
    std::shared_ptr<Logic::Game::GameState> State = World.Setup();

    // Loads the world as well, which is what connects the trades to their stores. Call it once,
    // before the stock is changed.
    Logic::Game::Trades::IndustryTrade& WoodTrade() {
        State->MainState->StateLoaded();
        return *(*State->MainState->TradeManager->_trades)[0];
    }
    Logic::Game::Industries::IndustryManager& Wood() { return *(*State->MainState->IndustryManagers())[0]; }
};

TEST_F(IndustryTradeTest, ALevelNeedsMoreThanItsCost) {
    auto& trade = WoodTrade();
    Wood().IncreaseStoredItem(BigDouble(5000));
    // The list holds the covered levels and then the first one that is not covered. A stock of
    // exactly 5000 does not cover a cost of 5000, so it ends right there.
    EXPECT_EQ(trade._upgrades, std::vector<BigDouble>{BigDouble(5000)});
    EXPECT_FALSE(trade.CanUpgrade());
    EXPECT_EQ(trade.UpgradesCount(), 0);
    Wood().IncreaseStoredItem(BigDouble(1));
    EXPECT_TRUE(trade.CanUpgrade());
    EXPECT_EQ(trade.UpgradesCount(), 1);
}

TEST_F(IndustryTradeTest, UpgradeBuysOneOrEveryCoveredLevel) {
    auto& trade = WoodTrade();
    // 6e6 covers 5000 and 5e6 together. The next cost, 5e9, closes the list.
    Wood().IncreaseStoredItem(BigDouble(6e6));
    EXPECT_EQ(trade._upgrades, (std::vector<BigDouble>{BigDouble(5000), BigDouble(5e6), BigDouble(5e9)}));
    std::vector<int> upgraded;
    auto subscription = trade.Upgraded.Subscribe([&](std::int32_t levels) { upgraded.push_back(levels); });

    // True buys all covered levels at once: 6e6 - 5000 - 5e6 = 995,000 remain. Upgraded is raised
    // once, with 2.
    EXPECT_TRUE(trade.Upgrade(true));
    EXPECT_EQ(trade.UpgradeLevel, 2);
    EXPECT_DOUBLE_EQ(Wood().StoreItem()->Amount->Value().ToDouble(), 995000);
    EXPECT_EQ(trade._upgrades, std::vector<BigDouble>{BigDouble(5e9)}) << "rebuilt after the purchase";
    // No level can be paid now, yet the event is still raised, with 0, so listeners have to cope
    // with that value.
    EXPECT_TRUE(trade.Upgrade(false)) << "nothing affordable still counts as done";
    EXPECT_EQ(upgraded, (std::vector<int>{2, 0}));

    // A second world with the same stock shows the other mode: false buys a single level although
    // two are covered.
    LegacyTests::LegacyWorld other;
    auto state = other.Setup();
    state->MainState->StateLoaded();
    auto& single = *(*state->MainState->TradeManager->_trades)[0];
    (*state->MainState->IndustryManagers())[0]->IncreaseStoredItem(BigDouble(6e6));
    EXPECT_TRUE(single.Upgrade(false));
    EXPECT_EQ(single.UpgradeLevel, 1);
}

TEST_F(IndustryTradeTest, AnInfiniteChangeIsRefusedAndAnEndlessStoreListsOneLevel) {
    auto& trade = WoodTrade();
    const double total = trade._totalStored->Value().ToDouble();
    // Adding infinity would spoil the running total for good, since no later change could bring it
    // back to a finite value.
    trade.HandleStoreItemChanged(BigDouble::PositiveInfinity);
    EXPECT_EQ(trade._totalStored->Value().ToDouble(), total);
    // The store is replaced directly and a change of zero is reported, so the trade meets the
    // endless stock without an infinite change. Such a stock covers every cost, and listing all
    // covered levels would never finish.
    Wood().SetStoreItem(LegacyTests::LegacyWorld::Amount(&World.Products[0], std::numeric_limits<double>::infinity()));
    trade.HandleStoreItemChanged(BigDouble::Zero);
    EXPECT_EQ(trade._upgrades.size(), 1u);
}

TEST_F(IndustryTradeTest, ATradeReadFromASaveRelinksInItsAfterReadHook) {
    // Called only to load the world. The trade it returns is not the one under test.
    WoodTrade();
    auto trade = std::make_shared<Logic::Game::Trades::IndustryTrade>();
    // Builds a trade the way a save leaves it, with just a reference and a level. The pointer cast
    // is unchecked and holds because Wood() is an IndustryManager.
    trade->_industryRef = Logic::Game::UnitRef<Logic::Game::Industries::IndustryManager>(
        std::static_pointer_cast<Logic::Game::Industries::IndustryManager>(Wood().shared_from_this()));
    trade->UpgradeLevel = 1;
    trade->Initialize();
    EXPECT_EQ(trade->Industry().get(), &Wood());
    EXPECT_TRUE(trade->IsActive) << "the first producer is unlocked";
    Wood().IncreaseStoredItem(BigDouble(6e6));
    // At level 1 the 5000 of the first level is behind it, so the list starts with 5e6, which is
    // covered, and ends with 5e9.
    EXPECT_EQ(trade->_upgrades, (std::vector<BigDouble>{BigDouble(5e6), BigDouble(5e9)})) << "listening to the store, from the next level on";
}

}  // namespace
