// The JSON form of the battle-pass config models: the season config, its missions and reward steps.

#include <gtest/gtest.h>

#include <string>

#include "ConfigJsonFixture.h"
#include "Logic/Game/BattlePass/BattlePassConfig.h"
#include "Logic/Game/BattlePass/BpMissionModel.h"
#include "Logic/Game/BattlePass/BpRewardModel.h"
#include "errors/Error.h"
#include "support/CodecFixture.h"
#include "support/ConfigPackage.h"

namespace {

using namespace ConfigJsonFixture;
using namespace LegacyTests;
using namespace Logic::Game::BattlePass;
using Protobuf::ObjectPtr;

// ExpectJsonBothWays looks the type key up from the model's class, so the table needs only the
// model and its text. Zero numbers, zero durations and empty text ids are written, while an unset
// Name is left out: compare the first mission row with the one named "m".
TEST(BattlePassConfigJsonTest, NewModelsWriteTheirAlwaysWrittenMembersAndMissionTypesByName) {
    const struct {
        ObjectPtr Model;
        const char* Json;
    } cases[] = {
        {Make<BattlePassConfig>(), R"({"UnlockAtRank":0,"Duration":"00:00:00","MissionCooldown":"00:00:00"})"},
        {Make<BpMissionModel>(), R"({"Type":"None","TitleId":{},"DescriptionId":{},"Target":0,"Tokens":0})"},
        {Make<BpMissionModel>([](auto& m) {
             m.Name = "m";
             m.Type = BpMissionType::EventRankUp;
             m.Target = 3;
         }),
         R"({"Name":"m","Type":"EventRankUp","TitleId":{},"DescriptionId":{},"Target":3,"Tokens":0})"},
        {Make<BpMissionModel>([](auto& m) { m.Type = BpMissionType::CollectRankMission; }),
         R"({"Type":"CollectRankMission","TitleId":{},"DescriptionId":{},"Target":0,"Tokens":0})"},
        {Make<BpRewardModel>(), R"({"FreeAmount":0,"PremiumAmount":0,"Tokens":0})"},
    };
    // These models refer to no other model by name, so they can be read back without a context to
    // resolve names in.
    for (const auto& c : cases) ExpectJsonBothWays(c.Model, c.Json);

    // A name of no member, a wrong case, a bare number or another model's tag do not read.
    EXPECT_THROW(ObjectFromJson(R"({"Type":9})", 66), Platform::FormatError);
    EXPECT_THROW(ObjectFromJson(R"({"Type":"Nothing"})", 66), Platform::FormatError);
    EXPECT_THROW(ObjectFromJson(R"({"Type":"rankUp"})", 66), Platform::FormatError);
    // FormatErrorOf returns "no FormatError" when nothing is thrown, so a read that succeeded
    // would fail here too, as the expected message is then not found. The tag names an existing
    // model, but key 66 asks for a mission and a reward is not one.
    EXPECT_NE(FormatErrorOf([] { ObjectFromJson(R"({"__classType":"Logic.Game.BattlePass.BpRewardModel"})", 66); })
                  .find("Invalid class type: Logic.Game.BattlePass.BpRewardModel"),
              std::string::npos);
}

// A season's models by name, an empty mission slot as null, and back.
TEST(BattlePassConfigJsonTest, ModelReferencesReadAndWriteByName) {
    auto gold = Make<Logic::Models::Game::Items::Item>([](auto& m) { m.Name = "gold"; });
    auto mission = Make<BpMissionModel>([](auto& m) {
        m.Name = "bpMission";
        m.Type = BpMissionType::EventCollectScience;
        m.Target = 40;
        m.Tokens = 5;
    });
    auto reward = Make<BpRewardModel>([](auto& m) {
        m.Name = "bpReward";
        m.FreeAmount = 100;
        m.Tokens = 10;
    });
    // The references are plain pointers that own nothing, so gold and mission must outlive any use
    // of reward. Taking the mission as the premium model makes the two references point at objects
    // of different classes.
    reward->FreeModel = gold.get();
    reward->PremiumModel = mission.get();
    Fixture::Context context;
    for (const ObjectPtr& model : {ObjectPtr(gold), ObjectPtr(mission), ObjectPtr(reward)}) {
        // The cast reaches the Name of the common base, which is dereferenced unchecked, so a
        // model put in this list must have one. That name is the text the JSON uses: "gold" under
        // TokenItem has to find this object.
        context.Known[*std::static_pointer_cast<Logic::Models::Base::Model>(model)->Name] = model;
    }
    const std::string seasonJson =
        R"({"Name":"season","UnlockAtRank":3,"TokenItem":"gold","Duration":"7.00:00:00","MissionCooldown":"04:00:00",)"
        R"("_missionModels":["bpMission",null],"_rewardModels":["bpReward"]})";
    const auto season = std::dynamic_pointer_cast<BattlePassConfig>(ObjectFromJson(seasonJson, 64, nullptr, &context));
    ASSERT_TRUE(season);
    EXPECT_EQ(season->TokenItem, gold.get());
    // The part before the dot counts days, so "7.00:00:00" is seven days, and "04:00:00" without
    // that part is four hours.
    EXPECT_EQ(season->Duration, Platform::TimeSpan::FromDays(7));
    EXPECT_EQ(season->MissionCooldown, Platform::TimeSpan::FromHours(4));
    // Pointers are compared, so an equal copy of the mission would not pass. The null keeps its
    // place and the list stays two long.
    EXPECT_EQ(season->MissionModels(), (std::vector<const BpMissionModel*>{mission.get(), nullptr}));
    EXPECT_EQ(season->RewardModels(), (std::vector<const BpRewardModel*>{reward.get()}));
    EXPECT_EQ(JsonOf(ObjectPtr(season)), seasonJson);

    const std::string rewardJson = R"({"Name":"bpReward","FreeModel":"gold","FreeAmount":100,"PremiumModel":"bpMission","PremiumAmount":0,"Tokens":10})";
    EXPECT_EQ(JsonOf(ObjectPtr(reward)), rewardJson);
    const auto read = std::dynamic_pointer_cast<BpRewardModel>(ObjectFromJson(rewardJson, 89, nullptr, &context));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->FreeModel, gold.get());
    EXPECT_EQ(read->PremiumModel, mission.get());
    EXPECT_EQ(JsonOf(ObjectPtr(mission)), R"({"Name":"bpMission","Type":"EventCollectScience","TitleId":{},"DescriptionId":{},"Target":40,"Tokens":5})");
}

}  // namespace
