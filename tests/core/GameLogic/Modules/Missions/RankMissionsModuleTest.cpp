/*
 * Checks the missions module of the main world, which offers the missions of the current rank and
 * starts over when the rank changes. Construction restores the saved states, appends the rank's
 * missing missions and activates up to the limit. Collecting a mission retires it and pulls in the
 * next one, while a rank change swaps the whole saved list for the new rank's. The ready count is
 * refreshed at certain moments, not on every status change, and several tests pin down when. Tests
 * that depend on the deferred recount need a headless application to run a frame.
 */
#include "GameLogic/Modules/Missions/RankMissionsModule.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Modules/Missions/EventMissionsModule.h"
#include "GameLogic/Modules/Missions/MissionsFixture.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "engine/HeadlessApplication.h"
#include "errors/Error.h"
#include "log/Log.h"
#include "support/TestWorld.h"

namespace {

using CoreTests::MissionsFixture;
using GameLogic::Modules::Missions::RankMissionsModule;
using PlayerState::Missions::MissionStatus;

// Keeps the fixture's limit of 3 active missions.
struct RankMissionsModuleTest : ::testing::Test, MissionsFixture {
    // Rank 1: five missions on gold 10, 20, ... 50 plus two test-group missions; rank 2: two.
    std::shared_ptr<std::vector<Balance::MissionData>> balance = std::make_shared<std::vector<Balance::MissionData>>(
        std::vector{Data("a", 1, 10.0), Data("b", 1, 20.0), Data("other", 1, 10.0, "MissionTest2|B"), Data("c", 1, 30.0),
                    Data("d", 1, 40.0), Data("e", 1, 50.0), Data("grouped", 1, 60.0, "MissionTest2|A"),
                    Data("x", 2, 10.0), Data("y", 2, 1000.0)});

    // Each call reads the shared balance and save as they are at that moment, so tests change
    // those first.
    std::unique_ptr<RankMissionsModule> Make() {
        return std::make_unique<RankMissionsModule>(conditions, balance, saved, rank, rewards);
    }

    static std::vector<std::string> Active(const RankMissionsModule& module) {
        std::vector<std::string> ids;
        for (const auto& mission : module.ActiveMissions()) ids.push_back(mission->Id().ToString());
        return ids;
    }

    // Collects through the collection's own reference, so that nothing but the module holds the mission.
    static bool CollectFirst(const RankMissionsModule& module) { return module.ActiveMissions().At(0)->TryCollectReward(); }
};

TEST_F(RankMissionsModuleTest, OffersTheRanksMissionsUpToTheLimitInSavedOrder) {
    auto module = Make();
    // Six of the seven rank 1 missions are saved: the one marked MissionTest2|B is left out and
    // the one marked MissionTest2|A stays. Rank 2 missions are not saved until that rank is
    // reached.
    EXPECT_EQ(SavedList(), (std::vector<std::string>{"a:1", "b:1", "c:1", "d:0", "e:0", "grouped:0"}));
    EXPECT_EQ(Active(*module), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(module->CompletedMissions().Value(), 0);
    EXPECT_EQ(module->MissionsReadyToCollect().Value(), 0);
}

TEST_F(RankMissionsModuleTest, CollectingRetiresTheMissionAndOffersTheNextAtOnce) {
    auto module = Make();
    // 25 meets a (10) and b (20), but not c (30).
    SetGold(25);
    EXPECT_EQ(module->MissionsReadyToCollect().Value(), 2);

    // Starting at -1 shows whether the hook ran at all. It reads 1 during the payment, so the
    // completed count has already gone up when the reward is paid.
    int completedAtPayment = -1;
    rewards->onApply = [&](const Balance::Rewards::RewardData&) { completedAtPayment = module->CompletedMissions().Value(); };
    EXPECT_TRUE(CollectFirst(*module));
    EXPECT_EQ(completedAtPayment, 1);
    EXPECT_EQ(rewards->applied.size(), 1u);
    // The freed slot goes to d, the first waiting mission in saved order. It needs 40, so b alone
    // is ready.
    EXPECT_EQ(Active(*module), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_EQ(module->CompletedMissions().Value(), 1);
    EXPECT_EQ(module->MissionsReadyToCollect().Value(), 1);
    EXPECT_EQ(SavedList(), (std::vector<std::string>{"a:3", "b:2", "c:1", "d:1", "e:0", "grouped:0"}));

    // A mission that is met the moment it is offered is ready at once.
    SetGold(100);
    EXPECT_TRUE(CollectFirst(*module));
    EXPECT_TRUE(CollectFirst(*module));
    EXPECT_EQ(Active(*module), (std::vector<std::string>{"d", "e", "grouped"}));
    EXPECT_EQ(module->MissionsReadyToCollect().Value(), 3);
    EXPECT_EQ(module->CompletedMissions().Value(), 3);
}

TEST_F(RankMissionsModuleTest, RestoresTheSavedListCollectedStatesTakingNoSlot) {
    saved->push_back(State("a", MissionStatus::Collected));
    // Gold is 0 here, so the saved Completed does not last: c needs 30 and goes back to Started,
    // the 1 in the list below.
    saved->push_back(State("c", MissionStatus::Completed));
    saved->push_back(State("gone", MissionStatus::Started));  // not in this rank: logged, still takes a slot
    // Has to exist before Make, because the message is written during construction.
    Platform::ScopedLogCapture log;
    auto module = Make();
    // With a limit of 3, c and the unknown id take two slots and b gets the third. The states
    // missing from the save are added behind the restored ones, in balance order.
    EXPECT_EQ(Active(*module), (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(module->CompletedMissions().Value(), 1);
    EXPECT_EQ(SavedList(), (std::vector<std::string>{"a:3", "c:1", "gone:1", "b:1", "d:0", "e:0", "grouped:0"}));
    bool logged = false;
    for (const auto& line : log.Lines()) logged = logged || line.Text.find("No mission gone found in rank missions data") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(RankMissionsModuleTest, AMissionThatStopsHoldingKeepsTheReadyCountUntilTheNextRecount) {
    SetGold(15);
    auto module = Make();
    EXPECT_EQ(module->MissionsReadyToCollect().Value(), 1);
    // a falls back to Started, but the module does not recount for that, so the count stays at 1
    // until another mission completes.
    SetGold(5);
    EXPECT_EQ(module->ActiveMissions().At(0)->Status().Value(), MissionStatus::Started);
    EXPECT_EQ(module->MissionsReadyToCollect().Value(), 1);
    SetGold(25);  // b completes: recount
    EXPECT_EQ(module->MissionsReadyToCollect().Value(), 2);
}

TEST_F(RankMissionsModuleTest, ARankChangeReplacesTheMissionsWithTheNewRanks) {
    SetGold(15);
    auto module = Make();
    // Keeps the old mission alive after the module drops it, so its status can still be read at
    // the end.
    auto oldMission = module->ActiveMissions().At(0);
    // The limit goes first, because the rank change rebuilds the missions at once and reads the
    // limit then.
    rank->SetLimit(1);
    rank->SetRank(2);
    // 15 gold meets x (10) as soon as it is offered; y has no slot. The collected missions of rank
    // 1 are gone with their list, so the completed count starts again at 0.
    EXPECT_EQ(SavedList(), (std::vector<std::string>{"x:2", "y:0"}));
    EXPECT_EQ(Active(*module), (std::vector<std::string>{"x"}));
    EXPECT_EQ(module->MissionsReadyToCollect().Value(), 1);
    EXPECT_EQ(module->CompletedMissions().Value(), 0);
    // The previous rank's missions are released.
    SetGold(0);
    // Without gold a live mission would be back at Started. This one no longer listens and keeps
    // its last status.
    EXPECT_EQ(oldMission->Status().Value(), MissionStatus::Completed);
}

// Observers (the analytics sender) learn of each mission that leaves from its own removal, never
// from a clear: they release its watch, and a collected one reports its reward.
TEST_F(RankMissionsModuleTest, ARankChangeRemovesTheOldMissionsOneByOne) {
    auto module = Make();
    std::vector<std::string> removed;
    int resets = 0;
    using MissionPtr = std::shared_ptr<GameLogic::Modules::Missions::IMission>;
    auto onRemove = module->ActiveMissions().ObserveRemove().Subscribe(
        [&](const Platform::Rx::CollectionRemoveEvent<MissionPtr>& event) { removed.push_back(event.Value->Id().ToString()); });
    auto onReset = module->ActiveMissions().ObserveReset().Subscribe([&](const Platform::Rx::Unit&) { ++resets; });
    const std::vector<std::string> before = Active(*module);
    // Guards the comparison below, which would also hold for two empty lists.
    ASSERT_FALSE(before.empty());
    rank->SetRank(2);
    EXPECT_EQ(resets, 0);
    // The order of removal is left open. The ids in before are already alphabetical, so sorting
    // one side is enough.
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, before);
}

TEST_F(RankMissionsModuleTest, RecountsOnceMoreOnTheFrameAfterARankChange) {
    // Declared before the module so that it outlives it; the module's deferred recount is waiting
    // in this application's scheduler.
    Platform::Engine::HeadlessApplication app;
    SetGold(15);
    auto module = Make();
    // x needs 10 and gold is 15, so it is ready straight after the rebuild.
    rank->SetRank(2);
    EXPECT_EQ(module->MissionsReadyToCollect().Value(), 1);
    SetGold(0);  // as the rank-up reset does, after the missions were built
    // x has fallen back to Started, but nothing has recounted yet. The next frame corrects the 1
    // to 0, so a reset that follows the rank change does not leave a stale number.
    EXPECT_EQ(module->MissionsReadyToCollect().Value(), 1);
    app.Frame(0.016);
    EXPECT_EQ(module->MissionsReadyToCollect().Value(), 0);
}

TEST_F(RankMissionsModuleTest, TheDeferredRecountIsCancelledWithTheModule) {
    Platform::Engine::HeadlessApplication app;
    auto module = Make();
    rank->SetRank(2);
    // Destroys the module while its recount is still pending.
    module.reset();
    app.Frame(0.016);  // must not reach the destroyed module
    EXPECT_EQ(app.Scheduler().PendingCount(), 0u);
}

TEST_F(RankMissionsModuleTest, DuplicateIdsInOneRankAreRefused) {
    // Same id and same rank as an existing mission, unlike the rank 2 mission x, which may share
    // nothing with rank 1 but the list.
    balance->push_back(Data("a", 1, 5.0));
    EXPECT_THROW(Make(), Platform::ArgumentError);
}

TEST_F(RankMissionsModuleTest, DisposeReleasesTheActiveMissions) {
    auto module = Make();
    module->Dispose();
    // 100 gold would complete a, b and c if they were still listening.
    SetGold(100);
    EXPECT_EQ(SavedList(), (std::vector<std::string>{"a:1", "b:1", "c:1", "d:0", "e:0", "grouped:0"}));
    EXPECT_NO_THROW(rank->SetRank(2));
    // The module still exists, but it no longer follows the rank: a rebuild would have left the 2
    // missions of rank 2 in place of these 6.
    EXPECT_EQ(saved->size(), 6u);
}

TEST_F(RankMissionsModuleTest, TheMainWorldRebuildsTheMissionsOnARankUpBeforeTheReset) {
    CoreTests::TestWorld test;
    Balance::RankData first;
    first.ActiveMissionCount = 2;
    Balance::RankData second;
    // Rank 2 asks for one completed mission, which is why the first mission is collected before
    // RankUp below.
    second.Missions = 1;
    second.ActiveMissionCount = 2;
    test.balance->Ranks = std::vector{first, second};
    // Gold is resettable, starting at 10.
    test.balance->Missions = std::vector{Data("first", 1, 5.0),
                                         Data("spend", 2, 50.0, std::nullopt, Balance::ConditionType::ResourcesSpentSinceSubscription),
                                         Data("later", 2, 1000.0)};
    // Replaces the fixture's science reward for this world.
    for (auto& mission : *test.balance->Missions) mission.Reward.RewardId = "cash";
    auto& c = test.Build();
    auto missions = c.Resolve<GameLogic::Modules::Missions::IMissionsModule>();
    EXPECT_EQ(missions.get(), c.Resolve<RankMissionsModule>().get());
    // The container hands out the missions module itself as its resettable, so resetting that and
    // resetting the missions reach one object.
    EXPECT_EQ(static_cast<GameLogic::Modules::IResettable*>(missions.get()),
              c.Resolve<GameLogic::Modules::IResettable>().get());
    EXPECT_FALSE(c.TryResolve<GameLogic::Modules::Missions::EventMissionsModule>());

    // The starting 10 gold already meets the target of 5, so the reward can be claimed right after
    // the build.
    EXPECT_TRUE(missions->ActiveMissions().At(0)->TryCollectReward());
    EXPECT_EQ(missions->CompletedMissions().Value(), 1);

    // Raised so that the reset has something to take away: from 100 down to 10.
    c.Resolve<GameLogic::Modules::Resource::IResourceModule>()->SetAmount(TypedEntities::ItemId("gold"), BigDouble(100.0));
    c.Resolve<GameLogic::Modules::Rank::IRankModule>()->RankUp();
    // The new missions were active when the reset set gold back to 10: 90 spent.
    std::vector<std::string> list;
    for (const auto& state : *test.state->MainWorld->Missions)
        list.push_back(state->Id.ToString() + ":" + std::to_string(static_cast<int>(state->Status)));
    // 90 spent passes the 50 that spend needs. Had the reset come before the rebuild, the new
    // condition would have missed the spending. later needs 1000 and stays Started.
    EXPECT_EQ(list, (std::vector<std::string>{"spend:2", "later:1"}));
    EXPECT_EQ(missions->MissionsReadyToCollect().Value(), 1);
    EXPECT_EQ(missions->CompletedMissions().Value(), 0);
}

}  // namespace
