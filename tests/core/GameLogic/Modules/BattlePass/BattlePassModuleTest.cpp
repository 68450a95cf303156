/*
 * Runs the battle pass from a save through unlock, season end and mission replacing, then once
 * inside a fully built game world. A test edits the fixture's save, segments or rank, calls Make()
 * to build the module over them, then moves the rank or the clock. Rank changes act inside
 * SetRank, while the passing of time is noticed at the next Update(). Results are read both from
 * the status values and from the shared save record, so a change that is shown but not written
 * back fails.
 */
#include "GameLogic/Modules/BattlePass/BattlePassModule.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BattlePassFixture.h"
#include "GameLogic/Common/Updater/IUpdatable.h"
#include "errors/Error.h"
#include "random/RandomEngine.h"
#include "support/ShippedContent.h"
#include "support/TestWorld.h"

namespace {

using namespace BattlePassTests;
using NewLogic::TypedEntities::Features;

// Each test gets its own fixture object, so the members it edits before Make() don't leak into the
// next test.
struct BattlePassModuleTest : ::testing::Test, BattlePassWorld {};

TEST_F(BattlePassModuleTest, ANewSaveUnlocksWhenTheRankReachesUnlockRankInTheSameCall) {
    state->BattlePassLevel = Level::Zero();
    Make();
    auto& status = Status();
    status.Update();
    EXPECT_FALSE(status.Enabled().Value());
    EXPECT_EQ(status.BattlePassLevel().Value(), Level::Zero());
    EXPECT_FALSE(status.EndTime().Value());
    EXPECT_FALSE(status.TimeLeft().Value());
    // A default id stands for no track while the pass is locked.
    EXPECT_EQ(module->TierProvider()->CurrentTrackId().Value(), SpecOpsTrackId());

    rank->SetRank(2);
    EXPECT_FALSE(status.Enabled().Value());
    status.ActivatePremium();  // bought before the unlock: a season start turns it off
    rank->SetRank(3);
    // No Update() runs after SetRank(3), so the unlock has to finish inside the rank change
    // itself.
    EXPECT_TRUE(status.Enabled().Value());
    EXPECT_TRUE(features->IsActive(Features::BattlePass));
    EXPECT_EQ(status.BattlePassLevel().Value(), Level::One());
    EXPECT_FALSE(status.IsPremium().Value());
    // The clock still reads 1000, so the 28-day season counts from the moment of the unlock.
    EXPECT_EQ(status.EndTime().Value(), TimeStamp(1000 + 28 * Day));
    EXPECT_EQ(module->TierProvider()->CurrentTrackId().Value(), SpecOpsTrackId("a"));
    // written through into the save
    EXPECT_TRUE(state->IsEnabled);
    EXPECT_EQ(state->BattlePassLevel, Level::One());
    EXPECT_EQ(state->EndTime, TimeStamp(1000 + 28 * Day));
    EXPECT_FALSE(state->IsPremium);
}

TEST_F(BattlePassModuleTest, ASaveThatHoldsTheFlagButNotThePassEnablesAtLoad) {
    common->ActiveFeatures = Features::BattlePass;  // rank 1, below UnlockRank
    Make();
    // The active feature flag alone enables the pass at load. Rank 1 would not, and the season
    // starts at the load time of 1000.
    EXPECT_TRUE(Status().Enabled().Value());
    EXPECT_EQ(Status().BattlePassLevel().Value(), Level::One());
    EXPECT_EQ(state->EndTime, TimeStamp(1000 + 28 * Day));
}

TEST_F(BattlePassModuleTest, ARunningSaveWithoutAnEndTimeGetsAFullSeason) {
    Running(4);
    state->EndTime.reset();
    Make();
    EXPECT_EQ(Status().EndTime().Value(), TimeStamp(1000 + 28 * Day));
    // Level 4 survives: a missing end time is filled in, not treated as a season that has run out.
    EXPECT_EQ(Status().BattlePassLevel().Value(), Level(4));
}

TEST_F(BattlePassModuleTest, TheSeasonEndsWhenTheWorldClockReachesItsEnd) {
    Running(5);
    state->IsPremium = true;
    Make();
    auto& status = Status();
    // Running() leaves one day of season, so Day - 1 leaves exactly 1 on the timer and the level
    // must still stand.
    clock->Advance(Day - 1);
    status.Update();
    EXPECT_EQ(status.TimeLeft().Value(), TimeStamp(1));
    EXPECT_EQ(status.BattlePassLevel().Value(), Level(5));

    clock->Advance(1);  // end time == now
    // An end time equal to now already counts as over. The same Update() starts the next season,
    // so the time left jumps from 1 to the full 28 days without a frame in between that shows no
    // season.
    status.Update();
    EXPECT_EQ(status.BattlePassLevel().Value(), Level::One());
    EXPECT_FALSE(status.IsPremium().Value());
    EXPECT_EQ(status.EndTime().Value(), TimeStamp(clock->worldTime + 28 * Day));
    EXPECT_EQ(status.TimeLeft().Value(), TimeStamp(28 * Day));
    EXPECT_TRUE(status.Enabled().Value());
    EXPECT_EQ(state->EndTime, TimeStamp(clock->worldTime + 28 * Day));
    EXPECT_FALSE(state->IsPremium);
}

TEST_F(BattlePassModuleTest, APremiumPlayerReplacesForFreeOncePerLocalDay) {
    Running();
    Make();
    auto& status = Status();
    const auto& calculator = module->ReplaceMissionCalculator();
    const Balance::ItemQuantity paid(ItemId("hard"), BigDouble(20.0));

    // without premium every replace costs, and the free time does not move
    status.UpdateFreeReplaceTime();
    EXPECT_EQ(calculator.GetReplaceCost(), paid);
    EXPECT_FALSE(status.NextFreeReplace().Value());

    status.ActivatePremium();
    // An empty cost means the replace is free.
    EXPECT_EQ(calculator.GetReplaceCost(), std::nullopt);
    // the local clock reads 12:00, so the next free replace is 12 h of world time away
    status.UpdateFreeReplaceTime();
    EXPECT_EQ(status.NextFreeReplace().Value(), TimeStamp(1000 + 12 * 3600));
    EXPECT_EQ(state->NextFreeReplaceTime, TimeStamp(1000 + 12 * 3600));
    // Moving the next free time into the future uses up today's free replace, so the price of 20
    // is back at once.
    EXPECT_EQ(calculator.GetReplaceCost(), paid);
    status.UpdateFreeReplaceTime();  // a paid replace leaves it where it is
    EXPECT_EQ(status.NextFreeReplace().Value(), TimeStamp(1000 + 12 * 3600));

    clock->Advance(12 * 3600);
    // The free replace returns only after its time has passed: exactly 12 h later it still costs
    // 20, and one second more makes it free.
    EXPECT_EQ(calculator.GetReplaceCost(), paid);
    clock->Advance(1);
    EXPECT_EQ(calculator.GetReplaceCost(), std::nullopt);
}

TEST_F(BattlePassModuleTest, TheTrackFollowsTheRankBySegment) {
    struct Case {
        int SegmentIndex;
        int Rank;
        const char* Track;
    };
    // The rank picks the segment and the index picks a track in it. Index 1 gives B in {A, B} but
    // C in {C}, because an index outside the list lands on its last track, as does -1, which gives
    // B. A segment without tracks falls back to a retained-player track, 01 for index 0 and 02 for
    // index 3.
    const Case cases[] = {{0, 9, "A"}, {0, 10, "C"}, {1, 9, "B"}, {1, 10, "C"}, {-1, 9, "B"},
                          {0, 20, "RT_RetainedPlayer_01"}, {3, 20, "RT_RetainedPlayer_02"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "segment index " << c.SegmentIndex << " at rank " << c.Rank);
        BattlePassWorld world;
        world.segments = {Segment("low", 1, {"A", "B"}), Segment("high", 10, {"C"}), Segment("late", 20, {})};
        world.state->SegmentIndex = c.SegmentIndex;
        world.Running();
        world.Make();
        // The rank moves after Make(), so the provider has to follow the change and not just read
        // the rank once.
        world.rank->SetRank(c.Rank);
        EXPECT_EQ(world.module->TierProvider()->CurrentTrackId().Value(), SpecOpsTrackId(c.Track));
    }
}

TEST_F(BattlePassModuleTest, BadDataIsRefused) {
    // The lowest segment starts at rank 5 while the player is at rank 3, so no segment fits and
    // building the module throws.
    segments = {Segment("late", 5, {"a"})};
    Running();
    EXPECT_THROW(
        {
            try {
                Make();
            } catch (const Platform::InvalidOperationError& error) {
                EXPECT_STREQ(error.what(), "No battle-pass track segment serves rank 3");
                // Rethrown so that the outer EXPECT_THROW still sees the exception and checks its
                // type; the inner catch only checks the text.
                throw;
            }
        },
        Platform::InvalidOperationError);

    BattlePassWorld noConfig;
    EXPECT_THROW(std::make_shared<GameLogic::Modules::BattlePass::BattlePassModule>(
                     nullptr, std::make_shared<const Balance::Store::DailyGiftsConfig>(noConfig.giftsConfig),
                     std::make_shared<const Balance::MiscData>(noConfig.misc), nullptr, nullptr, nullptr, nullptr,
                     nullptr, std::make_shared<const Balance::SpecOpsSystemData>(noConfig.system),
                     std::make_shared<const Balance::SpecOpsRewardTrackConfigData>(noConfig.track), noConfig.state,
                     noConfig.clock, noConfig.rank, noConfig.random, noConfig.conditions, noConfig.resources,
                     noConfig.rewards,
                     std::make_shared<GameLogic::Modules::FeaturesModule>(noConfig.common), noConfig.bus),
                 Platform::ArgumentNullError);
}

TEST_F(BattlePassModuleTest, TheMainWorldRunsThePassEveryFrameAndTheEventWorldHasNone) {
    using namespace GameLogic::Modules;
    // The slots draw their templates from the engine's random source, and some shipped templates are
    // reached at once; a fixed seed draws the same first template on every run.
    Platform::RandomEngine::Seed(4);
    // Loaded once and shared by both rounds of the loop.
    const auto main = CoreTests::ShippedBalance("Balance/main");
    for (const bool eventWorld : {false, true}) {
        SCOPED_TRACE(eventWorld ? "event world" : "main world");
        CoreTests::TestWorld world;
        world.balance = main;
        world.state = std::make_shared<PlayerState::State>(
            GameLogic::StateFactory::CreateNewState(*world.balance, *world.clock));
        // With the flag in the save the pass enables at load, so no rank change is needed later.
        world.state->Common->ActiveFeatures = Features::BattlePass;
        world.state->MainWorld->Rank = world.balance->BattlepassConfig->UnlockRank;  // the missions' first rank
        auto& c = world.Build(eventWorld);
        const auto module = c.TryResolve<BattlePass::IBattlePassModule>();
        if (eventWorld) {
            EXPECT_FALSE(module);
            EXPECT_FALSE(c.TryResolve<BattlePass::IBattlePassStatus>());
            continue;
        }
        // Stops here on a null module, since the lines below dereference it.
        ASSERT_TRUE(module);
        // Addresses are compared: the container must hand out the module's own parts, not second
        // instances with a state of their own.
        EXPECT_EQ(&module->Status(), c.Resolve<BattlePass::IBattlePassStatus>().get());
        EXPECT_EQ(&module->Rewards(), c.Resolve<BattlePass::IBattlePassRewardsModule>().get());
        EXPECT_EQ(&module->Missions(), c.Resolve<BattlePass::IBattlePassMissionsModule>().get());
        // the pass's parts run each frame in this order, between the production and the air drops
        std::vector<std::string> order;
        for (const auto& updatable : c.ResolveAll<GameLogic::Common::Updater::IUpdatable>()) {
            const auto* raw = updatable.get();
            // The updatables are told apart by concrete type and others are skipped. A part that
            // is missing, registered twice or out of order changes the list and fails the
            // comparison below.
            if (dynamic_cast<const BattlePass::BattlePassStatus*>(raw)) order.emplace_back("status");
            if (dynamic_cast<const BattlePass::BattlePassMissionsModule*>(raw)) order.emplace_back("missions");
            if (dynamic_cast<const BattlePass::BattlePassDailyGifts*>(raw)) order.emplace_back("daily gifts");
        }
        EXPECT_EQ(order, (std::vector<std::string>{"status", "missions", "daily gifts"}));
        world.world->Start();
        world.updater.Frame(1.0f);  // the modules' updates run before the world clock moves
        world.updater.Frame(1.0f);
        EXPECT_TRUE(module->Status().Enabled().Value());
        // The first frame updates at the full 28 days and then moves the clock by 1 s, so the
        // second frame's update reads one second less.
        EXPECT_EQ(module->Status().TimeLeft().Value(), TimeStamp(28 * Day - 1));
        // A new pass is at level one, so one of the track's 64 levels is unlocked and 63 are
        // locked.
        EXPECT_EQ(module->Rewards().UnlockedRewards().Count(), 1u);
        EXPECT_EQ(module->Rewards().LockedRewards().Count(), 63u);
        // the missions of the shipped balance: its normal slots, the first one running
        const auto& slots = module->Missions().Missions();
        // An ASSERT, because slots 0 and 1 are read next and a wrong count must stop the test
        // first.
        ASSERT_EQ(slots.Count(), static_cast<std::size_t>(world.balance->SpecOpsSystemConfig->NormalSpecOpsSlots));
        EXPECT_EQ(slots.At(0)->Mission().Status().Value(), PlayerState::Missions::MissionStatus::Started);
        EXPECT_TRUE(slots.At(1)->TimeToUnlock().Value());
    }
}

}  // namespace
