/*
 * Checks how a researcher computes its booster value, pays for levels and looks up costs. The
 * researcher reads its card and rarity from the world's data on each call, so the tests change
 * that data after Setup and ask the same researcher again. Receiving cards leads to promotion, and
 * the science for it comes out of the science manager's store, whose events show the order of the
 * steps.
 */
#include "Logic/Game/Science/Researcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Logic/Game/Science/ScienceManager.h"
#include "support/LegacyWorld.h"

namespace {

using Scripts::Utils::MathUtils::BigDouble;

Logic::Game::BigNumberPtr Number(double value) { return std::make_shared<Logic::Game::BigNumber>(BigDouble(value)); }

// Without a power the value is base x modifier^level: 2 x 1.5^2 = 4.5. With a power it is base +
// modifier x level + power x level^2. A power of 0 counts as no power: 0.01 x 0.01^3 = 1e-8. A
// result below 1 is multiplied by 100, giving 1e-6. Level 0 yields 0 whatever the card says.
TEST(LegacyResearcherTest, BoosterValueOfALevel) {
    LegacyTests::LegacyWorld world;
    auto state = world.Setup();
    auto& researcher = *(*state->MainState->ScienceManager->Researchers())[0];
    const struct {
        double Base, Modifier;
        std::optional<double> Power;
        int Level;
        double Value;
    } cases[] = {
        {2, 1.5, std::nullopt, 1, 3},   {2, 1.5, std::nullopt, 2, 4.5}, {2, 1.5, std::nullopt, 0, 0},
        {0.01, 0.01, 0, 3, 1e-6},       // 1e-8, read as a percentage
        {1, 2, 0.5, 2, 7},              // 1 + 2 x 2 + 0.5 x 4
        {1, 1, std::nullopt, 5, 1},     // exactly 1 is not a fraction
    };
    for (const auto& c : cases) {
        world.Cards[0].Base = Number(c.Base);
        world.Cards[0].Modifier = Number(c.Modifier);
        world.Cards[0].Power = c.Power ? Number(*c.Power) : nullptr;
        // The tolerance is relative to the expected value, which keeps the 1e-6 case meaningful.
        // For level 0 it is 0, so that result has to be exact.
        EXPECT_NEAR(researcher.BoosterValue(c.Level).ToDouble(), c.Value, c.Value * 1e-12) << c.Base << " " << c.Modifier << " level " << c.Level;
    }
}

TEST(LegacyResearcherTest, TheFirstCardPromotesAtOnceAndLaterLevelsPayTheLastCostEntry) {
    LegacyTests::LegacyWorld world;
    auto state = world.Setup();
    state->MainState->StateLoaded();
    auto& science = *state->MainState->ScienceManager;
    auto& researcher = *(*science.Researchers())[0];
    std::vector<std::string> events;
    std::vector<double> spent;
    auto a = science.CardReceived.Subscribe([&](const Logic::Game::Science::CardReceivedArgs&) { events.push_back("CardReceived"); });
    auto b = science.StoreItemDecreased().Subscribe([&](const BigDouble&) { events.push_back("StoreItemDecreased"); });
    auto c = science.ManagerPromoted.Subscribe([&](Logic::Game::Science::Researcher*) { events.push_back("ManagerPromoted"); });
    auto d = science.ScienceSpent.Subscribe([&](const BigDouble& amount) {
        events.push_back("ScienceSpent");
        spent.push_back(amount.ToDouble());
    });

    // One card lifts the researcher from level 0 to 1 within this call. The science is taken
    // before ManagerPromoted is raised, so its listeners already see the reduced store, and
    // ScienceSpent comes last.
    researcher.IncreaseStoredItem(BigDouble(1));
    EXPECT_EQ(events, (std::vector<std::string>{"CardReceived", "StoreItemDecreased", "ManagerPromoted", "ScienceSpent"}));
    EXPECT_EQ(researcher.Level, 1);
    EXPECT_TRUE(researcher.IsNew);
    EXPECT_EQ(science.StoreItem()->Amount->Value().ToDouble(), -10) << "the first level's science is taken unchecked";

    // The store stands at -10, so this ordinary upgrade is refused, unlike the first level.
    // Nothing is paid either: 20 appears only once in the list below.
    EXPECT_FALSE(researcher.UpgradeLevel()) << "two cards and 20 science needed";
    researcher.IncreaseStoredItem(BigDouble(100));
    science.IncreaseStoredItem(BigDouble(1000));
    // Levels 2, 3 and 4 cost 20, 30 and 30 science. The cost list ends at 30, so level 4 uses that
    // entry again.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(researcher.UpgradeLevel());
    EXPECT_EQ(researcher.Level, 4);
    EXPECT_EQ(spent, (std::vector<double>{10, 20, 30, 30})) << "the last entry serves every higher level";
    EXPECT_EQ(researcher.StoreItem()->Amount->Value().ToDouble(), 101 - 4 - 6 - 6);
}

TEST(LegacyResearcherTest, ARarityWithoutCostsFailsWhenTheCostIsLookedUp) {
    LegacyTests::LegacyWorld world;
    auto state = world.Setup();
    auto& researcher = *(*state->MainState->ScienceManager->Researchers())[0];
    // An empty list and an absent one are told apart by their errors. Clearing has to come before
    // the reset, which leaves no list to clear.
    world.Rarity._upgradeCosts->clear();
    EXPECT_THROW(researcher.GetUpgradeCost(), Platform::IndexOutOfRangeError);
    world.Rarity._upgradeCosts.reset();
    EXPECT_THROW(researcher.GetUpgradeCost(), Platform::InvalidOperationError);
}

}  // namespace
