/*
 * Sends battle pass configs, missions and reward steps through the serializer and checks what
 * comes back. References to other models travel as names, so the context must know each name
 * before a read can restore the pointer. The second test delivers a name after the read and shows
 * that a list waiting for it is unset until then.
 */
#include "Logic/Game/BattlePass/BattlePassConfig.h"

#include <gtest/gtest.h>

#include "Logic/Models/Game/ChestReward.h"
#include "Logic/Models/Game/Items/Item.h"
#include "ModelFixture.h"

namespace {

using namespace Logic::Game::BattlePass;
using Logic::Models::Game::ChestReward;
using Logic::Models::Game::Items::Item;

TEST(BattlePassConfigTest, ConfigMissionAndRewardModelsRoundTrip) {
    Fixture::Context context;
    const auto token = ModelFixture::Named<Item>("token");
    const auto chest = ModelFixture::Named<ChestReward>("chest");
    auto mission = ModelFixture::Named<BpMissionModel>("m1");
    mission->Type = BpMissionType::EventRankUp;
    mission->TitleId.Key = "bp.m1";
    mission->Target = 3;
    mission->Tokens = 25;
    auto step = ModelFixture::Named<BpRewardModel>("r1");
    step->FreeModel = token.get();
    step->FreeAmount = 2;
    step->PremiumModel = chest.get();
    step->Tokens = 10;
    // Registers the models under the same names they carry. The round trips below compare raw
    // pointers, so a reference has to resolve to these very objects and not to copies.
    for (const auto& [name, model] : std::initializer_list<std::pair<std::string, Protobuf::ObjectPtr>>{
             {"token", token}, {"chest", chest}, {"m1", mission}, {"r1", step}}) {
        context.Known[name] = model;
    }

    const auto readMission = ModelFixture::RoundTrip(mission, context);
    EXPECT_EQ(readMission->Type, BpMissionType::EventRankUp);
    EXPECT_EQ(readMission->TitleId.Key, "bp.m1");
    // The mission's description was never given a key, and it must come back unset, not as an
    // empty text.
    EXPECT_FALSE(readMission->DescriptionId.Key);
    EXPECT_EQ(readMission->Target, 3);
    EXPECT_EQ(readMission->Tokens, 25);

    const auto readStep = ModelFixture::RoundTrip(step, context);
    EXPECT_EQ(readStep->FreeModel, token.get());
    EXPECT_EQ(readStep->FreeAmount, 2);
    EXPECT_EQ(readStep->PremiumModel, chest.get()) << "a reward names a config model of any type";
    // PremiumAmount was not set, so this checks that it reads back as zero next to a premium model
    // that is present.
    EXPECT_EQ(readStep->PremiumAmount, 0);
    EXPECT_EQ(readStep->Tokens, 10);

    auto config = ModelFixture::Named<BattlePassConfig>("bp");
    config->UnlockAtRank = 5;
    config->TokenItem = token.get();
    config->Duration = Platform::TimeSpan::FromDays(7);
    // The same mission stands on both sides of the null, so the check also shows that duplicates
    // survive.
    config->_missionModels = std::vector<const BpMissionModel*>{mission.get(), nullptr, mission.get()};
    config->_rewardModels = std::vector<const BpRewardModel*>{step.get()};
    const auto read = ModelFixture::RoundTrip(config, context);
    EXPECT_EQ(read->Name, "bp");
    EXPECT_EQ(read->UnlockAtRank, 5);
    EXPECT_EQ(read->TokenItem, token.get());
    EXPECT_EQ(read->Duration, Platform::TimeSpan::FromDays(7));
    EXPECT_EQ(read->MissionCooldown, Platform::TimeSpan());
    // A null entry has no form on the wire: the list reads back without it.
    EXPECT_EQ(read->MissionModels(), (std::vector<const BpMissionModel*>{mission.get(), mission.get()}));
    EXPECT_EQ(read->RewardModels(), (std::vector<const BpRewardModel*>{step.get()}));
}

// Nothing is registered in the context, so "m1" is unknown during the read. The list must then be
// unset as a whole, not filled with nulls or cut short.
TEST(BattlePassConfigTest, AnUnansweredNameLeavesTheWholeListUnset) {
    Fixture::Context context;
    const auto mission = ModelFixture::Named<BpMissionModel>("m1");
    auto config = ModelFixture::Named<BattlePassConfig>("bp");
    config->_missionModels = std::vector<const BpMissionModel*>{mission.get(), mission.get()};
    const auto bytes = Protobuf::ProtoSerializer::Instance().Serialize(Protobuf::ObjectPtr(config));
    const auto read = Protobuf::ProtoSerializer::Instance().Deserialize<BattlePassConfig>(bytes, nullptr, &context);
    EXPECT_FALSE(read->MissionModels());
    // The name occurs twice in the list, and delivering it once fills both places. The optional is
    // asserted before its size is used.
    context.Deliver("m1", mission);
    ASSERT_TRUE(read->MissionModels());
    EXPECT_EQ(read->MissionModels()->size(), 2u);
}

}  // namespace
