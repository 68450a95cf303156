// The statistics processors, the rewards applier with its type appliers, the condition module, the
// researchers, the chests and the store, as a world's container binds them.

#include <gtest/gtest.h>

#include "support/RewardDataBuilder.h"

#include <memory>
#include <optional>
#include <vector>

#include "Analytics/AnalyticsService.h"
#include "GameLogic/Messages/ChestRewardMessage.h"
#include "GameLogic/Messages/ExperimentRewardMessage.h"
#include "GameLogic/Messages/ItemRewardMessage.h"
#include "GameLogic/Modules/Conditions/ConditionModule.h"
#include "GameLogic/Modules/Gacha/GachaModule.h"
#include "GameLogic/Modules/Gacha/GachaStatsProcessor.h"
#include "GameLogic/Modules/Gacha/GachaTypeStatsProcessor.h"
#include "GameLogic/Modules/GameModules.h"
#include "GameLogic/Modules/IFeaturesModule.h"
#include "GameLogic/Modules/ITimeSkipModule.h"
#include "GameLogic/Modules/Researchers/IResearchersQueries.h"
#include "GameLogic/Modules/Researchers/ResearcherQueries.h"
#include "GameLogic/Modules/Researchers/ResearchersModule.h"
#include "GameLogic/Modules/Store/FreeGachaGenerator.h"
#include "GameLogic/Modules/Store/ResearcherConverter.h"
#include "GameLogic/Modules/Store/ResearcherGenerator.h"
#include "GameLogic/Modules/Generators/Stats/ProductionStatsProcessor.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Rewards/RewardsApplier.h"
#include "GameLogic/Modules/Trade/TradeStatsProcessor.h"
#include "GameLogic/StateFactory.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "errors/Error.h"
#include "support/FakeCrashReporter.h"
#include "support/FakeUpdater.h"
#include "support/TestWorld.h"
#include "support/WorldFixture.h"
#include "time/ManualClock.h"

namespace {

using Balance::Rewards::RewardData;
using Balance::Rewards::RewardType;
using GameLogic::Modules::GameModules;
using GameLogic::Modules::Generators::Stats::ProductionStats;
using GameLogic::Modules::Stats::IStatsProcessor;
using Platform::Di::Container;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

using CoreTests::Reward;

// One fixture serves several suites, each through an alias that gives it its own suite name. Every
// test gets a new world on the fixture balance, starting from a newly created state, so amounts
// and saved records do not carry over. The world is declared last and therefore destroyed before
// the updater and state it was built on.
struct WorldRowsFixture : ::testing::Test {
    std::shared_ptr<Platform::ManualClock> clock = std::make_shared<Platform::ManualClock>(
        Platform::DateTime(2026, 6, 1, 8, 0, 0, Platform::DateTimeKind::Utc));
    std::shared_ptr<Container> parent = std::make_shared<Container>();
    std::shared_ptr<Balance::GameBalance> balance = CoreTests::MakeFixtureBalance();
    std::shared_ptr<PlayerState::State> state;
    CoreTests::FakeUpdater updater;
    std::unique_ptr<GameModules> world;

    WorldRowsFixture() {
        // The time skip is added before the state and the world are made from the balance. "hour"
        // is the only id listed, which the experiment test relies on when it asks for "week".
        balance->TimeSkips = std::vector{Balance::TimeSkipData{TypedEntities::TimeSkipId("hour"), TypedEntities::TimeStamp::Hour()}};
        parent->BindInstance<NewLogic::Analytics::AnalyticsService>(
            std::make_shared<NewLogic::Analytics::AnalyticsService>(std::make_shared<CoreTests::FakeCrashReporter>()));
        // The world's container gets the same clock object that creates the state below, so both
        // start from one time.
        parent->BindInstance<Platform::IClock>(std::shared_ptr<Platform::IClock>(clock));
        state = std::make_shared<PlayerState::State>(GameLogic::StateFactory::CreateNewState(*balance, *clock));
        world = std::make_unique<GameModules>(parent, balance, state, std::make_shared<Balance::Events::EventsConfig>(),
                                              state->MainWorld, updater);
    }

    // The reference is good only while the world object exists. Disposing the world does not
    // destroy it, but resetting the pointer would.
    Container& C() { return *world->Container(); }
};

using StatsInstallerTest = WorldRowsFixture;
using RewardTypesInstallerTest = WorldRowsFixture;
using BaseModulesInstallerTest = WorldRowsFixture;

// Each pair of lookups must give the same address. Two instances of one processor could each
// answer correctly and still drift apart, since a change made through the interface would not
// reach the concrete type.
TEST_F(StatsInstallerTest, BindsEachProcessorUnderItsTypeAndInterface) {
    using namespace GameLogic::Modules;
    using ProductionInterface = IStatsProcessor<ItemId, ProductionStats>;
    using ChestInterface = IStatsProcessor<ItemId, Gacha::GachaStatsRef>;
    using ChestTypeInterface = IStatsProcessor<Balance::Store::GachaLootType, Gacha::GachaStatsRef>;
    using TradeInterface = IStatsProcessor<ItemId, Trade::TradeStats>;
    auto production = C().Resolve<Generators::Stats::ProductionStatsProcessor>();
    EXPECT_EQ(production.get(), C().Resolve<ProductionInterface>().get());
    EXPECT_EQ(C().Resolve<Gacha::GachaStatsProcessor>().get(), C().Resolve<ChestInterface>().get());
    EXPECT_EQ(C().Resolve<Gacha::GachaTypeStatsProcessor>().get(), C().Resolve<ChestTypeInterface>().get());
    auto trades = C().Resolve<Trade::TradeStatsProcessor>();
    EXPECT_EQ(trades.get(), C().Resolve<TradeInterface>().get());

    // Built from the world's balance: its generator and its trade (the trade's payout of 1 leaves
    // the mine's statistics as they are).
    EXPECT_EQ(production->GetStats(ItemId("mine")).Value(), ProductionStats::CreateStats((*balance->Generators)[0]));
    // Nothing has modified the copper trade yet, so its statistics are still the default ones.
    EXPECT_EQ(trades->GetStats(ItemId("copper")).Value(), Trade::TradeStats::Default);
}

// Researcher cards are kept as a resource amount under the researcher's id, so both kinds of
// reward can be checked through the resource module.
TEST_F(RewardTypesInstallerTest, ResourceAndCardRewardsApplyThroughTheWorld) {
    auto rewards = C().Resolve<GameLogic::Modules::Rewards::IRewardApplier>();
    EXPECT_EQ(rewards.get(), C().Resolve<GameLogic::Modules::Rewards::RewardsApplier>().get());
    auto resources = C().Resolve<GameLogic::Modules::Resource::IResourceModule>();
    int announced = 0;
    auto subscription = C().Resolve<Utils::MessageBus::IMessageBus>()->Subscribe<GameLogic::Messages::ItemRewardMessage>(
        [&](const GameLogic::Messages::ItemRewardMessage&) { ++announced; });

    // The starting amounts are read first and the checks compare differences, which keeps them
    // independent of what the fixture gives a new state.
    const BigDouble gold = resources->GetFlatAmount(ItemId("gold"));
    const BigDouble cards = resources->GetFlatAmount(ItemId("r1"));
    rewards->ApplyReward(Reward(RewardType::Resources, "gold", 5), true);
    rewards->ApplyReward(Reward(RewardType::Researcher, "r1", 2), true);
    EXPECT_EQ(resources->GetFlatAmount(ItemId("gold")), gold + BigDouble(5));
    EXPECT_EQ(resources->GetFlatAmount(ItemId("r1")), cards + BigDouble(2));
    // One message is sent for each reward applied, not for each unit: 5 gold and 2 cards make two
    // messages.
    EXPECT_EQ(announced, 2);
}

TEST_F(RewardTypesInstallerTest, ExperimentRewardsAddTimeSkipsThroughTheWorld) {
    auto rewards = C().Resolve<GameLogic::Modules::Rewards::IRewardApplier>();
    auto skips = C().Resolve<GameLogic::Modules::ITimeSkipModule>();
    std::vector<GameLogic::Messages::ExperimentRewardMessage> announced;
    auto subscription = C().Resolve<Utils::MessageBus::IMessageBus>()->Subscribe<GameLogic::Messages::ExperimentRewardMessage>(
        [&](const GameLogic::Messages::ExperimentRewardMessage& message) { announced.push_back(message); });

    // The fraction is dropped, so 2.9 adds 2 skips, and the next reward of 1 brings the total to
    // 3. Rounding up would have given 4.
    rewards->ApplyReward(Reward(RewardType::Experiment, "hour", 2.9), true);
    // The second argument decides whether the reward is announced. With false the skip is still
    // added, but no message follows, so the list below holds one entry.
    rewards->ApplyReward(Reward(RewardType::Experiment, "hour", 1), false);
    EXPECT_EQ(skips->GetSkipAmount(TypedEntities::TimeSkipId("hour")).Value(), 3);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].Id, TypedEntities::TimeSkipId("hour"));
    EXPECT_EQ(announced[0].Amount, 2);

    // An item the balance does not list fails in the time-skip module, the applier being there.
    try {
        rewards->ApplyReward(Reward(RewardType::Experiment, "week", 1), false);
        // Reached only if nothing was thrown. Without it, a silently accepted id would let the
        // test pass.
        FAIL() << "expected a KeyNotFoundError";
    } catch (const Platform::KeyNotFoundError& error) {
        EXPECT_STREQ(error.what(), "No time skip with id week found!");
    }
}

TEST_F(BaseModulesInstallerTest, TheConditionModuleWatchesTheWorldAndIsDisposedWithIt) {
    namespace Conditions = NewLogic::GameLogic::Modules::Conditions;
    auto module = C().Resolve<Conditions::IConditionModule>();
    EXPECT_EQ(module.get(), C().Resolve<Conditions::ConditionModule>().get());

    Balance::ConditionData data;
    data.ConditionType = Balance::ConditionType::ResourceQuantity;
    data.ConditionId = "gold";
    data.Threshold = BigDouble(1000);
    // The list form of the call gives a compound condition, which the module keeps track of and
    // disposes itself.
    auto compound = module->CreateCondition(std::vector<std::optional<Balance::ConditionData>>{data});
    auto resources = C().Resolve<GameLogic::Modules::Resource::IResourceModule>();
    // The threshold is inclusive: exactly 1000 gold satisfies a condition that asks for 1000.
    resources->SetAmount(ItemId("gold"), BigDouble(1000));
    EXPECT_TRUE(compound->IsSatisfied().Value());

    world->Dispose();  // the module disposes its compound conditions
    // The shared pointer taken earlier keeps the resource module usable after the release.
    // Dropping to 0 would turn a listening compound false, so the value staying true shows that
    // its subscription is gone.
    resources->SetAmount(ItemId("gold"), BigDouble(0));
    EXPECT_TRUE(compound->IsSatisfied().Value());
}

using ResearchersInstallerTest = WorldRowsFixture;
using StoreInstallerTest = WorldRowsFixture;

// Follows a card reward from the applier through the resources to the researcher's level, the
// saved record and the two counting conditions.
TEST_F(ResearchersInstallerTest, CardRewardsLevelTheWorldsResearchersAndTheirConditionsCount) {
    using namespace GameLogic::Modules::Researchers;
    auto module = C().Resolve<IResearchersModule>();
    EXPECT_EQ(module.get(), C().Resolve<ResearchersModule>().get());
    EXPECT_TRUE(C().Resolve<IResearchersQueries>());
    EXPECT_FALSE(C().TryResolve<ResearcherQueries>());  // the queries are bound under their interface only

    namespace Conditions = NewLogic::GameLogic::Modules::Conditions;
    auto conditions = C().Resolve<Conditions::IConditionModule>();
    // These conditions count from the moment they are created, so they must exist before the first
    // reward. Only the counter is checked for this one, because the draw decides whether a second
    // upgrade happens.
    auto upgrades = conditions->CreateCondition(
        Balance::ConditionData{Balance::ConditionType::ResearchersUpgradedSinceSubscription, BigDouble(2), ""});
    // The id narrows the count to one rarity. The threshold of 3 is met by the 1 card given to r1
    // plus the 2 drawn later.
    auto cards = conditions->CreateCondition(
        Balance::ConditionData{Balance::ConditionType::ResearcherCardsEarnedSinceSubscription, BigDouble(3), "CommonCard"});

    // A card reward reaches the researcher: its first card makes it level 1, saved at once.
    auto rewards = C().Resolve<GameLogic::Modules::Rewards::IRewardApplier>();
    rewards->ApplyReward(Reward(RewardType::Researcher, "r1", 1), false);
    EXPECT_EQ(module->GetResearcher(ItemId("r1"))->Level().Value(), TypedEntities::Level::One());
    // The level is read from the state as well as from the module, to show that the upgrade was
    // written to the save without a separate step.
    EXPECT_EQ(state->MainWorld->Researchers->at(ItemId("r1"))->Level, TypedEntities::Level::One());
    // Two cards of a common researcher, whichever the draw picks.
    rewards->ApplyReward(Reward(RewardType::ResearcherByRarity, "CommonCard", 2), false);
    const auto resources = C().Resolve<GameLogic::Modules::Resource::IResourceModule>();
    // The draw may pick either researcher, so only the sum is certain: 1 card from the first
    // reward and 2 from the second make 3.
    EXPECT_EQ(resources->GetFlatAmount(ItemId("r1")) + resources->GetFlatAmount(ItemId("r2")), BigDouble(3));

    EXPECT_TRUE(cards->IsSatisfied().Value());
    EXPECT_GE(upgrades->Counter().Value(), BigDouble(1));  // r1, and r2 when the draw picked it
}

TEST_F(ResearchersInstallerTest, AManagerHeldInTheSaveRunsItsGeneratorFromTheStart) {
    // The mine made manual, r1 its manager with a card held: the researchers are built when the
    // world starts, before the catch-up and the first frame.
    CoreTests::TestWorld test;
    (*test.balance->Generators)[0].GeneratorType = Balance::GeneratorType::Manual;
    // The balance rows are edited in place before the state and the world are made, so both see
    // the changed generator and manager.
    auto& manager = (*test.balance->Researchers)[0];
    manager.ModType = Balance::ResearcherModeType::GenManagerAndSpeedMult;
    manager.TargetIds = {ItemId("mine")};
    // The state is made anew from the edited balance. The card is then written straight into the
    // saved resources, so the manager is already held on loading and no reward is involved.
    test.state = std::make_shared<PlayerState::State>(GameLogic::StateFactory::CreateNewState(*test.balance, *test.clock));
    (*test.state->MainWorld->Resources)[ItemId("r1")] = BigDouble(1);
    auto& c = test.Build();
    // Held by reference, so the same observed value can be read on both sides of Start.
    const auto& mine = c.Resolve<IStatsProcessor<ItemId, ProductionStats>>()->GetStats(ItemId("mine"));
    // The container is built but the world has not started, so the manager has no effect yet. This
    // makes Start the step that turns automation on.
    EXPECT_FALSE(*mine.Value().IsAutomated);
    test.world->Start();
    EXPECT_TRUE(*mine.Value().IsAutomated);
}

// Each pass makes its own test world, so the main and the event world are checked from the same
// starting point.
TEST_F(StoreInstallerTest, TheDealsRefreshWithTheWorldOnceTheStoreIsUnlocked) {
    for (const bool eventWorld : {false, true}) {
        SCOPED_TRACE(eventWorld ? "event world" : "main world");
        CoreTests::TestWorld test;
        Balance::Store::DailyDealSlotChanceData slot;
        slot.AdWatchChance = BigDouble(-1);  // never an ad
        test.balance->DailyDealSlotChance = std::vector{slot};
        // Stack size and unit cost together fix the deal: 5 common cards at 3 each make the price
        // of 15 cash checked below.
        Balance::Store::CardStoreStackData stack;
        stack.CommonCard = BigDouble(5);
        test.balance->CardStoreStackSize = std::vector{stack};
        Balance::Store::CardStoreCostData cost;
        cost.SoftCurrencyCost = BigDouble(3);
        test.balance->CardStoreCost = std::vector{cost};
        auto& c = test.Build(eventWorld);
        test.world->Start();
        auto generator = c.Resolve<GameLogic::Modules::Store::IResearcherGenerator>();
        EXPECT_EQ(generator.get(), c.Resolve<GameLogic::Modules::Store::ResearcherGenerator>().get());
        EXPECT_EQ(c.Resolve<GameLogic::Modules::Store::IResearcherConverter>().get(),
                  c.Resolve<GameLogic::Modules::Store::ResearcherConverter>().get());
        // A reference into the saved record of the world being run. It is taken before the deals
        // exist and shows them once they are written.
        const auto& saved = *(eventWorld ? test.state->EventWorld : test.state->MainWorld)->StoreState->ResearcherStoreState;

        // This frame moves the world clock from 0 to 1 without making a deal, which is why the
        // refresh time below counts from 1.
        test.updater.Frame(1);
        EXPECT_TRUE(generator->Items().Value().empty());  // the store is locked
        // Unlocking alone is not checked for a result: the deal is expected after the next frame,
        // when the generator is updated again.
        c.Resolve<GameLogic::Modules::IFeaturesModule>()->Activate(NewLogic::TypedEntities::Features::Store);
        test.updater.Frame(1);
        ASSERT_EQ(generator->Items().Value().size(), 1u);
        // The stack size reaches the deal unchanged whichever common researcher was drawn, so the
        // check leaves the id out.
        EXPECT_EQ(generator->Items().Value()[0]->Rewards()[0].Value, BigDouble(5));
        EXPECT_EQ(generator->Items().Value()[0]->Price().GameCurrency(), Balance::ItemQuantity(ItemId("cash"), BigDouble(15)));
        ASSERT_EQ(saved.StoreData->size(), 1u);
        // Made in the frame's update pass, before the tick moved the clock from 1 to 2.
        EXPECT_EQ(saved.RefreshTime, TypedEntities::TimeStamp(1 + 86400));
    }
}

using GachaInstallerTest = WorldRowsFixture;

// Opens the same chest twice in each kind of world, once as a reward and once as the free chest,
// then waits for the free slot to open again.
TEST_F(GachaInstallerTest, ChestsAndTheFreeChestRunInBothWorlds) {
    using namespace GameLogic::Modules;
    for (const bool eventWorld : {false, true}) {
        SCOPED_TRACE(eventWorld ? "event world" : "main world");
        // A fixed chest (the fixture's rank leaves the other kinds without multipliers): 5 cash and
        // 2 cards in one stack; the free chest is that chest, one slot relocked for an hour.
        CoreTests::TestWorld test;
        Balance::Store::GachaLootTableData box;
        box.Id = ItemId("box");
        box.Type = Balance::Store::GachaLootType::Fixed;
        // In a fixed chest this weight works as a count: 2 gives two common cards.
        box.CommonCardWeight = BigDouble(2);
        // Equal bounds leave nothing to chance, so the chest always pays 5 cash.
        box.SoftCurrencyMin = box.SoftCurrencyMax = BigDouble(5);
        test.balance->GachaLootTable = std::vector{box};
        test.balance->FreeGachaData = Balance::Store::FreeGachaData{TypedEntities::TimeStamp::Hour(), 1};
        // With a single chest in the cycle, the free chest is known to be this box and its
        // contents can be predicted.
        test.balance->GachaFreeCycle = std::vector{Balance::Store::GachaFreeCycleData{{ItemId("box")}, ItemId("none")}};
        auto& c = test.Build(eventWorld);
        test.world->Start();
        EXPECT_TRUE(c.Resolve<Gacha::IGachaModule>());
        EXPECT_FALSE(c.TryResolve<Gacha::GachaModule>());  // bound under its interface only

        namespace Conditions = NewLogic::GameLogic::Modules::Conditions;
        // Created before any chest is opened, because it counts only later openings. The rewarded
        // chest is the first and the free one the second, which meets the threshold of 2.
        auto opened = c.Resolve<Conditions::IConditionModule>()->CreateCondition(
            Balance::ConditionData{Balance::ConditionType::GachaOpenedSinceSubscription, BigDouble(2), ""});
        std::vector<GameLogic::Messages::ChestRewardMessage> announced;
        auto subscription = c.Resolve<Utils::MessageBus::IMessageBus>()->Subscribe<GameLogic::Messages::ChestRewardMessage>(
            [&](const GameLogic::Messages::ChestRewardMessage& message) { announced.push_back(message); });
        auto resources = c.Resolve<Resource::IResourceModule>();
        // The cards may go to either common researcher, so the two amounts are added and read anew
        // at each call.
        const auto cards = [&] { return resources->GetFlatAmount(ItemId("r1")) + resources->GetFlatAmount(ItemId("r2")); };

        c.Resolve<Rewards::IRewardApplier>()->ApplyReward(Reward(RewardType::Gacha, "box", 1), true);
        ASSERT_EQ(announced.size(), 1u);
        EXPECT_EQ(announced[0].Chest, ItemId("box"));
        // Two entries: the cash and one stack holding both cards.
        EXPECT_EQ(announced[0].Items.size(), 2u);
        EXPECT_EQ(resources->GetFlatAmount(ItemId("cash")), BigDouble(5));
        EXPECT_EQ(cards(), BigDouble(2));

        auto free = c.Resolve<Store::IFreeGachaGenerator>();
        EXPECT_EQ(free.get(), c.Resolve<Store::FreeGachaGenerator>().get());
        // Taking the free chest opens it at once, which raises the cards from 2 to 4 and locks the
        // only slot.
        EXPECT_TRUE(free->Take());
        EXPECT_TRUE(opened->IsSatisfied().Value());
        EXPECT_EQ(cards(), BigDouble(4));
        EXPECT_FALSE(free->CanTake().Value());
        const auto& saved = *(eventWorld ? test.state->EventWorld : test.state->MainWorld)->StoreState->FreeGachaStoreState;
        // No frame has run yet, so the world clock is at 0 and the lock ends at 0 plus one hour,
        // or 3600.
        EXPECT_EQ(saved.LockTimes, (std::vector{TypedEntities::TimeStamp::Hour()}));
        // The lock frees in the first frame after the world clock has passed it.
        test.updater.Frame(3600);
        // Updates run before the clock moves. The previous frame updated at 0 and ended at 3600,
        // so this one updates at exactly 3600, where the time left is zero but the lock has not
        // been passed. It ends at 3601, and the next frame's update frees the slot.
        test.updater.Frame(1);
        EXPECT_FALSE(free->CanTake().Value());
        EXPECT_EQ(free->TimeToNext().Value(), TypedEntities::TimeStamp::Zero());
        test.updater.Frame(1);
        EXPECT_TRUE(free->CanTake().Value());
        // The freed lock is also removed from the saved record, so the slot would be open after
        // loading too.
        EXPECT_TRUE(saved.LockTimes.empty());
    }
}

}  // namespace
