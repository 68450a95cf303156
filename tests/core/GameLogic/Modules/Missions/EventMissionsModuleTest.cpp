/*
 * Checks how the event missions module fills, restores and refills its active missions from one
 * flat mission list. Tests prepare the balance, the saved states or the gold before calling Make,
 * because construction already reads the save and activates missions up to the limit. From then on
 * gold changes reach the missions through their conditions, and collecting one frees a slot for
 * the next waiting mission. The last test goes through the container instead, to see which save
 * record the event world fills.
 */
#include "GameLogic/Modules/Missions/EventMissionsModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Modules/Missions/MissionsFixture.h"
#include "errors/Error.h"
#include "GameLogic/Modules/Missions/RankMissionsModule.h"
#include "support/TestWorld.h"

namespace {

using CoreTests::MissionsFixture;
using GameLogic::Modules::Missions::EventMissionsModule;
using PlayerState::Missions::MissionStatus;

// Sets just the mission count, the part that CompletedMissions subtracts for the ranks already
// reached.
Balance::RankData RankNeeding(int missions) {
    Balance::RankData data;
    data.Missions = missions;
    return data;
}

// GoogleTest builds a new object for each test, so every test starts with an empty save.
// MissionsFixture is a base class, so its rank and resources exist before the members and
// constructor below use them.
struct EventMissionsModuleTest : ::testing::Test, MissionsFixture {
    // The event list; the rank of a mission does not matter here.
    std::shared_ptr<std::vector<Balance::MissionData>> balance = std::make_shared<std::vector<Balance::MissionData>>(
        std::vector{Data("a", 1, 10.0), Data("b", 3, 20.0), Data("c", 1, 30.0), Data("d", 2, 40.0), Data("e", 1, 50.0)});
    std::shared_ptr<std::vector<Balance::RankData>> ranks =
        std::make_shared<std::vector<Balance::RankData>>(std::vector{RankNeeding(0), RankNeeding(3), RankNeeding(5)});

    // Lowers the fixture's limit of 3 to 2. This has to come before Make, which fills the slots at
    // once.
    EventMissionsModuleTest() { rank->SetLimit(2); }

    std::unique_ptr<EventMissionsModule> Make() {
        return std::make_unique<EventMissionsModule>(conditions, balance, saved, rank, rewards, ranks);
    }

    static std::vector<std::string> Active(const EventMissionsModule& module) {
        std::vector<std::string> ids;
        for (const auto& mission : module.ActiveMissions()) ids.push_back(mission->Id().ToString());
        return ids;
    }
};

TEST_F(EventMissionsModuleTest, FillsTheSavedListOnceAndConsumesItInOrder) {
    auto module = Make();
    EXPECT_EQ(SavedList(), (std::vector<std::string>{"a:1", "b:1", "c:0", "d:0", "e:0"}));
    EXPECT_EQ(Active(*module), (std::vector<std::string>{"a", "b"}));

    // 15 meets a (10) but not b (20), so one mission is ready. Collecting a lets c in, which needs
    // 30, so the ready count ends at 0.
    SetGold(15);
    EXPECT_EQ(module->MissionsReadyToCollect().Value(), 1);
    EXPECT_TRUE(module->ActiveMissions().At(0)->TryCollectReward());
    EXPECT_EQ(Active(*module), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(module->CompletedMissions().Value(), 1);
    EXPECT_EQ(module->MissionsReadyToCollect().Value(), 0);
    EXPECT_EQ(rewards->applied.size(), 1u);
}

TEST_F(EventMissionsModuleTest, RestoresEveryActiveMissionWhateverTheLimitThenFillsUp) {
    for (const char* id : {"a", "b", "c"}) saved->push_back(State(id, MissionStatus::Started));
    saved->push_back(State("d", MissionStatus::Collected));
    saved->push_back(State("e", MissionStatus::Hidden));
    auto module = Make();
    EXPECT_EQ(Active(*module), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(saved->size(), 5u);

    SetGold(35);
    EXPECT_EQ(module->MissionsReadyToCollect().Value(), 3);
    EXPECT_TRUE(module->ActiveMissions().At(0)->TryCollectReward());
    EXPECT_EQ(Active(*module), (std::vector<std::string>{"b", "c"}));  // still at the limit of 2
    // d was saved as Collected and is passed over, so the freed slot goes to e.
    EXPECT_TRUE(module->ActiveMissions().At(0)->TryCollectReward());
    EXPECT_EQ(Active(*module), (std::vector<std::string>{"c", "e"}));
}

TEST_F(EventMissionsModuleTest, TheReadyCountFollowsEveryStatusChangeAtOnce) {
    // 25 meets a and b while they are being activated, so both count straight away. At 15 b no
    // longer holds and the count drops without waiting for another completion.
    SetGold(25);
    auto module = Make();
    EXPECT_EQ(module->MissionsReadyToCollect().Value(), 2);
    SetGold(15);
    EXPECT_EQ(module->MissionsReadyToCollect().Value(), 1);
}

TEST_F(EventMissionsModuleTest, CompletedMissionsLeavesOutWhatTheReachedRanksNeeded) {
    // Ranks needing 0, 3 and 5 missions, the player at event rank 2: 0 + 3 are behind them.
    rank->SetRank(2);
    const char* ids[] = {"a", "b", "c", "d", "e"};
    // The five listed ids and three extras give 8 collected missions. The extras must join the
    // balance too, since a saved id that is not listed makes construction throw. The result is 8 -
    // (0 + 3) = 5.
    for (int i = 0; i < 8; ++i) {
        const std::string id = i < 5 ? ids[i] : "extra" + std::to_string(i);
        if (i >= 5) balance->push_back(Data(id.c_str()));
        saved->push_back(State(id.c_str(), MissionStatus::Collected));
    }
    auto module = Make();
    EXPECT_EQ(module->CompletedMissions().Value(), 5);
    EXPECT_TRUE(Active(*module).empty());
}

TEST_F(EventMissionsModuleTest, ASavedMissionMissingFromTheListFailsTheLookUp) {
    saved->push_back(State("gone", MissionStatus::Started));
    EXPECT_THROW(Make(), Platform::KeyNotFoundError);
}

TEST_F(EventMissionsModuleTest, DuplicateIdsAreRefused) {
    // The second a has a different rank and still clashes, so ids must be unique over the whole
    // list.
    balance->push_back(Data("a", 2, 5.0));
    EXPECT_THROW(Make(), Platform::ArgumentError);
}

TEST_F(EventMissionsModuleTest, TheEventWorldBindsItOverTheEventRecord) {
    CoreTests::TestWorld test;
    Balance::RankData rankOne;
    rankOne.ActiveMissionCount = 2;
    test.balance->Ranks = std::vector{rankOne, RankNeeding(2)};
    test.balance->Missions = *balance;
    auto& c = test.Build(true);
    auto missions = c.Resolve<GameLogic::Modules::Missions::IMissionsModule>();
    EXPECT_EQ(missions.get(), c.Resolve<EventMissionsModule>().get());
    EXPECT_FALSE(c.TryResolve<GameLogic::Modules::Missions::RankMissionsModule>());
    // The states land in the event record, with the main record left empty, so the two worlds keep
    // separate mission progress.
    EXPECT_EQ(test.state->EventWorld->Missions->size(), 5u);
    EXPECT_TRUE(test.state->MainWorld->Missions->empty());
    EXPECT_EQ(Active(dynamic_cast<const EventMissionsModule&>(*missions)), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
