// The JSON form of the battle pass: the unit, its missions and reward steps with their halves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GeneratedSerializer/StateJsonFixture.h"
#include "Logic/Game/BattlePass/BattlePassManager.h"
#include "Logic/Game/BattlePass/BpMission.h"
#include "Logic/Game/BattlePass/BpRewardContainer.h"
#include "Logic/Game/BattlePass/PassWorld.h"
#include "errors/Error.h"

namespace {

using namespace StateTests;
using Logic::Game::BattlePass::BpMission;
using Logic::Game::BattlePass::BpMissionType;
using Names = std::vector<std::string>;

// GoogleTest builds the fixture anew for each test, so a change one test makes to the pass does
// not reach the next.
struct BattlePassJsonTest : ::testing::Test {
    LegacyTests::PassWorld Pass;

    // A started season with a main-world and an event-world mission kind and two steps.
    BattlePassJsonTest() {
        // The order of these calls fixes the indexes used below: mission 0 is the chest one,
        // mission 1 the producer one, and the steps follow as 0 and 1.
        Pass.AddMission(BpMissionType::OpenChest, 3);
        Pass.AddMission(BpMissionType::EventPurchaseProducer, 2);
        Pass.AddStep(10);
        Pass.AddStep(20);
        auto& pass = Pass.Started();
        // These two values differ from those of a pass left alone (IsPremium false, State None),
        // so a read that lost them would show up in the tests.
        pass.IsPremium = true;
        (*pass._missions)[0]->State = BpMission::MissionState::Completed;
    }

    // The tree is turned back into text first, so an edited tree takes the same path through the
    // reader as a written one. Key 3 reads a whole GameState, and the context has to stay alive
    // until that read returns.
    std::shared_ptr<Logic::Game::GameState> Read(const Json& tree) {
        auto context = Pass.Context();
        return FromJson<Logic::Game::GameState>(tree.dump(), 3, context.get());
    }
};

TEST_F(BattlePassJsonTest, ThePassItsMissionsAndStepsAreWrittenInTheirOrder) {
    const Json tree = TreeOf(Pass.State)["BattlePass"];
    // Comparing the full list of names checks the order and also that no member is missing or
    // added.
    EXPECT_EQ(NamesOf(tree), Names({"__classType", "_timeOfReset", "Id", "_missions", "_destroyed", "_rewards", "_parent", "IsPremium", "_priority",
                                    "LastOfferShow"}));
    EXPECT_EQ(tree["__classType"], "Logic.Game.BattlePass.BattlePassManager");
    EXPECT_EQ(tree["IsPremium"], true);
    ASSERT_EQ(tree["_missions"].size(), 2u);
    const Json& mission = tree["_missions"][0];
    EXPECT_EQ(NamesOf(mission), Names({"__classType", "_managerRef", "Config", "_timeOfActivation", "_target", "State"}));
    EXPECT_EQ(mission["__classType"], "Logic.Game.BattlePass.BpOpenChestMission");
    EXPECT_EQ(mission["State"], "Completed");
    EXPECT_EQ(tree["_missions"][1]["State"], "None");
    // A mission points back to its pass by id rather than by nesting it, so the reference must
    // equal the Id written on the pass itself.
    EXPECT_EQ(mission["_managerRef"], tree["Id"]);
    EXPECT_EQ(tree["_missions"][1]["__classType"], "Logic.Game.BattlePass.BpEventPurchaseProducerMission");
    ASSERT_EQ(tree["_rewards"].size(), 2u);
    const Json& step = tree["_rewards"][0];
    EXPECT_EQ(NamesOf(step), Names({"_managerRef", "_model", "Tokens", "Free", "Premium"}));
    // The whole half is compared, so a further member would fail. The class is nested in
    // BpRewardContainer, and its tag joins the two names with '+', not with '.'. The step around
    // it has no tag.
    EXPECT_EQ(step["Free"], Json::parse(R"({"__classType":"Logic.Game.BattlePass.BpRewardContainer+BpFreeReward","IsCollected":false})"));
    EXPECT_EQ(step["Premium"]["__classType"], "Logic.Game.BattlePass.BpRewardContainer+BpPremiumReward");

    // A pass never started: no lists, not premium, written as false.
    auto fresh = std::make_shared<Logic::Game::BattlePass::BattlePassManager>();
    // Lists that do not exist are left out instead of being written as empty arrays, while the
    // missing parent is still written, as the id "0" in quotes.
    const Json unstarted = TreeOf(fresh);
    EXPECT_FALSE(unstarted.contains("_missions"));
    EXPECT_FALSE(unstarted.contains("_rewards"));
    EXPECT_EQ(unstarted["IsPremium"], false);
    EXPECT_EQ(unstarted["_parent"], "0");
}

TEST_F(BattlePassJsonTest, AStartedPassReadsBackToTheSameText) {
    const std::string first = JsonOf(Pass.State);
    // Equal text before and after shows that nothing written was lost or changed on the way. The
    // checks after it look at the objects themselves, for an error that reading and writing might
    // share.
    auto read = Read(Json::parse(first));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(JsonOf(read), first);
    const auto& pass = *read->BattlePass;
    EXPECT_TRUE(pass.IsPremium);
    // The pointer is tested before the size, and the assertion ends the test, so the indexing
    // below cannot run on a missing or short list.
    ASSERT_TRUE(pass._missions && pass._missions->size() == 2);
    EXPECT_EQ((*pass._missions)[0]->State, BpMission::MissionState::Completed);
    ASSERT_TRUE(pass._rewards && pass._rewards->size() == 2);
    EXPECT_NE(std::dynamic_pointer_cast<Logic::Game::BattlePass::BpRewardContainer::BpPremiumReward>((*pass._rewards)[1]->Premium), nullptr);
}

TEST_F(BattlePassJsonTest, WrongTagsAndNamesAreRefused) {
    const Json written = TreeOf(Pass.State);
    // A row holds a label, the JSON pointer of the place to change, the value put there and a
    // piece of the expected message. The lambda drops the state that was read, since only the
    // error matters.
    ExpectRefused(written,
                  {
                    {"a half tagged with '.'", "/BattlePass/_rewards/0/Free/__classType", "Logic.Game.BattlePass.BpRewardContainer.BpFreeReward",
                     "Invalid class type: Logic.Game.BattlePass.BpRewardContainer.BpFreeReward"},
                    {"the premium half as the free one", "/BattlePass/_rewards/0/Free/__classType",
                     "Logic.Game.BattlePass.BpRewardContainer+BpPremiumReward", "Invalid class type: Logic.Game.BattlePass.BpRewardContainer+BpPremiumReward"},
                    {"a rank mission among the pass's", "/BattlePass/_missions/0/__classType", "Logic.Game.Rank.CollectMission",
                     "Invalid class type: Logic.Game.Rank.CollectMission"},
                    {"an empty mission", "/BattlePass/_missions/1", Json::object(), "An element of the list _missions is empty"},
                    {"a state of no name", "/BattlePass/_missions/0/State", "Done", "\"Done\" names no member of the enum"},
                    {"a state in lower case", "/BattlePass/_missions/0/State", "active", "names no member of the enum"},
                  },
                  [&](const Json& tree) { Read(tree); });
}

}  // namespace
