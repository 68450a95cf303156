/*
 * Follows a rank from its first active missions to the next rank, in the main world and in an
 * event world. Collecting a mission pays its reward and lets a waiting one become active; enough
 * collected missions complete the rank. The main world then waits for StartNewRank, while the
 * event world moves on within the last collect. Configs are referred to by address throughout, so
 * tests compare pointers to tell which rank or mission is in use.
 */
#include "Logic/Game/Rank/RankManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "Logic/Game/Rank/RankMission.h"
#include "Logic/Game/WorldState.h"
#include "support/LegacyWorld.h"

namespace {

using Logic::Game::ItemAmountPtr;
using Logic::Game::Rank::RankManager;
using Logic::Game::Rank::RankMission;
using Logic::Models::Game::Ranks::MissionType;
using Scripts::Utils::MathUtils::BigDouble;

// Five missions per rank that complete as soon as they are active (they demand no gold), three of
// them to collect, two active at once.
struct RankManagerTest : ::testing::Test {
    LegacyTests::LegacyWorld World;
    Logic::Models::Game::ChestReward RankChest;
    std::shared_ptr<Logic::Game::GameState> State;

    RankManagerTest() {
        for (int rank = 0; rank < 2; ++rank)
            for (int i = 0; i < 5; ++i) World.AddMission(rank, MissionType::Own, &World.Gold, 0);
        RankChest.Name = "RankChest";
        RankChest.ChestItem = &World.Chest;
        RankChest._reward = Logic::Game::ItemAmountList(std::vector<ItemAmountPtr>{LegacyTests::LegacyWorld::Amount(&World.Science, 50)});
        // The first rank keeps the address of this fixture member, so the chest has to live as
        // long as the state that may pay it out. The second rank is left without this chest.
        World.Ranks[0].Reward = &RankChest;
    }

    RankManager& Load() {
        State = World.Setup();
        State->StateLoaded();
        return *State->CurrentState->RankManager;
    }
    // The event world as the current world, loaded.
    RankManager& LoadEvent() {
        // The main world is loaded first, and the event world becomes the current one before its
        // own loading runs. CurrentState shares ownership of it, which keeps the returned manager
        // alive after the local pointer is gone.
        Load();
        auto event = Logic::Game::WorldState::Create(*State, &World.EventWorld);
        State->CurrentState = event;
        event->StateLoaded();
        return *event->RankManager;
    }
    static RankMission& Mission(RankManager& manager, std::size_t i) { return *(*manager.Missions())[i]; }
    // Takes a pointer to a const query of RankMission, so one helper can count missions in
    // different stages.
    static int Count(const RankManager& manager, bool (RankMission::*query)() const) {
        return static_cast<int>(std::count_if(manager.Missions()->begin(), manager.Missions()->end(),
                                              [query](const auto& mission) { return ((*mission).*query)(); }));
    }
    double Science() const { return State->MainState->ScienceManager->StoreItem()->Amount->Value().ToDouble(); }
};

TEST_F(RankManagerTest, AFreshWorldStartsAtRankOneWithItsFirstMissionsActive) {
    auto& rank = Load();
    EXPECT_EQ(rank.RankNumber(), 1);
    EXPECT_EQ(rank.Rank, &World.Ranks[0]);
    EXPECT_EQ(rank.NextRank, &World.Ranks[1]);
    ASSERT_EQ(rank.Missions()->size(), 5u);
    // Completed but uncollected missions still take up an active place: with two active at once, 2
    // + 3 waiting makes the 5 missions.
    EXPECT_EQ(Count(rank, &RankMission::IsActivated), 2) << "MissionsAtOnce";
    EXPECT_EQ(Count(rank, &RankMission::IsInactive), 3);
    EXPECT_TRUE(Mission(rank, 0).IsCompleted()) << "completed during its activation";
}

TEST_F(RankManagerTest, ARankNeedingNoMissionsHasNoneAndNeverCompletes) {
    // Needing zero missions does not mean being done at once: the list stays empty, the rank is
    // not completed and StartNewRank refuses to go on.
    World.Ranks[0].MissionsToComplete = 0;
    auto& rank = Load();
    EXPECT_TRUE(rank.Missions()->empty());
    EXPECT_FALSE(rank.IsRankCompleted());
    std::vector<ItemAmountPtr> reward;
    EXPECT_FALSE(State->StartNewRank(reward));
    EXPECT_EQ(rank.RankNumber(), 1);
}

TEST_F(RankManagerTest, ARankPastTheListUsesTheLastConfig) {
    auto& rank = Load();
    // Forcing a level empties the missions but leaves the config pointer stale. The next load
    // limits the choice to the list, so with two ranks both Rank and NextRank become the second.
    rank.ForceLevel(7);
    EXPECT_TRUE(rank.Missions()->empty());
    EXPECT_EQ(rank.Rank, &World.Ranks[0]) << "kept until the next load";
    State->StateLoaded();
    EXPECT_EQ(rank.Rank, &World.Ranks[1]);
    EXPECT_EQ(rank.NextRank, &World.Ranks[1]);
    EXPECT_EQ(rank.Missions()->size(), 5u) << "the last rank's missions";
}

TEST_F(RankManagerTest, MainWorldCompletesOnTheThirdCollectAndWaitsForTheNewRank) {
    auto& rank = Load();
    int completed = 0;
    int started = 0;
    auto onCompleted = rank.RankCompleted.Subscribe([&] { ++completed; });
    auto onStarted = rank.RankStarted.Subscribe([&] { ++started; });
    std::vector<ItemAmountPtr> reward;
    EXPECT_FALSE(State->CollectRankMission(&Mission(rank, 4), reward)) << "not active yet";
    // Missions 0 and 1 start active. Collecting 0 activates 2, collecting 1 activates 3 and
    // collecting 2 activates 4, so the loop and the fourth collect below find theirs ready.
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(State->CollectRankMission(&Mission(rank, i), reward));
        // The same vector is passed to successive calls and still holds one entry, so a collect
        // replaces the earlier contents instead of adding to them.
        ASSERT_EQ(reward.size(), 1u);
        EXPECT_EQ(reward[0]->Item, &World.Gold);
    }
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(rank.RankNumber(), 1) << "the main world waits";
    EXPECT_EQ(Count(rank, &RankMission::IsActivated), 2) << "each collect activates the next waiting one";
    EXPECT_EQ(State->MainState->GoldStorage()->StoreItem()->Amount->Value().ToDouble(), 30) << "three rewards of 10";

    ASSERT_TRUE(State->CollectRankMission(&Mission(rank, 3), reward));
    // RankCompleted is raised again for a further collect, so a listener must cope with more than
    // one call per rank.
    EXPECT_EQ(completed, 2) << "a fourth collect of a completed rank";

    // Holding the old mission keeps its address from being reused, so the later comparison really
    // shows that a new object was made.
    auto old = (*rank.Missions())[0];
    const double science = Science();
    ASSERT_TRUE(State->StartNewRank(reward));
    ASSERT_EQ(reward.size(), 1u);
    EXPECT_EQ(reward[0]->Item, &World.Science);
    EXPECT_EQ(Science(), science + 50) << "the rank's chest is credited";
    EXPECT_EQ(started, 1);
    EXPECT_EQ(rank.RankNumber(), 2);
    EXPECT_EQ(rank.Rank, &World.Ranks[1]);
    ASSERT_EQ(rank.Missions()->size(), 5u);
    EXPECT_EQ(Mission(rank, 0).Config, (*World.Ranks[1].Missions())[0]) << "a fresh list";
    EXPECT_NE((*rank.Missions())[0], old);
    EXPECT_EQ(Count(rank, &RankMission::IsActivated), 2);
    EXPECT_FALSE(State->StartNewRank(reward)) << "the new rank is not completed";
}

TEST_F(RankManagerTest, EventWorldRanksUpAtOnceAndKeepsTheUnusedMissions) {
    auto& rank = LoadEvent();
    ASSERT_EQ(rank.Missions()->size(), 5u);
    int started = 0;
    auto onStarted = rank.RankStarted.Subscribe([&] { ++started; });
    std::vector<ItemAmountPtr> reward;
    // The third collect drops the collected missions from the list while it runs. The test keeps
    // its own shared pointer because the call is given a raw one.
    auto third = (*rank.Missions())[2];
    for (std::size_t i = 0; i < 2; ++i) ASSERT_TRUE(rank.CollectMission(&Mission(rank, i), reward));
    EXPECT_EQ(rank.RankNumber(), 1);
    ASSERT_TRUE(rank.CollectMission(third.get(), reward));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(rank.RankNumber(), 2);
    // 5 - 3 = 2 missions stay, and the first of them is the fourth of the first rank's configs
    // although the rank number is now 2.
    ASSERT_EQ(rank.Missions()->size(), 2u) << "the collected three left";
    EXPECT_EQ(Mission(rank, 0).Config, (*World.Ranks[0].Missions())[3]) << "the first rank's pool goes on";
    EXPECT_EQ(Count(rank, &RankMission::IsCollected), 0);
}

TEST_F(RankManagerTest, TryFixActivatesOnlyWhenNoMissionWasEverActivated) {
    auto& rank = Load();
    auto& main = dynamic_cast<Logic::Game::Rank::MainRankManager&>(rank);
    // Rebuilding the list leaves all five waiting, unlike loading, which activates two.
    rank.CreateMissions(rank.Rank);  // five waiting missions
    main.TryFix();
    EXPECT_EQ(Count(rank, &RankMission::IsActivated), 3) << "MissionsToComplete of them";
    // The second call finds missions that were already activated and leaves the count at 3.
    main.TryFix();
    EXPECT_EQ(Count(rank, &RankMission::IsActivated), 3);
}

TEST_F(RankManagerTest, GetUnlocksListsTheCardsOfTheNextRankButNeverTheExcludedIndex) {
    for (auto& card : World.Cards)
        card._unlockRequirements = Logic::Game::ItemAmountList(std::vector<ItemAmountPtr>{LegacyTests::LegacyWorld::Amount(&World.RankItem, 5)});
    World.Cards[1].Index = 666;
    auto& rank = Load();
    // Rank 4 looks ahead to 5, which matches the cards' requirement of 5. Rank 5 looks for 6 and
    // finds nothing, so cards of ranks already reached are not listed again.
    EXPECT_EQ(rank.GetUnlocks(4), (std::vector<const Logic::Models::Game::Science::CardItem*>{&World.Cards[0]}));
    EXPECT_TRUE(rank.GetUnlocks(5).empty());
}

}  // namespace
