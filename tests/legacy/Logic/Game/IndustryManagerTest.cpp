/*
 * Checks when industries of the main world are shown and unlocked, what a rank-up resets and which
 * booster defaults apply. Tests that need other settings change World before Load, which builds
 * the state and runs the main world's loading. After that they change storages, and visibility,
 * unlocking and resets follow within the same call, so the expectations can be checked straight
 * away.
 */
#include "Logic/Game/Industries/IndustryManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "Logic/Game/BattlePass/BattlePassManager.h"
#include "Logic/Game/ProducingIndustry.h"
#include "support/LegacyWorld.h"

namespace {

using Logic::Game::LockFeatures;
using Scripts::Utils::MathUtils::BigDouble;

double AmountOf(const Logic::Game::Industries::IItemStorage& storage) { return storage.StoreItem()->Amount->Value().ToDouble(); }

struct IndustryManagerTest : ::testing::Test {
    LegacyTests::LegacyWorld World;
    std::shared_ptr<Logic::Game::GameState> State;

    void Load() {
        State = World.Setup();
        State->MainState->StateLoaded();
    }
    Logic::Game::Industries::IndustryManager& Industry(int i) { return *(*State->MainState->IndustryManagers())[i]; }
};

TEST_F(IndustryManagerTest, IndustriesFeatureLockedHidesOnlyIndustriesWithRequirements) {
    Load();
    // The stored flag and the query differ: _isVisible is already true, while IsVisible() also
    // takes the feature lock into account, so unlocking the feature changes the answer.
    EXPECT_TRUE(Industry(1)._isVisible);
    EXPECT_FALSE(Industry(1).IsVisible()) << "Stone needs wood to unlock, and the feature is locked";
    EXPECT_TRUE(Industry(0).IsVisible()) << "Wood has no unlock requirements";
    State->UnlockFeature(LockFeatures::Industries);
    EXPECT_TRUE(Industry(1).IsVisible());
}

TEST_F(IndustryManagerTest, MainIndustryWaitsForThePreviousOneToUnlock) {
    // Gold starts at 0, so Wood stays locked after loading. Adding exactly 5 meets the
    // requirement, and Wood's unlocking shows Stone in the same call.
    World.Industries[0]._unlockRequirements = Logic::Game::ItemAmountList(std::vector{LegacyTests::LegacyWorld::Amount(&World.Gold, 5)});
    Load();
    EXPECT_FALSE(Industry(0).IsUnlocked());
    EXPECT_FALSE(Industry(1)._isVisible) << "shown only once Wood is unlocked";
    State->GoldStorage->IncreaseStoredItem(BigDouble(5));
    EXPECT_TRUE(Industry(0).IsUnlocked());
    EXPECT_TRUE(Industry(1)._isVisible);
}

TEST_F(IndustryManagerTest, ConfirmUnlockNeedsThePreviousProductAndTheRequirements) {
    Load();
    auto& wood = Industry(0);
    auto& stone = Industry(1);
    // 50 wood is too little for Stone, so this confirmation changes nothing and is not remembered.
    // At 50 + 100 = 150 there is enough, yet a new confirmation is still needed.
    wood.IncreaseStoredItem(BigDouble(50));
    stone.ConfirmUnlock();
    EXPECT_FALSE(stone.IsUnlocked());
    wood.IncreaseStoredItem(BigDouble(100));
    EXPECT_FALSE(stone.IsUnlocked()) << "held, but not yet confirmed";
    stone.ConfirmUnlock();
    EXPECT_TRUE(stone.IsUnlocked());
    EXPECT_EQ(AmountOf(wood), 150) << "nothing is spent";

    // The requirements are read even though Stone is already unlocked, so an empty list makes the
    // confirmation throw instead of returning quietly.
    World.Industries[1]._unlockRequirements = Logic::Game::ItemAmountList(std::vector<Logic::Game::ItemAmountPtr>{});
    EXPECT_THROW(stone.ConfirmUnlock(), Platform::IndexOutOfRangeError);
}

TEST_F(IndustryManagerTest, RankUpEmptiesTheIndustryAndKeepsItUnlocked) {
    Load();
    auto& wood = Industry(0);
    auto& producer = *(*wood.ProducingIndustries())[0];
    producer.IncreaseStoredItem(BigDouble(4));
    wood.IncreaseStoredItem(BigDouble(50));
    State->MainState->TradeManager->IncreaseStoredItem(BigDouble(7));
    auto& trade = *(*State->MainState->TradeManager->_trades)[0];
    trade.UpgradeLevel = 2;

    // Raising the rank storage sets off the reset. The producer held 1 free unit plus 4 and falls
    // back to 1, while Wood, which gets no free unit, falls from 50 to 0.
    State->MainState->RankManager->IncreaseStoredItem(BigDouble(1));
    EXPECT_EQ(AmountOf(wood), 0);
    EXPECT_TRUE(wood.IsUnlocked());
    EXPECT_TRUE(wood._isVisible);
    EXPECT_EQ(AmountOf(producer), 1) << "reset to zero, unlocked again at once with its free unit";
    EXPECT_EQ(trade.UpgradeLevel, 0);
    EXPECT_EQ(AmountOf(*State->MainState->TradeManager), 0) << "the main world's trade stock goes too";
}

TEST_F(IndustryManagerTest, BoosterDefaults) {
    World.Industries[0].DefaultSpeedBoost = std::make_shared<Logic::Game::BigNumber>(3);
    World.Industries[0].DefaultChanceBoost = std::make_shared<Logic::Game::BigNumber>(4);
    Load();
    auto& wood = Industry(0);
    EXPECT_EQ(wood.GetBoosterDefaultValue(&World.SpeedBooster).ToDouble(), 3);
    EXPECT_EQ(wood.GetBoosterDefaultValue(&World.LuckyBooster).ToDouble(), 4);
    // No default was configured for this booster, and the answer is then the neutral 1.
    EXPECT_EQ(wood.GetBoosterDefaultValue(&World.TradeBooster).ToDouble(), 1);
    // The premium pass lifts the lucky default by 15, from 4 to 19, with no reload needed.
    State->BattlePass->IsPremium = true;
    EXPECT_EQ(wood.GetBoosterDefaultValue(&World.LuckyBooster).ToDouble(), 19);
}

}  // namespace
