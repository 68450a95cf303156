// The JSON form of the event configs: the schedule, the reward lists, the progress rewards (a base
// that is not abstract) and the leaderboard timings.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "errors/Error.h"
#include "ConfigJsonFixture.h"
#include "support/ConfigPackage.h"

namespace {

using namespace ConfigJsonFixture;
using namespace LegacyTests;
using namespace Logic::Models::Game::Events;
using Protobuf::ObjectPtr;

// A day of the week is written by name, and a new schedule starts on Sunday for both days. The two
// models derived from BaseEventProgressModel carry a class tag, while the base itself is written
// without one.
TEST(EventConfigJsonTest, NewModelsWriteTheirAlwaysWrittenMembersAndReadBackAsThemselves) {
    const struct {
        ObjectPtr Model;
        const char* Json;
    } cases[] = {
        {Make<EventSchedulerConfig>(), R"({"RankToUnlock":0,"StartDay":"Sunday","StartHour":0,"FinishDay":"Sunday","FinishHour":0})"},
        {Make<EventSchedulerConfig>([](auto& m) {
             m.StartDay = Platform::DayOfWeek::Friday;
             m.FinishDay = Platform::DayOfWeek::Saturday;
         }),
         R"({"RankToUnlock":0,"StartDay":"Friday","StartHour":0,"FinishDay":"Saturday","FinishHour":0})"},
        {Make<EventRewardsConfig>([](auto& m) { m._amounts = std::vector<std::int32_t>{0, 5}; }), R"({"_amounts":[0,5]})"},
        {Make<BaseEventProgressModel>(), R"({"TitleId":{},"RewardAmount":0})"},
        {Make<EventRewardModel>([](auto& m) { m.Name = "r"; }),
         R"({"__classType":"Logic.Models.Game.Events.EventRewardModel","Level":0,"Name":"r","Rank":0,"TitleId":{},"RewardAmount":0})"},
        {Make<EventLeaderboardModel>([](auto& m) {
             // One timing left at its defaults is enough to show that the nested model is written
             // as {"Time":0}, with no tag of its own.
             m.Timings = std::vector<std::shared_ptr<LeaderboardTimingModel>>{std::make_shared<LeaderboardTimingModel>()};
         }),
         R"({"__classType":"Logic.Models.Game.Events.EventLeaderboardModel","Timings":[{"Time":0}],"TitleId":{},"RewardAmount":0})"},
        {Make<LeaderboardTimingModel>(), R"({"Time":0})"},
    };
    for (const auto& c : cases) ExpectJsonBothWays(c.Model, c.Json);

    // Key 400 stands for the base, as the last read of the next test shows, and it is the tag that
    // turns the result into a leaderboard model. The cast gives null if the tag was ignored.
    const auto leaderboard = std::dynamic_pointer_cast<EventLeaderboardModel>(
        ObjectFromJson(R"({"__classType":"Logic.Models.Game.Events.EventLeaderboardModel","Position":"1","Timings":[]})", 400));
    ASSERT_TRUE(leaderboard);
    EXPECT_EQ(leaderboard->Position, "1");
    EXPECT_EQ(leaderboard->Timings, std::vector<std::shared_ptr<LeaderboardTimingModel>>{});
    // An unknown day is an error and does not fall back to the default Sunday.
    EXPECT_THROW(ObjectFromJson(R"({"StartDay":"Funday"})", 60), Platform::FormatError);
}

TEST(EventConfigJsonTest, RewardModelsAndAmountsStayParallel) {
    LoadedConfig config;
    // These are the loaded config's own models. The expected pairs hold their addresses, so the
    // reads below must find the same objects and not make new ones.
    const auto* chest = config.Model<Logic::Models::Game::ChestReward>("chest");
    const auto* gold = config.Model<Logic::Models::Game::Items::Item>("gold");
    const auto pair = std::dynamic_pointer_cast<EventRewardsConfig>(config.Read(R"({"_models":["chest","gold"],"_amounts":[10,20]})", 61));
    ASSERT_TRUE(pair);
    using Rewards = std::vector<std::pair<const Logic::Models::Base::Model*, std::int32_t>>;
    // The two lists are joined by position: index 0 gives chest with 10, index 1 gives gold with
    // 20.
    EXPECT_EQ(pair->Rewards(), (Rewards{{chest, 10}, {gold, 20}}));

    // A name without a model keeps its slot, so the amounts after it keep their models.
    const auto gap = std::dynamic_pointer_cast<EventRewardsConfig>(
        config.Read(R"({"_models":["chest",null,"nowhere","gold"],"_amounts":[1,2,3,4]})", 61));
    // If the two empty slots were dropped, gold would move to index 1 and be paired with 2 instead
    // of 4.
    EXPECT_EQ(gap->Rewards(), (Rewards{{chest, 1}, {nullptr, 2}, {nullptr, 3}, {gold, 4}}));
    // The unknown name "nowhere" is not remembered: its slot holds a null pointer and is written
    // as null, just like the one that was null in the text.
    EXPECT_EQ(JsonOf(ObjectPtr(gap)), R"({"_models":["chest",null,null,"gold"],"_amounts":[1,2,3,4]})");

    const auto schedule = std::dynamic_pointer_cast<EventSchedulerConfig>(
        config.Read(R"({"_events":["main"],"_rewards":["eventReward1"],"_leaderboards":["leaderboard1"],"StartDay":"Friday"})", 60));
    // The three lists refer to different model classes, and each name has to resolve to a model of
    // the class its list holds.
    EXPECT_EQ(schedule->Events(), (std::vector<const Logic::Models::Game::WorldModel*>{config.Model<Logic::Models::Game::WorldModel>("main")}));
    EXPECT_EQ(schedule->Rewards(), (std::vector<const EventRewardModel*>{config.Model<EventRewardModel>("eventReward1")}));
    EXPECT_EQ(schedule->Leaderboards(), (std::vector<const EventLeaderboardModel*>{config.Model<EventLeaderboardModel>("leaderboard1")}));
    EXPECT_EQ(schedule->StartDay, Platform::DayOfWeek::Friday);

    // Without a tag, key 400 makes a plain BaseEventProgressModel, which is possible because that
    // base is not abstract.
    const auto progress = std::dynamic_pointer_cast<BaseEventProgressModel>(config.Read(R"({"Reward":"chest","RewardAmount":3})", 400));
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->Reward, chest);
    EXPECT_EQ(progress->RewardAmount, 3);
}

}  // namespace
