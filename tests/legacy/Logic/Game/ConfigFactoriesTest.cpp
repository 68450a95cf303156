/*
 * Checks the factories that build industries, worlds and the science manager from config models.
 * They register what they create with the game state and draw random seeds from it, so ids and
 * seeds depend on the order of creation. The kind of world passed in decides whether the main or
 * the event variant of a manager is made. A missing config has to be reported before anything is
 * registered.
 */
#include "Logic/Game/ConfigFactories.h"

#include <gtest/gtest.h>

#include "Logic/Game/ProducingIndustry.h"
#include "Logic/Game/WorldState.h"
#include "support/LegacyWorld.h"

namespace {

using Logic::Game::WorldState;
using namespace Logic::Game;

// World is declared before State because State is set up from it and keeps pointers to its models;
// members are destroyed in reverse order, so the config also outlives the state.
struct ConfigFactoriesTest : ::testing::Test {
    LegacyTests::LegacyWorld World;
    std::shared_ptr<GameState> State = World.Setup();
};

TEST_F(ConfigFactoriesTest, AnIndustryOwnsItsChainOfProducers) {
    // The copy predicts the seeds the factory will draw without advancing the state's own
    // generator, so it has to be taken before the industry is made.
    auto next = State->Random->Clone();
    auto industry = Logic::Models::Game::IndustryModelExtension::CreateRankManager(&World.Industries[0], *State->MainState);
    ASSERT_NE(std::dynamic_pointer_cast<Industries::MainIndustryManager>(industry), nullptr);
    // Ids are handed out in order of registration, so this 9 depends on what Setup registered
    // before. The industry comes first and its producers follow with 10, 11 and 12.
    EXPECT_EQ(industry->Id(), 9);
    EXPECT_EQ(industry->Config, &World.Industries[0]);
    EXPECT_EQ(industry->StoreItem()->Item, &World.Products[0]) << "stores the first producer's product";
    ASSERT_TRUE(industry->ProducingIndustries());
    const auto& producers = *industry->ProducingIndustries();
    ASSERT_EQ(producers.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const auto& producer = producers[static_cast<std::size_t>(i)];
        EXPECT_EQ(producer->Id(), 10 + i);
        EXPECT_EQ(producer->Config, &World.Producers[0][i]);
        EXPECT_EQ(producer->StoreItem()->Item, &World.Producers[0][i]) << "a producer stores its own units";
        EXPECT_EQ(producer->StoreItem()->Amount->Value().ToDouble(), 0);
        EXPECT_EQ(producer->Manager(), industry);
        EXPECT_EQ(producer->ProducingScience->Parent(), producer);
        EXPECT_EQ(producer->_produceRemainingDuration->Value().ToDouble(), -1);
        // Each producer's generator is seeded with the state's next integer.
        EXPECT_EQ(producer->_rand->State(), Logic::Utilities::Rand(static_cast<std::int32_t>(next->Next())).State());
    }
}

TEST_F(ConfigFactoriesTest, AnEventWorldGetsEventKindsAndInheritsTheBoost) {
    // The boost is set before the event world exists, because it is taken over at creation.
    State->MainState->X2Booster->EndTime = Platform::DateTime(2024, 3, 5);
    auto eventWorld = WorldState::Create(*State, &World.EventWorld);
    EXPECT_FALSE(eventWorld->IsMain());
    EXPECT_NE(std::dynamic_pointer_cast<Rank::EventRankManager>(eventWorld->RankManager), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Rank::MainRankManager>(State->MainState->RankManager), nullptr);
    EXPECT_EQ(eventWorld->RankManager->StoreItem()->Amount->Value().ToDouble(), 1) << "every world starts at rank 1";
    ASSERT_NE(eventWorld->TrophyStorage, nullptr);
    EXPECT_EQ(eventWorld->TrophyStorage->StoreItem()->Item, &World.Trophy);
    EXPECT_EQ(State->MainState->TrophyStorage, nullptr);
    EXPECT_EQ(eventWorld->X2Booster->EndTime, Platform::DateTime(2024, 3, 5));
    // Gold is shared: both worlds use the state's one storage, so what is earned in either lands
    // in the same place.
    EXPECT_EQ(eventWorld->GoldStorage(), State->GoldStorage);

    // This is the same call as for the main world; the world argument alone leads to the event
    // variant.
    auto industry = Logic::Models::Game::IndustryModelExtension::CreateRankManager(&World.Industries[1], *eventWorld);
    EXPECT_NE(std::dynamic_pointer_cast<Industries::EventIndustryManager>(industry), nullptr);
}

TEST_F(ConfigFactoriesTest, AMissingConfigIsNamedAndRegistersNothing) {
    const auto before = State->_counters->UnitIds;
    // The existing state is already built, so removing the config affects just the creations tried
    // below.
    World.MainWorld.ScienceConfig = nullptr;
    EXPECT_THROW(WorldState::Create(*State, nullptr), Platform::InvalidOperationError);
    // The error is caught by hand so its message can be compared; FAIL reports the case where
    // nothing is thrown.
    try {
        Logic::Models::Game::IndustryModelExtension::CreateRankManager(nullptr, *State->MainState);
        FAIL();
    } catch (const Platform::InvalidOperationError& e) {
        EXPECT_EQ(e.Message(), "Cannot create an industry: its industry model is missing");
    }
    try {
        Science::ScienceManager::Create(*State, World.MainWorld.ScienceConfig);
        FAIL();
    } catch (const Platform::InvalidOperationError& e) {
        EXPECT_EQ(e.Message(), "Cannot create the science manager: the science config is missing");
    }
    // Three failed creations used up no ids, so later units are numbered as if they had not been
    // tried.
    EXPECT_EQ(State->_counters->UnitIds, before);
}

}  // namespace
