// The JSON form of the rank managers and their missions: property orders, the kinds' dispatch,
// missions appended to a list already held, and the mission state by name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GeneratedSerializer/StateJsonFixture.h"
#include "Logic/Game/Rank/RankManager.h"
#include "Logic/Game/Rank/RankMission.h"
#include "Logic/Game/WorldState.h"
#include "errors/Error.h"

namespace {

using namespace StateTests;
using Logic::Game::Rank::EventRankManager;
using Logic::Game::Rank::MainRankManager;
using Logic::Game::Rank::RankManager;
using Logic::Game::Rank::RankMission;
using Logic::Models::Game::Ranks::MissionType;
using Names = std::vector<std::string>;

struct RankManagerJsonTest : ::testing::Test {
    LegacyTests::LegacyWorld World;
    std::shared_ptr<Logic::Game::GameState> State;

    // A loaded new game whose rank holds two active collect missions.
    RankManagerJsonTest() {
        for (int i = 0; i < 2; ++i) World.AddMission(0, MissionType::Collect, &World.Gold, 1000);
        State = World.Setup();
        State->StateLoaded();
    }
};

TEST_F(RankManagerJsonTest, ManagersAndMissionsAreWrittenInTheirOrder) {
    auto& rank = *State->MainState->RankManager;
    rank._parent = Logic::Game::UnitRef<Logic::Game::IGameStateUnit>(State->MainState->Id(), std::dynamic_pointer_cast<Logic::Game::GameState>(State));
    const Json tree = TreeOf(State)["MainState"]["RankManager"];
    EXPECT_EQ(NamesOf(tree), Names({"__classType", "_missions", "_config", "Id", "_isVisible", "_destroyed", "_isUnlocked", "_parent", "StoreItem",
                                    "_priority"}));
    EXPECT_EQ(tree["__classType"], "Logic.Game.Rank.MainRankManager");
    EXPECT_EQ(tree["_parent"], std::to_string(State->MainState->Id()));
    EXPECT_EQ(tree["StoreItem"]["Amount"]["_mantissa"], 1.0);
    ASSERT_EQ(tree["_missions"].size(), 2u);
    const Json& mission = tree["_missions"][0];
    EXPECT_EQ(NamesOf(mission), Names({"__classType", "_collected", "_rankRef", "Config", "_state"}));
    EXPECT_EQ(mission["__classType"], "Logic.Game.Rank.CollectMission");
    EXPECT_EQ(mission["_state"], "Active");
    EXPECT_EQ(mission["_rankRef"], tree["Id"]);

    // An event world's manager differs only in its tag; no missions list, no "_missions".
    auto event = std::make_shared<EventRankManager>();
    const Json alone = TreeOf(event);
    EXPECT_EQ(alone["__classType"], "Logic.Game.Rank.EventRankManager");
    EXPECT_FALSE(alone.contains("_missions"));
    EXPECT_FALSE(alone.contains("_config"));
    event->_missions.emplace();
    EXPECT_EQ(TreeOf(event)["_missions"], Json::array());
}

// As the world's "RankManager" reads it.
TEST_F(RankManagerJsonTest, TheBaseReaderDispatchesOnTheTag) {
    Fixture::Context context;
    // Given a main manager and its tag: the same instance, filled.
    auto given = std::make_shared<MainRankManager>();
    auto read = ReadUnitAs(33, R"({"__classType":"Logic.Game.Rank.MainRankManager","_priority":4,"_isUnlocked":true})", given, &context);
    EXPECT_EQ(read, given);
    EXPECT_EQ(given->_priority, 4);
    EXPECT_TRUE(given->_isUnlocked);
    // Given nothing: the tagged kind; given a main manager and the event tag: a new event manager.
    EXPECT_NE(std::dynamic_pointer_cast<EventRankManager>(ReadUnitAs(33, R"({"__classType":"Logic.Game.Rank.EventRankManager"})", nullptr, &context)),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<EventRankManager>(ReadUnitAs(33, R"({"__classType":"Logic.Game.Rank.EventRankManager"})", given, &context)),
              nullptr);
    // An empty object: none; members without a kind's tag: no instance to read them into.
    EXPECT_EQ(ReadUnitAs(33, "{}", nullptr, &context), nullptr);
    EXPECT_THROW(ReadUnitAs(33, R"({"_priority":1,"__classType":"Logic.Game.Rank.MainRankManager"})", nullptr, &context), Platform::FormatError);
    // A kind's reader takes only its own tag.
    const std::pair<std::int32_t, const char*> refused[] = {{56, "Logic.Game.Rank.RankManager"}, {56, "Logic.Game.Rank.EventRankManager"},
                                                            {33, "Logic.Game.Industries.GoldStorage"}};
    for (const auto& [key, tag] : refused) {
        try {
            ReadUnitAs(key, std::string(R"({"__classType":")") + tag + "\"}", nullptr, &context);
            ADD_FAILURE() << tag;
        } catch (const Platform::FormatError& error) {
            EXPECT_EQ(std::string(error.what()), std::string("Invalid class type: ") + tag);
        }
    }
}

TEST_F(RankManagerJsonTest, MissionsReadAreAppendedToTheListHeld) {
    const Json written = TreeOf(State)["MainState"]["RankManager"];
    Json three = Json::object();
    three["__classType"] = "Logic.Game.Rank.EventRankManager";
    three["_missions"] = written["_missions"];
    three["_missions"].push_back(written["_missions"][0]);

    auto held = std::make_shared<EventRankManager>();
    held->_missions = std::vector<std::shared_ptr<RankMission>>{std::make_shared<Logic::Game::Rank::OwnMission>(),
                                                                std::make_shared<Logic::Game::Rank::OwnMission>()};
    const auto first = (*held->_missions)[0];
    auto context = WorldContext(World);
    ASSERT_EQ(ReadUnitAs(33, three.dump(), held, context.get()), held);
    ASSERT_EQ(held->_missions->size(), 5u);
    EXPECT_EQ((*held->_missions)[0], first);
    EXPECT_NE(std::dynamic_pointer_cast<Logic::Game::Rank::CollectMission>((*held->_missions)[4]), nullptr);
}

TEST_F(RankManagerJsonTest, TheMissionStateIsReadByItsExactName) {
    Json tree = TreeOf(State);
    Json& mission = tree["MainState"]["RankManager"]["_missions"][1];
    mission["_state"] = "Collected";
    auto read = StateFromJson(World, tree);
    EXPECT_EQ((*read->MainState->RankManager->_missions)[1]->CurrentState(), RankMission::State::Collected);
    EXPECT_EQ(TreeOf(read)["MainState"]["RankManager"]["_missions"][1]["_state"], "Collected");

    mission["_state"] = "collected";
    EXPECT_THROW(StateFromJson(World, tree), Platform::FormatError);
    mission["_state"] = "Active";
    mission["__classType"] = "Logic.Game.Rank.Mission";
    EXPECT_THROW(StateFromJson(World, tree), Platform::FormatError);
}

}  // namespace
