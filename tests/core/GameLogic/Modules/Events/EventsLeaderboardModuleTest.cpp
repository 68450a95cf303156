/*
 * An event leaderboard is ranked without other players: each place asks for an amount of tokens
 * that can depend on the time since the event began. The module under test takes the current event
 * and its countdown from a fake schedule, the tokens from a real resource module and the event
 * rank from the player state. Update refreshes the places and the progress from them. Collecting
 * pays through a recording applier, clears the tokens and reports the event type to the schedule
 * as finished.
 */
#include "GameLogic/Modules/Events/EventsLeaderboardModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/Modules/Resource/ResourceModule.h"
#include "errors/Error.h"
#include "support/FakeEventScheduleModule.h"
#include "support/RecordingRewardApplier.h"
#include "support/RewardDataBuilder.h"

namespace {

using Balance::Events::EventsConfig;
using Balance::Events::LeaderboardReward;
using Balance::Events::LeaderboardTimeData;
using Balance::Rewards::RewardType;
using GameLogic::Modules::Events::EventsLeaderboardModule;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::EventTypeId;
using TypedEntities::ItemId;
using TypedEntities::LeaderboardSlotId;
using TypedEntities::Level;
using TypedEntities::TimeStamp;

LeaderboardReward Place(const char* type, const char* slot, const char* payId) {
    return LeaderboardReward{EventTypeId(type), LeaderboardSlotId(slot), slot, ItemId("ribbons"),
                             {CoreTests::Reward(RewardType::Resources, payId, 1)}};
}

// Each pair is a time in seconds from the event's start and the tokens needed then.
LeaderboardTimeData Pace(const char* type, const char* slot, std::vector<std::pair<double, double>> points) {
    LeaderboardTimeData table{EventTypeId(type), LeaderboardSlotId(slot), {}};
    for (const auto& [time, amount] : points) table.Leaderboard.push_back({TimeStamp(time), BigDouble(amount)});
    return table;
}

// The fair lasts 7200 s. Its places, best first as configured: gold needs 2000 tokens, silver 500,
// bronze 100 at every time; "pace" follows the points (0 s, 0), (3600 s, 1000), (7200 s, 1500).
// Ranks 1 to 4 pay "rank1" to "rank4".
struct EventsLeaderboardModuleTest : ::testing::Test {
    // Tests may edit this configuration, but an edit counts only for a module made afterwards,
    // since Make copies it.
    EventsConfig config;
    std::shared_ptr<PlayerState::State> state = std::make_shared<PlayerState::State>();
    std::shared_ptr<PlayerState::Resource::CommonResourceStorage> common =
        std::make_shared<PlayerState::Resource::CommonResourceStorage>();
    std::shared_ptr<GameLogic::Modules::Resource::ResourceModule> resources;
    std::shared_ptr<CoreTests::FakeEventScheduleModule> schedule = std::make_shared<CoreTests::FakeEventScheduleModule>();
    std::shared_ptr<CoreTests::RecordingRewardApplier> rewards = std::make_shared<CoreTests::RecordingRewardApplier>();

    EventsLeaderboardModuleTest() {
        (*common)[ItemId("ribbons")] = BigDouble(0);
        // The resource module shares the common storage filled above, where ribbons start at zero.
        resources = std::make_shared<GameLogic::Modules::Resource::ResourceModule>(
            common, std::make_shared<PlayerState::Resource::ResourceStorage>(), nullptr);
        Balance::Events::EventScheduleData fair;
        fair.EventType = EventTypeId("fair");
        fair.Duration = TimeStamp(7200);
        fair.Events = {TypedEntities::WorldId("fair_world")};
        Balance::Events::EventScheduleData race = fair;
        race.EventType = EventTypeId("race");
        config.EventsSchedule = std::vector{fair, race};
        // The place of race sits among those of fair on purpose: the module has to filter by event
        // type and keep the order of the rest.
        config.EventLeaderboardRewards = std::vector{Place("fair", "gold", "g"), Place("fair", "silver", "s"),
                                                     Place("race", "finish", "f"), Place("fair", "bronze", "b")};
        // These tables are in another order than the places, so they have to be matched by type
        // and slot, not by position. The "pace" slot has a table but no place, so it doesn't count
        // as one unless a test adds it.
        config.EventLeaderboardTimes =
            std::vector{Pace("fair", "bronze", {{0, 100}}), Pace("fair", "silver", {{0, 500}}),
                        Pace("fair", "gold", {{0, 2000}}), Pace("race", "finish", {{0, 1}}),
                        Pace("fair", "pace", {{0, 0}, {3600, 1000}, {7200, 1500}})};
        std::vector<Balance::Events::EventRankRewardData> ranks;
        for (int rank = 1; rank <= 4; ++rank) {
            ranks.push_back({EventTypeId("fair"), Level(rank),
                             {CoreTests::Reward(RewardType::Resources, "rank" + std::to_string(rank), 1)}});
        }
        config.EventRankRewards = ranks;
        // The current event must be set before Make, because the module picks its places and rank
        // rewards by this type. The start and end dates stay at their defaults; the duration is
        // what the elapsed time is worked out from.
        schedule->event.Set(PlayerState::EventInfo{TypedEntities::WorldId("fair_world"), EventTypeId("fair"), {}, {},
                                                   TimeStamp(7200)});
    }

    std::unique_ptr<EventsLeaderboardModule> Make() {
        Balance::MiscData misc;
        misc.EventToken = ItemId("ribbons");
        return std::make_unique<EventsLeaderboardModule>(state, std::make_shared<const EventsConfig>(config),
                                                         std::make_shared<const Balance::MiscData>(misc), schedule,
                                                         resources, rewards);
    }
    void SetTokens(double amount) { resources->SetAmount(ItemId("ribbons"), BigDouble(amount)); }

    // Lists the paid reward ids in the order they were applied, and checks on the way that each
    // was applied with registration on.
    std::vector<std::string> Paid() const {
        std::vector<std::string> paid;
        for (const auto& applied : rewards->applied) {
            EXPECT_TRUE(applied.Register);
            paid.push_back(applied.Reward.RewardId);
        }
        return paid;
    }
};

TEST_F(EventsLeaderboardModuleTest, ThePaceIsInterpolatedFlooredAndExtendedPastItsLastPoint) {
    (*config.EventLeaderboardTimes)[4].Leaderboard[1].Amount = BigDouble(999);  // (3600 s, 999): floors show
    auto module = Make();
    struct Case {
        double Time;
        double Required;
    };
    // Halfway to 3600 s the line gives 499.5, floored to 499; at 5400 s it is 999 + 501 / 2 =
    // 1249.5, floored to 1249. Past the end the last slope goes on: 10800 s is another 3600 s, so
    // 1500 + 501 = 2001. A time before the first point gives that point's amount, 0.
    for (const Case c : {Case{0, 0}, Case{1800, 499}, Case{3600, 999}, Case{5400, 1249}, Case{7200, 1500},
                         Case{10800, 2001}, Case{-5, 0}}) {
        EXPECT_EQ(module->GetRequiredItems(LeaderboardSlotId("pace"), TimeStamp(c.Time)), BigDouble(c.Required))
            << c.Time;
    }
    (*config.EventLeaderboardTimes)[4].Leaderboard[1].Amount = BigDouble(1000);
    // The earlier module holds a copy of the old table, so a new one is needed to see the 1000.
    // The last slope is now 500 per 3600 s, which gives 2000 at 10800 s.
    module = Make();
    for (const Case c : {Case{1800, 500}, Case{5400, 1250}, Case{10800, 2000}, Case{0, 0}})
        EXPECT_EQ(module->GetRequiredItems(LeaderboardSlotId("pace"), TimeStamp(c.Time)), BigDouble(c.Required));
    // One point: a constant requirement, before and after it; a slot of another type is unknown.
    for (double time : {0.0, 1.0, 1e6}) EXPECT_EQ(module->GetRequiredItems(LeaderboardSlotId("silver"), TimeStamp(time)), BigDouble(500));
    // The slot "finish" is configured, but for race, while fair is current.
    EXPECT_THROW(module->GetRequiredItems(LeaderboardSlotId("finish"), TimeStamp(0)), Platform::KeyNotFoundError);
}

TEST_F(EventsLeaderboardModuleTest, PlacesAndProgressFollowTheTokensHeld) {
    auto module = Make();
    // Three of the four configured places belong to fair. They come out in reverse of the
    // configured order, so index 0 is the easiest place and completed places can be counted
    // upwards.
    ASSERT_EQ(module->LeaderboardRewards().Count(), 3u);
    EXPECT_EQ(module->LeaderboardRewards().At(0).SlotId, LeaderboardSlotId("bronze"));  // lowest place first
    EXPECT_EQ(module->LeaderboardRewards().At(2).SlotId, LeaderboardSlotId("gold"));
    struct Case {
        double Tokens;
        int Completed;
        const char* Slot;
        double ToNext;
        float Progress;
    };
    // With 700 tokens bronze and silver are reached, and progress is measured from zero to gold:
    // 700 / 2000 = 0.35. With 50 none is reached, yet the slot shown is still bronze. With 2500
    // all are reached; the next amount stays at gold's 2000 and progress passes one, 1.25. Exactly
    // 100 counts as reaching bronze.
    for (const Case c : {Case{700, 2, "silver", 2000, 0.35f}, Case{50, 0, "bronze", 100, 0.5f},
                         Case{2500, 3, "gold", 2000, 1.25f}, Case{100, 1, "bronze", 500, 0.2f}}) {
        SetTokens(c.Tokens);
        // The expected values are read after an Update, which works them out from the tokens just
        // set.
        module->Update();
        EXPECT_EQ(module->CompletedPlaces().Value(), c.Completed) << c.Tokens;
        EXPECT_EQ(module->LeaderboardSlot().Value(), LeaderboardSlotId(c.Slot)) << c.Tokens;
        EXPECT_EQ(module->TokensToNext().Value(), BigDouble(c.ToNext)) << c.Tokens;
        EXPECT_EQ(module->TokensCurrent().Value(), BigDouble(c.Tokens)) << c.Tokens;
        EXPECT_FLOAT_EQ(module->TokensProgress().Value(), c.Progress) << c.Tokens;
    }
}

TEST_F(EventsLeaderboardModuleTest, TheElapsedTimeIsTheDurationLessTheCountdownAndTheWholeEventOtherwise) {
    // Only the paced place: what it needs is TokensToNext while no token is held.
    config.EventLeaderboardRewards = std::vector{Place("fair", "pace", "p")};
    auto module = Make();
    // Elapsed time is 7200 - 5400 = 1800 s, halfway to the point at 3600 s, so 500 tokens are
    // needed.
    schedule->timeToEnd.Set(TimeStamp(5400));  // 1800 s into the event
    module->Update();
    EXPECT_EQ(module->TokensToNext().Value(), BigDouble(500));
    EXPECT_EQ(module->CompletedPlaces().Value(), 0);
    // Without a countdown the full 7200 s are used, which gives the final requirement of 1500.
    schedule->timeToEnd.Set(std::nullopt);  // before the start or after the end
    module->Update();
    EXPECT_EQ(module->TokensToNext().Value(), BigDouble(1500));

    // At the start every place needs nothing: all reached, progress full rather than 0 / 0.
    schedule->timeToEnd.Set(TimeStamp(7200));
    // Elapsed time is 7200 - 7200 = 0 s, where the table asks for nothing, so holding no tokens
    // already reaches the place.
    module->Update();
    EXPECT_EQ(module->CompletedPlaces().Value(), 1);
    EXPECT_EQ(module->TokensToNext().Value(), BigDouble(0));
    EXPECT_FLOAT_EQ(module->TokensProgress().Value(), 1.0f);
}

TEST_F(EventsLeaderboardModuleTest, CollectingPaysEveryPlaceAndRankReachedOnceClearsTheTokensAndClosesTheEvent) {
    auto module = Make();
    state->EventWorld = std::make_shared<PlayerState::WorldState>();
    state->EventWorld->Rank = Level(3);
    // The event rank is taken from the event world, which was put in place after the module was
    // made, so an Update has to come first.
    module->Update();
    EXPECT_EQ(module->EventRank().Value(), Level(3));
    ASSERT_EQ(module->RankRewards().Count(), 4u);
    // No Update follows this change, so the collection must see the 700 tokens without one.
    SetTokens(700);

    module->CollectRewards();  // the event still runs: refused
    EXPECT_TRUE(rewards->applied.empty());
    EXPECT_EQ(resources->GetFlatAmount(ItemId("ribbons")), BigDouble(700));
    EXPECT_TRUE(schedule->finished.empty());

    schedule->canCollect.Set(true);
    // The first call pays and the second must add nothing: rewards and the finished event are each
    // recorded once.
    module->CollectRewards();
    module->CollectRewards();
    // 700 tokens reach bronze and silver but not gold, and rank 3 covers ranks 1 to 3 but not 4.
    // Places are paid before ranks, both from the lowest up.
    EXPECT_EQ(Paid(), (std::vector<std::string>{"b", "s", "rank1", "rank2", "rank3"}));
    EXPECT_EQ(resources->GetFlatAmount(ItemId("ribbons")), BigDouble(0));
    EXPECT_EQ(schedule->finished, (std::vector<std::string>{"fair"}));
}

TEST_F(EventsLeaderboardModuleTest, FollowsTheCurrentEventTypeAndRefusesOneItCannotRank) {
    auto module = Make();
    // The same module has to switch to race's places and rank rewards as soon as the event
    // changes, with no Update in between.
    schedule->event.Set(PlayerState::EventInfo{TypedEntities::WorldId("fair_world"), EventTypeId("race"), {}, {},
                                               TimeStamp(7200)});
    ASSERT_EQ(module->LeaderboardRewards().Count(), 1u);
    EXPECT_EQ(module->LeaderboardRewards().At(0).SlotId, LeaderboardSlotId("finish"));
    // Rank rewards are configured for fair alone, and having none for race is accepted.
    EXPECT_EQ(module->RankRewards().Count(), 0u);
    EXPECT_EQ(module->EventRank().Value(), Level::One());  // no event world

    // Applies one change, expects construction to fail and then restores the configuration, so the
    // cases don't add up. Race is still the current event here, so each change has to break race's
    // own setup.
    auto refused = [this](auto change) {
        EventsConfig kept = config;
        change(config);
        EXPECT_THROW(Make(), Platform::InvalidOperationError);
        config = kept;
    };
    // Index 2 is "finish", the only place of race; without it there is nothing to rank.
    refused([](EventsConfig& c) { (*c.EventLeaderboardRewards).erase(c.EventLeaderboardRewards->begin() + 2); });
    // Index 3 is the table for "finish"; with no points left no requirement can be read from it.
    refused([](EventsConfig& c) { (*c.EventLeaderboardTimes)[3].Leaderboard.clear(); });
    // Renaming the table's slot leaves the place "finish" without a table of its own.
    refused([](EventsConfig& c) { (*c.EventLeaderboardTimes)[3].SlotId = LeaderboardSlotId("start"); });
    // Race is the last schedule entry, so this removes the current event's type from the schedule.
    refused([](EventsConfig& c) { c.EventsSchedule->pop_back(); });
}

}  // namespace
