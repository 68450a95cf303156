/*
 * Checks the event configuration models: the amount a leaderboard position requires at a given
 * hour, how positions are ordered and indexed for one event, how reward models are paired with
 * amounts, and whether these models survive being written and read. Positions are built in memory
 * by the fixture's helpers, and the configs' underlying lists are filled directly, so each
 * accessor is tested on a known input. The configs hold raw pointers into objects owned by the
 * test body or fixture, which therefore have to outlive them. Many checks compare addresses
 * instead of values, to show that a stored object itself is handed back.
 */
#include "Logic/Models/Game/Events/EventModels.h"

#include <gtest/gtest.h>

#include "Logic/Models/Game/Caravan/CaravanModels.h"
#include "Logic/Models/Game/Items/Item.h"
#include "ModelFixture.h"
#include "errors/Error.h"

namespace {

using namespace Logic::Models::Game;
using namespace Logic::Models::Game::Events;
using Logic::Game::BigNumber;
using Logic::Game::ItemAmount;
using Platform::TimeSpan;

// Trophy is owned here while each ItemAmount receives its raw pointer, so amounts and positions
// must not be used after the fixture is gone.
struct EventSchedulerConfigTest : ::testing::Test {
    std::shared_ptr<Items::Item> Trophy = ModelFixture::Named<Items::Item>("trophy");

    std::shared_ptr<ItemAmount> Amount(int v) { return std::make_shared<ItemAmount>(Trophy.get(), std::make_shared<BigNumber>(v)); }

    // Timings at the given hours and targets; the final requirement is the last target.
    std::shared_ptr<EventLeaderboardModel> Position(const std::string& event, std::vector<std::pair<int, int>> timings) {
        auto position = std::make_shared<EventLeaderboardModel>();
        position->EventId = event;
        // back() needs at least one timing; an empty list here is undefined behaviour, which is
        // why the case without timings builds its model by hand.
        position->RequiredItem = Amount(timings.back().second);
        // Timings starts out unset, so the list has to be created before the loop can append to
        // it.
        position->Timings.emplace();
        for (const auto& [hour, target] : timings) {
            auto timing = std::make_shared<LeaderboardTimingModel>();
            timing->Time = hour;
            timing->Target = Amount(target);
            position->Timings->push_back(timing);
        }
        return position;
    }
};

TEST_F(EventSchedulerConfigTest, GetRequiredAmountInterpolatesBetweenTimings) {
    // Between two timings the amount grows linearly: at 12 hours it is 100 + 12/24 * 200 = 200,
    // and at 36 hours 300 + 12/24 * 700 = 650. At 48 the last target applies exactly, and 60 lies
    // past the end, so it stays at 1000.
    const auto position = Position("e", {{0, 100}, {24, 300}, {48, 1000}});
    struct Case {
        double Hours;
        double Expected;
    };
    for (const Case c : {Case{12, 200}, Case{36, 650}, Case{48, 1000}, Case{60, 1000}, Case{0, 100}}) {
        const auto required = position->GetRequiredAmount(TimeSpan::FromHours(c.Hours));
        EXPECT_DOUBLE_EQ(required->Amount->Value().ToDouble(), c.Expected) << c.Hours;
        EXPECT_EQ(required->Item, Trophy.get());
    }
    // This compares pointers: on the first timing the stored target itself is returned, not a
    // newly computed amount.
    EXPECT_EQ(position->GetRequiredAmount(TimeSpan::FromHours(0)), (*position->Timings)[0]->Target);

    // With one timing there is nothing to interpolate, so its target answers both before its hour
    // (3) and after it (30).
    const auto single = Position("e", {{10, 70}});
    EXPECT_EQ(single->GetRequiredAmount(TimeSpan::FromHours(3)), (*single->Timings)[0]->Target);
    EXPECT_EQ(single->GetRequiredAmount(TimeSpan::FromHours(30)), (*single->Timings)[0]->Target);
    // A model whose Timings were never set throws instead of returning null or zero.
    EventLeaderboardModel none;
    EXPECT_THROW(none.GetRequiredAmount(TimeSpan::FromHours(1)), Platform::IndexOutOfRangeError);
}

TEST_F(EventSchedulerConfigTest, LeaderboardOrderAndIndex) {
    const auto low = Position("e", {{0, 10}});
    const auto high = Position("e", {{0, 500}});
    const auto mid = Position("e", {{0, 100}});
    const auto other = Position("x", {{0, 1}});
    EventSchedulerConfig config;
    // The positions are listed out of order and mixed with another event's, so the lookup has to
    // both filter and sort.
    config._leaderboards = std::vector<const EventLeaderboardModel*>{low.get(), high.get(), other.get(), mid.get()};
    // The list runs from the highest requirement to the lowest: 500, 100, 10.
    EXPECT_EQ(config.GetLeaderboardForEvent("e"), (std::vector<const EventLeaderboardModel*>{high.get(), mid.get(), low.get()}));
    // The index counts from the lowest requirement up, opposite to the list above. With 10, 100
    // and 500, a score of 5 reaches none and gives -1, 100 reaches the second exactly and gives 1,
    // and 10000 reaches all three and gives 2.
    EXPECT_EQ(config.GetLeaderboardIndex(5, "e", TimeSpan::FromHours(1)), -1);
    EXPECT_EQ(config.GetLeaderboardIndex(100, "e", TimeSpan::FromHours(1)), 1);
    EXPECT_EQ(config.GetLeaderboardIndex(10000, "e", TimeSpan::FromHours(1)), 2);
    EXPECT_TRUE(config.GetRewardsForEvent("e").empty());
}

TEST_F(EventSchedulerConfigTest, RewardsPairModelsWithAmounts) {
    const auto a = ModelFixture::Named<Items::Item>("a");
    const auto b = ModelFixture::Named<Science::RarityConfig>("b");
    EventRewardsConfig config;
    config._models = std::vector<const Logic::Models::Base::Model*>{a.get(), b.get()};
    // Models and amounts are parallel lists joined by position, so a goes with 5 and b with 7.
    config._amounts = std::vector<std::int32_t>{5, 7};
    const auto& rewards = config.Rewards();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0], std::make_pair(static_cast<const Logic::Models::Base::Model*>(a.get()), 5));
    EXPECT_EQ(rewards[1].second, 7);
    // A second call hands out the same vector object, so a reference taken earlier still refers to
    // the config's list.
    EXPECT_EQ(&config.Rewards(), &rewards);
    // Two models with one amount: the missing second amount raises an error instead of being read
    // as zero or shortening the list.
    EventRewardsConfig shortAmounts;
    shortAmounts._models = config._models;
    shortAmounts._amounts = std::vector<std::int32_t>{5};
    EXPECT_THROW(shortAmounts.Rewards(), Platform::IndexOutOfRangeError);

    EventRewardModel entry;
    // One Reward field serves both kinds, and the accessors tell them apart by the object's type:
    // a RarityConfig is a card reward and gives no item reward.
    entry.Reward = b.get();
    EXPECT_EQ(entry.ItemReward(), nullptr);
    EXPECT_EQ(entry.CardReward(), b.get());
    entry.Reward = a.get();
    // RewardAmount is what the item reward carries as its amount.
    entry.RewardAmount = 3;
    EXPECT_EQ(entry.ItemReward()->Amount->ToInt(), 3);
}

TEST_F(EventSchedulerConfigTest, EventAndCaravanModelsRoundTrip) {
    Fixture::Context context;
    // References are written by name and resolved through Known, so registering this very Trophy
    // lets the read model point at the same object.
    context.Known["trophy"] = Trophy;
    auto position = Position("e", {{0, 100}, {24, 300}});
    position->Name = "first";
    position->Position = "1";
    position->Reward = Trophy.get();
    // The position is written through its base type, so the cast succeeds only if the concrete
    // type was restored as well.
    const auto read = std::dynamic_pointer_cast<EventLeaderboardModel>(
        ModelFixture::RoundTrip(std::static_pointer_cast<BaseEventProgressModel>(position), context));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Reward, Trophy.get());
    EXPECT_EQ(read->Timings->size(), 2u);
    // Halfway between 100 at hour 0 and 300 at hour 24 is 200, which needs both hours and both
    // targets to have come back.
    EXPECT_DOUBLE_EQ(read->GetRequiredAmount(TimeSpan::FromHours(12))->Amount->Value().ToDouble(), 200);
    // The config below refers to this position by its name "first", so it must be known before the
    // config is read.
    context.Known["first"] = read;

    auto config = ModelFixture::Named<EventSchedulerConfig>("events");
    config->StartDay = Platform::DayOfWeek::Friday;
    config->_leaderboards = std::vector<const EventLeaderboardModel*>{read.get()};
    const auto readConfig = ModelFixture::RoundTrip(config, context);
    EXPECT_EQ(readConfig->StartDay, Platform::DayOfWeek::Friday);
    // The read config points at the registered position and does not make a second one.
    EXPECT_EQ((*readConfig->Leaderboards())[0], read.get());

    auto caravan = ModelFixture::Named<Caravan::CaravanSettings>("caravan");
    caravan->AdsTiming = {600.0, 60.0};
    caravan->ShowDuration = TimeSpan::FromMinutes(2);
    const auto readCaravan = ModelFixture::RoundTrip(caravan, context);
    EXPECT_EQ(readCaravan->AdsTiming, caravan->AdsTiming);
    EXPECT_EQ(readCaravan->ShowDuration.Ticks(), caravan->ShowDuration.Ticks());
}

}  // namespace
