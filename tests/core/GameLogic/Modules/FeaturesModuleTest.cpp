/*
 * Checks that the set of active feature flags is read from the shared player state, extended there
 * and announced to subscribers. Both tests keep their own pointer to that state, so they can
 * compare the module's answers with what is saved.
 */
#include "GameLogic/Modules/FeaturesModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using GameLogic::Modules::FeaturesModule;
using NewLogic::TypedEntities::Features;

TEST(FeaturesModuleTest, AnyGivenFlagCountsAndActivationIsSavedAndPublishedOnce) {
    auto state = std::make_shared<PlayerState::CommonState>();
    state->ActiveFeatures = Features::Trades;
    FeaturesModule module(state);

    std::vector<Features> seen;
    // Subscribing delivers the current set at once, so seen holds Trades before anything is
    // activated.
    auto subscription = module.ActiveFeatures().Subscribe([&](Features f) { seen.push_back(f); });
    EXPECT_EQ(seen, std::vector{Features::Trades});

    EXPECT_TRUE(module.IsActive(Features::Missions | Features::Trades));
    EXPECT_FALSE(module.IsActive(Features::Missions | Features::Store));
    EXPECT_FALSE(module.IsActive(Features::None));

    // The repeated call finds Store already set: the saved set stays as it is and no third value
    // is published.
    module.Activate(Features::Store);
    module.Activate(Features::Store);
    EXPECT_EQ(state->ActiveFeatures, Features::Trades | Features::Store);
    EXPECT_EQ(seen, (std::vector{Features::Trades, Features::Trades | Features::Store}));
    EXPECT_TRUE(module.IsActive(Features::Store));
}

TEST(FeaturesModuleTest, IsActiveReadsTheSavedSet) {
    auto state = std::make_shared<PlayerState::CommonState>();
    FeaturesModule module(state);
    state->ActiveFeatures = Features::Mana;  // written by another world's module
    EXPECT_TRUE(module.IsActive(Features::Mana));
}

}  // namespace
