/*
 * Checks the science a producer earns as its stored count passes powers of ten. Each increase of
 * the producer may make further thresholds ready, and Collect turns the ready ones into science in
 * the science manager's store. Visibility of the science manager gates the first step, and the
 * Mana feature gates only the amount shown.
 */
#include "Logic/Game/Science/ProducingScience.h"

#include <gtest/gtest.h>

#include <vector>

#include "Logic/Game/ProducingIndustry.h"
#include "support/LegacyWorld.h"

namespace {

using Scripts::Utils::MathUtils::BigDouble;

struct ProducingScienceTest : ::testing::Test {
    LegacyTests::LegacyWorld World;
    std::shared_ptr<Logic::Game::GameState> State;

    Logic::Game::ProducingIndustry& Load() {
        // Science per passed threshold. The fraction makes the rounding in Collect visible.
        World.Producers[0][0].ScienceAmount = std::make_shared<Logic::Game::BigNumber>(BigDouble(2.5));
        State = World.Setup();
        State->MainState->StateLoaded();
        return *(*(*State->MainState->IndustryManagers())[0]->ProducingIndustries())[0];  // one free unit
    }
};

TEST_F(ProducingScienceTest, OneJumpReadiesEveryPassedPowerOfTenAndCollectingPaysWholeScience) {
    auto& producer = Load();
    auto& science = *producer.ProducingScience;
    std::vector<double> ready;
    auto readySubscription = science.ScienceReady.Subscribe([&](const BigDouble& count) { ready.push_back(count.ToDouble()); });
    // The free unit and 8 more make 9, just short of the first threshold of 10.
    producer.IncreaseStoredItem(BigDouble(8));
    EXPECT_EQ(science.Ready, 0);
    producer.IncreaseStoredItem(BigDouble(991));  // 9 -> 1,000
    // The step from 9 to 1,000 passes 10, 100 and 1,000. A count that is exactly a power of ten
    // has reached it.
    EXPECT_EQ(science.Ready, 3);
    EXPECT_EQ(ready, std::vector<double>{3}) << "raised once, with the new count";
    EXPECT_EQ(science.NextThreshold().ToDouble(), 1e4);

    auto& store = *State->MainState->ScienceManager;
    // The product is rounded, not each share: 3 x 2.5 = 7.5 gives 7, where rounding 2.5 first
    // would give 6.
    EXPECT_TRUE(science.Collect());
    EXPECT_EQ(store.StoreItem()->Amount->Value().ToDouble(), 7) << "3 x 2.5, fractions dropped";
    EXPECT_EQ(science.Collected, 3);
    EXPECT_EQ(science.Ready, 0);
    // With nothing ready Collect reports false and leaves the store alone.
    EXPECT_FALSE(science.Collect());
    EXPECT_EQ(store.StoreItem()->Amount->Value().ToDouble(), 7);

    // Starts the thresholds over from the first power of ten, although the producer still holds
    // 1,000.
    science.Reset();
    EXPECT_EQ(science.NextThreshold().ToDouble(), 10);
}

TEST_F(ProducingScienceTest, NothingIsReadyWhileTheScienceManagerIsHidden) {
    auto& producer = Load();
    auto& science = *producer.ProducingScience;
    State->MainState->ScienceManager->_isVisible = false;
    // The count reaches 100, two thresholds, but they are not recorded while the manager is
    // hidden.
    producer.IncreaseStoredItem(BigDouble(99));
    EXPECT_EQ(science.Ready, 0);
    State->MainState->ScienceManager->_isVisible = true;
    // Showing the manager makes nothing ready by itself. The next increase, to 101, compares the
    // whole count and catches up on 10 and 100.
    producer.IncreaseStoredItem(BigDouble(1));
    EXPECT_EQ(science.Ready, 2) << "every objective passed meanwhile, at once";
    EXPECT_EQ(science.ReadyAmount().ToDouble(), 0) << "shown as nothing while Mana is locked";
    State->UnlockFeature(Logic::Game::LockFeatures::Mana);
    // The 2 thresholds were ready all along, and unlocking merely reveals them: 2 x 2.5 = 5.
    EXPECT_EQ(science.ReadyAmount().ToDouble(), 5);
}

TEST_F(ProducingScienceTest, AnEndlessCountSaturatesInsteadOfLooping) {
    auto& producer = Load();
    // An infinite count lies above every power of ten, so stepping through the thresholds would
    // never end. Ready stops at the largest 32-bit value.
    producer.IncreaseStoredItem(BigDouble::PositiveInfinity);
    EXPECT_EQ(producer.ProducingScience->Ready, std::numeric_limits<std::int32_t>::max());
}

}  // namespace
