// The event schedule, its leaderboard and the event rank-upper as the world containers bind them.

#include "GameLogic/Modules/Installers/EventsInstaller.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameLogic/Modules/Events/EventRankUpper.h"
#include "GameLogic/Modules/Events/EventScheduleModule.h"
#include "GameLogic/Modules/Events/EventsLeaderboardModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/StateFactory.h"
#include "support/RewardDataBuilder.h"
#include "support/TestWorld.h"
#include "time/LocalTimeZone.h"
#include "time/ManualClock.h"

namespace {

using namespace GameLogic::Modules::Events;
using Platform::DateTime;
using Platform::DateTimeKind;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
using TypedEntities::TimeStamp;

// The fixture balance's worlds on Monday 2026-06-01 at 08:00 (UTC, also the local zone), with a
// fair from Sunday 06:00 to Monday 10:00. Its one place needs 10 tokens and pays 7 hard currency;
// rank 1 of the event pays 2 more.
struct EventsInstallerTest : ::testing::Test, CoreTests::TestWorld {
    Platform::ScopedLocalTimeZone zone{clock};

    EventsInstallerTest() {
        Balance::Events::EventScheduleData fair;
        fair.EventType = TypedEntities::EventTypeId("fair");
        fair.StartDay = Platform::DayOfWeek::Sunday;
        fair.StartTime = TimeStamp::Hour() * 6.0;
        fair.Duration = TimeStamp::Hour() * 28.0;
        fair.Events = {TypedEntities::WorldId("fair_world")};
        events->EventsSchedule = std::vector{fair};
        using Balance::Rewards::RewardType;
        events->EventLeaderboardRewards = std::vector{Balance::Events::LeaderboardReward{
            fair.EventType, TypedEntities::LeaderboardSlotId("top"), "1", ItemId("eventtoken"),
            {CoreTests::Reward(RewardType::Resources, "hardcurrency", 7)}}};
        events->EventLeaderboardTimes = std::vector{Balance::Events::LeaderboardTimeData{
            fair.EventType, TypedEntities::LeaderboardSlotId("top"), {{TimeStamp(0), BigDouble(10)}}}};
        events->EventRankRewards = std::vector{Balance::Events::EventRankRewardData{
            fair.EventType, TypedEntities::Level::One(), {CoreTests::Reward(RewardType::Resources, "hardcurrency", 2)}}};
    }
    // The world goes while the local zone is still the clock's.
    ~EventsInstallerTest() override { world.reset(); }
};

TEST_F(EventsInstallerTest, BothWorldsHaveTheScheduleAndLeaderboardAndOnlyTheEventWorldTheRankUpper) {
    for (const bool eventWorld : {false, true}) {
        auto& c = Build(eventWorld);
        auto schedule = c.Resolve<IEventScheduleModule>();
        EXPECT_EQ(schedule.get(), c.Resolve<EventScheduleModule>().get());
        EXPECT_EQ(schedule->IsInEvent(), eventWorld);
        EXPECT_EQ(c.Resolve<IEventLeaderboardsModule>().get(), c.Resolve<EventsLeaderboardModule>().get());
        EXPECT_EQ(c.TryResolve<EventRankUpper>() != nullptr, eventWorld);
        world.reset();
    }
    events->EventsSchedule.reset();  // no schedule: no events in the world
    auto& c = Build(false);
    EXPECT_EQ(c.TryResolve<IEventScheduleModule>(), nullptr);
    EXPECT_EQ(c.TryResolve<IEventLeaderboardsModule>(), nullptr);
}

TEST_F(EventsInstallerTest, TheFramesRunTheEventAndItsRewardsAreCollectedOnce) {
    auto& c = Build(false);
    world->Start();
    auto schedule = c.Resolve<IEventScheduleModule>();
    auto leaderboard = c.Resolve<IEventLeaderboardsModule>();
    auto resources = c.Resolve<GameLogic::Modules::Resource::IResourceModule>();
    resources->AddAmount(ItemId("eventtoken"), BigDouble(12));
    updater.Frame(0.1f);
    EXPECT_EQ(schedule->TimeToEnd().Value(), TimeStamp::Hour() * 2.0);
    EXPECT_EQ(leaderboard->CompletedPlaces().Value(), 1);

    // The player took part; after the end the rewards wait, paid once however often collected.
    GameLogic::StateFactory::CreateEventState(*state, *balance, *clock);
    clock->Advance(Platform::TimeSpan::FromHours(3));
    updater.Frame(0.1f);
    ASSERT_TRUE(schedule->CanCollect().Value());
    const BigDouble hard = resources->GetFlatAmount(ItemId("hardcurrency"));
    leaderboard->CollectRewards();
    leaderboard->CollectRewards();
    EXPECT_EQ(resources->GetFlatAmount(ItemId("hardcurrency")), hard + BigDouble(9));
    EXPECT_EQ(resources->GetFlatAmount(ItemId("eventtoken")), BigDouble(0));
    EXPECT_EQ(state->EventWorld, nullptr);
    EXPECT_EQ(state->Common->EventsState->Events.at(TypedEntities::EventTypeId("fair"))->EventIndex, 1);
    EXPECT_EQ(schedule->Event().Value().StartDate, DateTime(2026, 6, 7, 6, 0, 0, DateTimeKind::Local));
}

}  // namespace
