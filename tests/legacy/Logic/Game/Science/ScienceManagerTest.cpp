/*
 * Follows what owning cards does to the boosts reported by the science manager and to a running
 * producer. The researchers start locked, get one card each, which promotes them at once, and the
 * same queries are then repeated.
 */
#include "Logic/Game/Science/ScienceManager.h"

#include <gtest/gtest.h>

#include "Logic/Game/ProducingIndustry.h"
#include "support/LegacyWorld.h"

namespace {

using Scripts::Utils::MathUtils::BigDouble;

TEST(ScienceManagerTest, BoosterSumsAndTheOfflineBoost) {
    LegacyTests::LegacyWorld world;
    world.AddOfflineCard();
    auto state = world.Setup();
    state->MainState->StateLoaded();
    auto& science = *state->MainState->ScienceManager;
    auto& wood = *(*state->MainState->IndustryManagers())[0];
    auto& producer = *(*wood.ProducingIndustries())[0];

    // The offline boost is a factor, so it is neutral at 1, while a booster sum is neutral at 0.
    EXPECT_EQ(science.GetOfflineBoost().ToDouble(), 1) << "no offline card owned";
    EXPECT_EQ(science.GetBoosterValue(&world.SpeedBooster, nullptr).ToDouble(), 0) << "locked researchers add nothing";
    ASSERT_FALSE(producer.IsAuto);

    science.GetResearcher(std::string_view("SpeedCard"))->IncreaseStoredItem(BigDouble(1));
    science.GetResearcher(&world.OfflineCard)->IncreaseStoredItem(BigDouble(1));
    EXPECT_EQ(science.GetBoosterValue(&world.SpeedBooster, nullptr).ToDouble(), 3) << "the card boosts every industry";
    // A null industry asks for the general boosts, and a given one only for its own. The general 3
    // is not included here, so a caller who wants the whole effect has to ask for both.
    EXPECT_EQ(science.GetBoosterValue(&world.SpeedBooster, &wood).ToDouble(), 0);
    // The lookup by booster and industry and the one by card must lead to the same researcher
    // object.
    EXPECT_EQ(science.GetResearcher(&world.SpeedBooster, nullptr), science.GetResearcher(&world.Cards[0]));
    EXPECT_EQ(science.GetOfflineBoost().ToDouble(), 2);
    // The producer was not automatic before. The switch comes with the promotion itself, without
    // another load.
    EXPECT_TRUE(producer.IsAuto) << "the promotion re-boosted the producers: speed 3";
}

}  // namespace
