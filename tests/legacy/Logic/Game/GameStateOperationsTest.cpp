/*
 * Checks the operations a game state offers on a loaded world: unlocking features, skipping time,
 * buying producers and switching worlds. Load forces the rank and then runs StateLoaded, which
 * does the rank-dependent unlocking, so config edits and ranks have to be in place before it.
 * Tests of production and cost read rates and stocks before the operation and compare the gains
 * afterwards, since the operations themselves change those stocks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Logic/Game/BattlePass/BattlePassManager.h"
#include "Logic/Game/BattlePass/BpRewardContainer.h"
#include "Logic/Game/Events/EventScheduler.h"
#include "Logic/Game/GameState.h"
#include "Logic/Game/Industries/GoldStorage.h"
#include "Logic/Game/ProducingIndustry.h"
#include "Logic/Game/Rank/RankManager.h"
#include "Logic/Game/WorldState.h"
#include "support/LegacyWorld.h"

namespace {

using Logic::Game::BigDouble;
using Logic::Game::LockFeatures;
using Platform::TimeSpan;

double Stored(const Logic::Game::Industries::IItemStorage& storage) { return storage.StoreItem()->Amount->Value().ToDouble(); }

struct GameStateOperationsTest : ::testing::Test {
    LegacyTests::LegacyWorld World;
    std::shared_ptr<Logic::Game::GameState> State;
    std::vector<LockFeatures> Raised;
    Platform::Rx::Subscription Watching;

    // Subscribes before StateLoaded so that Raised also records what the load itself unlocks. The
    // rank is forced in between because the load unlocks by the rank it finds.
    void Load(int rank = 1) {
        State = World.Setup();
        Watching = State->FeatureUnlocked.Subscribe([this](const LockFeatures& feature) { Raised.push_back(feature); });
        State->MainState->RankManager->ForceLevel(rank);
        State->StateLoaded();
    }
    // The first industry of the main world; Producer(0) is the one directly behind it in the
    // chain.
    Logic::Game::Industries::IndustryManager& Wood() const { return *(*State->MainState->IndustryManagers())[0]; }
    Logic::Game::ProducingIndustry& Producer(int i) const { return *(*Wood().ProducingIndustries())[i]; }
};

TEST_F(GameStateOperationsTest, AFeatureIsListedOnceAndRaisedEveryTime) {
    Load();
    State->UnlockFeature(LockFeatures::Shop);
    State->UnlockFeature(LockFeatures::Shop);
    EXPECT_EQ(std::count(State->_features->begin(), State->_features->end(), LockFeatures::Shop), 1);
    // Exactly two entries, so the load at rank 1 raised nothing.
    EXPECT_EQ(Raised, (std::vector<LockFeatures>{LockFeatures::Shop, LockFeatures::Shop}));
    EXPECT_FALSE(State->IsFeatureLocked(LockFeatures::Shop));
}

TEST_F(GameStateOperationsTest, TheLoadUnlocksFeaturesByRank) {
    struct Case {
        std::string What;
        int Rank;
        double Gold;       // an Own mission of 10 gold shows this much progress
        bool PassReward;   // the battle pass has a step whose free reward was collected
        std::vector<LockFeatures> Unlocked;
    };
    const std::vector<LockFeatures> two = {LockFeatures::Mana, LockFeatures::BottomPanel, LockFeatures::Missions};
    // Mana and the bottom panel open at rank 2. Missions do too, or already at rank 1 once a
    // mission shows progress. Industries are open at rank 4, and the battle pass dialog needs a
    // collected free reward on top of rank 5.
    const std::vector<Case> cases = {
        {"rank 1", 1, 0, false, {}},
        {"rank 1, a mission at 3", 1, 3, false, {LockFeatures::Missions}},
        {"rank 2", 2, 0, false, two},
        {"rank 4", 4, 0, false, {LockFeatures::Mana, LockFeatures::BottomPanel, LockFeatures::Missions, LockFeatures::Industries}},
        {"rank 5, no free reward", 5, 0, false, {LockFeatures::Mana, LockFeatures::BottomPanel, LockFeatures::Missions, LockFeatures::Industries}},
        {"rank 5, a free reward", 5, 0, true,
         {LockFeatures::Mana, LockFeatures::BottomPanel, LockFeatures::Missions, LockFeatures::Industries, LockFeatures::BattlePassDialog}},
    };
    for (int rank = 0; rank < 2; ++rank) World.AddMission(rank, Logic::Models::Game::Ranks::MissionType::Own, &World.Gold, 10);
    for (const auto& c : cases) {
        State = World.Setup();
        // Gold, rank and pass step are all set before StateLoaded, which reads them. The mission
        // has no need to be complete: 3 of 10 gold is progress enough.
        State->GoldStorage->IncreaseStoredItem(BigDouble(c.Gold));
        State->MainState->RankManager->ForceLevel(c.Rank);
        if (c.PassReward) {
            auto step = std::make_shared<Logic::Game::BattlePass::BpRewardContainer>();
            step->Free = std::make_shared<Logic::Game::BattlePass::BpRewardContainer::BpFreeReward>();
            step->Free->IsCollected = true;
            State->BattlePass->_rewards = std::vector<std::shared_ptr<Logic::Game::BattlePass::BpRewardContainer>>{step};
        }
        State->StateLoaded();
        std::vector<LockFeatures> unlocked;
        // This order decides the order of the result, so the expected lists follow it. Features
        // not named here are left unchecked.
        for (auto feature : {LockFeatures::Mana, LockFeatures::BottomPanel, LockFeatures::Missions, LockFeatures::Industries,
                             LockFeatures::BattlePassDialog})
            if (!State->IsFeatureLocked(feature)) unlocked.push_back(feature);
        EXPECT_EQ(unlocked, c.Unlocked) << c.What;
    }
}

TEST_F(GameStateOperationsTest, ASecondLoadRaisesMissionsAgainButNotMana) {
    Load(2);
    // Drops what the first load raised, so the second is judged alone. Mana and the bottom panel
    // are unlocked by now and stay silent.
    Raised.clear();
    State->StateLoaded();
    EXPECT_EQ(Raised, std::vector<LockFeatures>{LockFeatures::Missions});
}

TEST_F(GameStateOperationsTest, SkipTimeMovesEachProducersOutputOneStepDownTheChain) {
    Load();
    for (int i = 0; i < 3; ++i) {
        // Automatic, unlocked and stocked with 2, 3 and 4, so that all three have something to
        // produce.
        Producer(i).IsAuto = true;
        Producer(i)._isUnlocked = true;
        Producer(i).IncreaseStoredItem(BigDouble(i + 2));
    }
    // Worked out before the skip, from the present stocks. The skip must use the same stocks:
    // producer 0 gains made[1], yet the wood gains made[0] and nothing extra from the newly added
    // producers.
    std::vector<BigDouble> made;
    for (std::size_t i = 0; i < 3; ++i) made.push_back(Wood().GetProducedAmount(i, 3600));
    // If the last producer made nothing, the shift down the chain could not be told from no
    // change.
    ASSERT_GT(made[2], BigDouble::Zero);
    auto amount = [](const Logic::Game::Industries::IItemStorage& storage) { return storage.StoreItem()->Amount->Value(); };
    const std::vector<BigDouble> before = {amount(Wood()), amount(Producer(0)), amount(Producer(1)), amount(Producer(2))};
    auto& trades = *State->MainState->TradeManager;
    const double tradeGain = (trades.GetProductionPerSecond() * BigDouble(3600)).ToDouble();
    ASSERT_GT(tradeGain, 0);
    int beforeChange = 0;
    auto watching = State->BeforeWorldChanged.Subscribe([&] { ++beforeChange; });

    // The return value is the trade gain, not the industry's output.
    EXPECT_DOUBLE_EQ(State->SkipTime(TimeSpan::FromHours(1)).ToDouble(), tradeGain);
    EXPECT_EQ(amount(Wood()), before[0] + made[0]);
    EXPECT_EQ(amount(Producer(0)), before[1] + made[1]);
    EXPECT_EQ(amount(Producer(1)), before[2] + made[2]);
    EXPECT_EQ(amount(Producer(2)), before[3]) << "the last producer gains nothing";
    EXPECT_EQ(beforeChange, 1);
}

TEST_F(GameStateOperationsTest, BuyingProducersSpendsTheirConfigCostTimesTheAmount) {
    // Ten of the second producer therefore cost 50 gold and 10 of the first producer.
    World.Producers[0][1]._cost = Logic::Game::ItemAmountList(std::vector<Logic::Game::ItemAmountPtr>{
        LegacyTests::LegacyWorld::Amount(&World.Gold, 5), LegacyTests::LegacyWorld::Amount(&World.Producers[0][0], 1)});
    Load();
    State->GoldStorage->IncreaseStoredItem(BigDouble(49));
    // Tops the stock up or down to exactly 11, whatever the load left there.
    Producer(0).IncreaseStoredItem(BigDouble(11) - Producer(0).StoreItem()->Amount->Value());
    const double owned = Stored(Producer(1));
    const auto ten = LegacyTests::LegacyWorld::Amount(&World.Producers[0][1], 10);
    // The 11 producers would cover their part of the price, but the gold falls one short. Nothing
    // may be spent then, so both stocks are checked for being unchanged.
    EXPECT_FALSE(State->PurchaseIndustryItem(ten)) << "49 gold of 50";
    EXPECT_EQ(Stored(*State->GoldStorage), 49);
    EXPECT_EQ(Stored(Producer(0)), 11);
    State->GoldStorage->IncreaseStoredItem(BigDouble(1));
    EXPECT_TRUE(State->PurchaseIndustryItem(ten));
    EXPECT_EQ(Stored(*State->GoldStorage), 0);
    EXPECT_EQ(Stored(Producer(0)), 1) << "ten spent";
    EXPECT_EQ(Stored(Producer(1)), owned + 10);
    EXPECT_FALSE(State->PurchaseIndustryItem(LegacyTests::LegacyWorld::Amount(&World.Gold, 1))) << "not a producer";
}

TEST_F(GameStateOperationsTest, SwitchWorldGoesToTheEventAndBackWithTheMainWorldsCatchUp) {
    Load();
    State->SwitchWorld();
    EXPECT_EQ(State->CurrentState, State->MainState) << "no event running";
    auto event = Logic::Game::WorldState::Create(*State, &World.EventWorld);
    // The event world is put in place by hand, without the scheduler's StartEvent, so the switch
    // is tested by itself.
    State->EventScheduler->CurrentEventWorld = event;
    std::vector<std::shared_ptr<Logic::Game::WorldState>> changed;
    auto watching = State->WorldChanged.Subscribe([&](const std::shared_ptr<Logic::Game::WorldState>& world) { changed.push_back(world); });

    State->SwitchWorld();
    EXPECT_EQ(State->CurrentState, event);
    auto& trades = *State->MainState->TradeManager;
    // Taken while the event world is current. The main world earns nothing visible until the
    // switch back, which credits the whole hour at once.
    const double coins = Stored(trades);
    const double perHour = (trades.GetProductionPerSecond() * BigDouble(3600)).ToDouble();
    ASSERT_GT(perHour, 0);
    // The catch-up is measured in game time, so moving CurrentTime is enough; no UpdateState runs
    // in between.
    State->CurrentTime = State->CurrentTime + TimeSpan::FromHours(1);
    State->SwitchWorld();
    EXPECT_EQ(State->CurrentState, State->MainState);
    // The first switch, with no event, came before the subscription; these are the two real ones
    // in order.
    EXPECT_EQ(changed, (std::vector<std::shared_ptr<Logic::Game::WorldState>>{event, State->MainState}));
    EXPECT_DOUBLE_EQ(Stored(trades), coins + perHour) << "the main world's offline hour";
}

}  // namespace
