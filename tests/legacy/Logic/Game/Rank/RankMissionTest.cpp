/*
 * Runs each kind of rank mission inside a real game state. A mission is added to the test world,
 * the state is built from that world and loaded, and the test then moves gold, opens chests,
 * levels a researcher or raises trade events and reads the mission's progress. Missions are fed
 * through what they subscribe to on activation, so a test loads first and acts afterwards. The
 * last two tests write the state, read it into a second one and check that missions and trades are
 * linked again and go on counting.
 */
#include "Logic/Game/Rank/RankMission.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GeneratedSerializer/StateFixture.h"
#include "Logic/Game/Industries/GoldStorage.h"
#include "Logic/Game/Rank/RankManager.h"
#include "Logic/Game/Science/ScienceManager.h"
#include "Logic/Game/Trades/TradeManager.h"
#include "Logic/Game/WorldState.h"
#include "support/LegacyStateWorld.h"

namespace {

using Logic::Game::ItemAmountPtr;
using Logic::Game::Rank::RankMission;
using Logic::Models::Game::Ranks::MissionType;
using Scripts::Utils::MathUtils::BigDouble;

// One mission of the kind under test as the first mission of rank 1 (active after the load).
struct RankMissionTest : ::testing::Test {
    // Declared before State, hence destroyed after it: missions are set up with pointers to items
    // that live in here.
    LegacyTests::LegacyWorld World;
    std::shared_ptr<Logic::Game::GameState> State;

    // The mission has to be in the world before Setup builds the state from it. The result is the
    // first mission of the list, which is not the one described by the arguments when the test has
    // already added others.
    RankMission& Load(MissionType type, const Logic::Models::Game::Items::Item* item, double demand) {
        World.AddMission(0, type, item, demand);
        State = World.Setup();
        State->StateLoaded();
        return First();
    }
    RankMission& First() const { return *(*State->MainState->RankManager->Missions())[0]; }
    Logic::Game::Industries::IItemStorage& Gold() const { return *State->GoldStorage; }
    // The amounts used here are small whole numbers, which a double holds exactly, so the tests
    // can compare with EXPECT_EQ.
    static double Progress(const RankMission& mission) { return mission.CollectedAmount().ToDouble(); }
};

TEST_F(RankMissionTest, OwnFollowsTheStoredAmountAndCompletesAtItsDemand) {
    auto& mission = Load(MissionType::Own, &World.Gold, 100);
    EXPECT_TRUE(mission.IsActive());
    // 60 in and 20 out leave 40 in the storage, and the mission mirrors that balance instead of
    // adding up the gains.
    Gold().IncreaseStoredItem(BigDouble(60));
    Gold().DecreaseStoredItem(BigDouble(20));
    EXPECT_EQ(Progress(mission), 40) << "down as well as up";
    // The storage now holds 240, more than twice the demand of 100.
    Gold().IncreaseStoredItem(BigDouble(200));
    EXPECT_TRUE(mission.IsCompleted());
    EXPECT_EQ(Progress(mission), 100) << "never above the demand";
    // Empties the storage. A mission that still followed it would fall back to 0.
    Gold().DecreaseStoredItem(BigDouble(240));
    EXPECT_TRUE(mission.IsCompleted()) << "a completed mission stops watching";
    EXPECT_EQ(Progress(mission), 100);
}

// With a demand of 0 the empty storage already suffices, so the mission completes within the load,
// without a single change of the storage. Other tests use this as a quick way to get a completed
// mission.
TEST_F(RankMissionTest, OwnCompletesDuringActivationWhenTheDemandIsHeld) {
    auto& mission = Load(MissionType::Own, &World.Gold, 0);
    EXPECT_TRUE(mission.IsCompleted());
}

TEST_F(RankMissionTest, SpendCountsWhatLeavesTheStorageUpToTheDemand) {
    auto& mission = Load(MissionType::Spend, &World.Gold, 100);
    Gold().IncreaseStoredItem(BigDouble(500));
    EXPECT_EQ(Progress(mission), 0) << "gains do not count";
    Gold().DecreaseStoredItem(BigDouble(70));
    EXPECT_EQ(Progress(mission), 70);
    // 70 + 50 = 120 spent, shown as 100 because progress is capped at the demand.
    Gold().DecreaseStoredItem(BigDouble(50));
    EXPECT_EQ(Progress(mission), 100);
    EXPECT_TRUE(mission.IsCompleted());
}

TEST_F(RankMissionTest, PromoteIgnoresAFirstUnlockAndCountsEachLaterPromotion) {
    auto& mission = Load(MissionType::Upgrade, &World.Science, 2);
    auto& science = *State->MainState->ScienceManager;
    auto& researcher = *(*science.Researchers())[0];
    // The level is set by hand before each call, since the mission is told about a promotion
    // through ResearcherLevelUp. No cards or science are paid on this path.
    for (int level : {1, 2, 1, 3}) {
        researcher.Level = level;
        science.ResearcherLevelUp(&researcher);
    }
    EXPECT_EQ(Progress(mission), 2);
    EXPECT_TRUE(mission.IsCompleted());
}

TEST_F(RankMissionTest, CollectOnCommonCardsCountsTheCardsOfEveryOpenedChest) {
    // The demanded item is a separate one that never lies in the chest itself. The world's own
    // cards are what counts towards it.
    Logic::Models::Game::Items::Item commonCards;
    commonCards.Name = "CommonCardItem";
    Logic::Models::Game::ChestReward chest;
    chest.ChestItem = &World.Chest;
    // Two kinds of card with gold between them: 4 + 3 = 7 count, and the 99 gold must not.
    chest._reward = Logic::Game::ItemAmountList(std::vector<ItemAmountPtr>{LegacyTests::LegacyWorld::Amount(&World.Cards[0], 4),
                                                                            LegacyTests::LegacyWorld::Amount(&World.Gold, 99),
                                                                            LegacyTests::LegacyWorld::Amount(&World.Cards[1], 3)});
    auto& mission = Load(MissionType::Collect, &commonCards, 10);
    std::vector<ItemAmountPtr> content;
    ASSERT_TRUE(State->OpenChest(&chest, content));
    EXPECT_EQ(Progress(mission), 7) << "cards only";
    // The second opening brings the sum to 14, past the demand of 10. It shows that the count does
    // not hang on the callback that this call leaves out.
    ASSERT_TRUE(State->OpenChest(&chest, content, false, true));
    EXPECT_TRUE(mission.IsCompleted()) << "also a chest opened without its callback";
}

// Unlike an Own mission, losses are not subtracted: 30 in, 30 out and 30 in give 60, although only
// 30 are stored at the end.
TEST_F(RankMissionTest, CollectOnAnItemCountsItsGains) {
    auto& mission = Load(MissionType::Collect, &World.Gold, 100);
    Gold().IncreaseStoredItem(BigDouble(30));
    Gold().DecreaseStoredItem(BigDouble(30));
    Gold().IncreaseStoredItem(BigDouble(30));
    EXPECT_EQ(Progress(mission), 60);
}

TEST_F(RankMissionTest, ACollectMissionWhoseSavedCountMeetsItsDemandCompletesAtActivation) {
    auto& mission = Load(MissionType::Collect, &World.Gold, 100);
    // The reference form of dynamic_cast throws if the mission is of another class, so a wrong
    // mapping from type to class ends the test here.
    auto& collect = dynamic_cast<Logic::Game::Rank::CollectMission&>(mission);
    // Puts in a count above the demand, 150 against 100, as a loaded save could hold it.
    // CollectedAmount still reports no more than 100.
    collect._collected = std::make_shared<Logic::Game::BigNumber>(150);
    std::vector<RankMission::State> seen;
    // Both callbacks record the state as seen from inside the event. They are subscribed after the
    // load, so the activation done there is not in the list.
    auto activated = mission.Activated.Subscribe([&](RankMission* m) { seen.push_back(m->CurrentState()); });
    auto completed = mission.Completed.Subscribe([&](RankMission* m) { seen.push_back(m->CurrentState()); });
    mission.Activate();
    EXPECT_TRUE(mission.IsCompleted());
    EXPECT_EQ(Progress(mission), 100);
    // Listeners of Activated must still see Active, even when the mission completes in the same
    // call. Completing before raising Activated would break this order.
    EXPECT_EQ(seen, (std::vector<RankMission::State>{RankMission::State::Active, RankMission::State::Completed}));
}

TEST_F(RankMissionTest, TradeCountsEveryLevelOfAnUpgradeAndAnUnmatchedTradeNeverProgresses) {
    auto& mission = Load(MissionType::Trade, &World.Products[0], 5);
    // The upgrade events are raised by hand, with the number of levels bought as their value, so
    // no stock is needed. For the first trade 3 + 2 = 5 meets the demand, while the 9 of the
    // second trade is ignored.
    auto& trades = *State->MainState->TradeManager->_trades;
    (*trades[0]).Upgraded.OnNext(3);
    (*trades[1]).Upgraded.OnNext(9);
    EXPECT_EQ(Progress(mission), 3) << "only the trade of the demanded industry";
    (*trades[0]).Upgraded.OnNext(2);
    EXPECT_TRUE(mission.IsCompleted());

    LegacyTests::LegacyWorld other;
    // Gold belongs to no trade, so this mission finds nothing to listen to. It must still activate
    // without an error and then stay at 0.
    other.AddMission(0, MissionType::Trade, &other.Gold, 1);
    auto state = other.Setup();
    state->StateLoaded();
    auto& unmatched = *(*state->MainState->RankManager->Missions())[0];
    EXPECT_TRUE(unmatched.IsActive());
    EXPECT_EQ(Progress(unmatched), 0);
}

TEST_F(RankMissionTest, UnlockCompletesWhenItsIndustryIsUnlocked) {
    // Completion comes from the check at activation, as no unlock event follows the load.
    auto& mission = Load(MissionType::Unlock, &World.Products[0], 1);
    EXPECT_TRUE(mission.IsCompleted()) << "the first industry is unlocked from the start";
}

TEST_F(RankMissionTest, CollectReturnsTheChestContentOrACopyOfTheRewardItem) {
    Logic::Models::Game::ChestReward chest;
    chest.ChestItem = &World.Chest;
    chest._reward = Logic::Game::ItemAmountList(std::vector<ItemAmountPtr>{LegacyTests::LegacyWorld::Amount(&World.Science, 8)});
    // This becomes mission 0, the one Load returns. The mission that Load adds is number 1 and has
    // no chest. Both demand 0 and are complete after the load.
    World.AddMission(0, MissionType::Own, &World.Gold, 0).Chest = &chest;
    auto& withChest = Load(MissionType::Own, &World.Gold, 0);
    auto& plain = *(*State->MainState->RankManager->Missions())[1];
    int opened = 0;
    auto onOpened = State->ChestOpened.Subscribe([&](const Logic::Game::ChestOpenedArgs&) { ++opened; });

    ASSERT_TRUE(withChest.IsCompleted());
    // With a chest, Collect opens it through the game state, which is why ChestOpened is raised,
    // and hands back the content in place of the plain reward.
    auto content = withChest.Collect();
    ASSERT_TRUE(content && content->size() == 1);
    EXPECT_EQ((*content)[0]->Item, &World.Science);
    EXPECT_EQ(opened, 1);

    auto reward = plain.Collect();
    ASSERT_TRUE(reward && reward->size() == 1);
    EXPECT_EQ((*reward)[0]->Item, &World.Gold);
    // Compares pointers, not amounts. Handing out the model's own object would let a caller change
    // the reward for everyone who reads it later.
    EXPECT_NE((*reward)[0], World.Missions[1]._reward) << "a copy";
    EXPECT_TRUE(plain.IsCollected());
    // The first Collect moved the mission on from Completed, so a second one yields an empty
    // pointer and the reward cannot be taken twice.
    EXPECT_FALSE(plain.Collect()) << "only a Completed mission is collected";
}

TEST_F(RankMissionTest, AMissionThatLeftTheListNoLongerCounts) {
    // One collected mission is enough for the rank-up, so the spend mission can still be
    // unfinished when its rank ends.
    World.Ranks[0].MissionsToComplete = 1;
    World.AddMission(0, MissionType::Own, &World.Gold, 0);
    // Load adds the spend mission but returns the first one, the Own mission with demand 0 from
    // the line above.
    auto& own = Load(MissionType::Spend, &World.Gold, 1000);
    // The pointer is copied out of the list because the rank-up replaces the missions, and the old
    // one is read afterwards.
    auto old = (*State->MainState->RankManager->Missions())[1];  // the spend mission
    Gold().IncreaseStoredItem(BigDouble(100));
    Gold().DecreaseStoredItem(BigDouble(10));
    EXPECT_EQ(Progress(*old), 10);
    std::vector<ItemAmountPtr> reward;
    // Collecting comes first: StartNewRank needs the one collected mission.
    ASSERT_TRUE(State->CollectRankMission(&own, reward));
    ASSERT_TRUE(State->StartNewRank(reward));
    Gold().DecreaseStoredItem(BigDouble(10));
    EXPECT_EQ(Progress(*old), 10) << "released at the rank-up";
}

TEST_F(RankMissionTest, AWrittenAndReadStateResumesItsMissions) {
    World.AddMission(0, MissionType::Spend, &World.Gold, 100);
    World.AddMission(0, MissionType::Own, &World.Gold, 5);
    Load(MissionType::Own, &World.Gold, 0);  // waiting: two are active at once
    State->GoldStorage->IncreaseStoredItem(BigDouble(500));
    // Spending 30 puts the first mission at 30 of 100. The 470 left more than cover the second
    // mission's demand of 5.
    State->GoldStorage->DecreaseStoredItem(BigDouble(30));
    auto context = LegacyTests::WorldContext(World);
    // The read state is separate from State, so later changes to its gold do not touch the
    // original.
    auto read = StateTests::Read<Logic::Game::GameState>(StateTests::Write(State), 3, context.get());
    ASSERT_NE(read, nullptr);
    const auto& missions = *read->MainState->RankManager->Missions();
    ASSERT_EQ(missions.size(), 3u);
    EXPECT_TRUE(missions[1]->IsCompleted());
    EXPECT_EQ(missions[1]->CollectedAmount().ToDouble(), 5) << "a Completed mission shows full progress after the read";
    EXPECT_EQ(missions[0]->Manager.lock(), read->MainState->RankManager) << "linked to its rank unit";

    // Missions listen to the storage again only after this load. The reference taken above stays
    // in use, so the load has to keep the list that was read.
    read->StateLoaded();
    read->GoldStorage->DecreaseStoredItem(BigDouble(20));
    // 30 from before the save plus 20 after it.
    EXPECT_EQ(missions[0]->CollectedAmount().ToDouble(), 50) << "the saved counter goes on";
    // The completed mission is not yet collected and still holds its place, so the third one has
    // to wait.
    EXPECT_TRUE(missions[2]->IsInactive());
}

TEST_F(RankMissionTest, AReadStatesTradesAreLinked) {
    World.AddMission(0, MissionType::Own, &World.Gold, 0);
    State = World.Setup();
    State->StateLoaded();
    auto context = LegacyTests::WorldContext(World);
    auto read = StateTests::Read<Logic::Game::GameState>(StateTests::Write(State), 3, context.get());
    ASSERT_NE(read, nullptr);
    read->StateLoaded();
    const auto& trades = *read->MainState->TradeManager->_trades;
    ASSERT_EQ(trades.size(), 2u) << "the saved trades, no second set";
    auto industry = (*read->MainState->IndustryManagers())[0];
    // Compares pointers: the trade must refer to the very industry object of the read state, not
    // to one of the state that was written.
    EXPECT_EQ(trades[0]->Industry(), industry);
    industry->IncreaseStoredItem(BigDouble(7));
    EXPECT_EQ(trades[0]->_totalStored->Value().ToDouble(), 7) << "listening to its industry";
}

}  // namespace
