// The JSON form of the game-state root, its worlds, the event scheduler and the player record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GeneratedSerializer/StateJsonFixture.h"
#include "Logic/Game/Events/EventScheduler.h"
#include "Logic/Game/Industries/GoldStorage.h"
#include "Logic/Game/Science/ScienceManager.h"
#include "Logic/Game/WorldState.h"
#include "Logic/Player/PlayerState.h"
#include "errors/Error.h"

namespace {

using namespace StateTests;
using Logic::Game::GameState;
using Logic::Game::LockFeatures;
using Names = std::vector<std::string>;

// The text is the yardstick throughout: the state is written, read, written again and compared,
// then the state that was read goes through the binary form and must give the same text once more.
TEST(GameStateJsonTest, ANewAndAPlayedGameReadBackToTheSameTextAlsoThroughTheBinaryForm) {
    LegacyTests::LegacyWorld world;
    // Elements of a braced list are evaluated from left to right, so Setup runs before PlayedState
    // on the world they share.
    const std::shared_ptr<GameState> states[] = {world.Setup(), PlayedState(world)};
    for (const auto& state : states) {
        const std::string first = JsonOf(state);
        auto read = StateFromJson(world, Json::parse(first));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(JsonOf(read), first);
        // CurrentState is not among the members written, so the read has to point it at the main
        // world itself.
        EXPECT_EQ(read->CurrentState, read->MainState);
        // The gold storage must be registered under id 1 and be the same object as the member, not
        // a second copy.
        EXPECT_EQ(read->GetUnit<Logic::Game::Industries::GoldStorage>(1), read->GoldStorage);

        // The binary read gets a context of its own, apart from the one used for the JSON read.
        auto context = WorldContext(world);
        auto again = Read<GameState>(Write(read), 3, context.get());
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(JsonOf(again), first);
    }
}

TEST(GameStateJsonTest, TheRootAndTheSchedulerAreWrittenInTheirOrderWithoutTags) {
    LegacyTests::LegacyWorld world;
    auto state = PlayedState(world);
    // Day and month differ so that their order shows: 5 March is written as "05:03:2019", day
    // first.
    state->LastUpdate = Platform::DateTime(2019, 3, 5, 14, 7, 9);
    // A zero is given explicitly so that the member exists and its form can be checked; it is
    // written as a mantissa and an exponent in quotes.
    state->PlayedSeconds = std::make_shared<Logic::Game::BigNumber>(0);
    const Json tree = TreeOf(state);
    EXPECT_EQ(NamesOf(tree), Names({"Config", "_counters", "CurrentTime", "DebugTime", "LastUpdate", "Random", "GoldStorage", "MainState",
                                    "EventScheduler", "BattlePass", "TimeSkipStorage", "Tutorial", "_features", "PendingPurchases", "PaymentsCount",
                                    "PlayedSeconds"}));
    EXPECT_EQ(tree["LastUpdate"], "05:03:2019 14:07:09");
    EXPECT_EQ(tree["_features"], Json::parse(R"(["Kingdom","Shop"])"));
    EXPECT_EQ(tree["PaymentsCount"], 0);
    EXPECT_EQ(tree["PlayedSeconds"], Json::parse(R"({"_mantissa":0.0,"_exponent":"0"})"));
    // The scheduler's CurrentEventWorld is absent here, as no event world is running in this
    // state.
    EXPECT_EQ(NamesOf(tree["EventScheduler"]), Names({"_eventFinishTime", "_lastEventIndex", "_isFirstEvent"}));
    EXPECT_EQ(NamesOf(tree["MainState"]), Names({"__classType", "Config", "Id", "_lastUpdate", "_destroyed", "RankManager", "_parent",
                                                 "ScienceManager", "_priority", "TradeManager", "_industryManagers", "ShopState", "X2Booster",
                                                 "Offers"}));
}

// Members are removed from a good text, one at the root, one in the world and one in the
// scheduler, and the finished state must have them all the same.
TEST(GameStateJsonTest, WhatTheReadLeavesOutTheHooksBuild) {
    LegacyTests::LegacyWorld world;
    Json tree = TreeOf(PlayedState(world));
    tree.erase("GoldStorage");
    tree["MainState"].erase("RankManager");
    tree["EventScheduler"].erase("_isFirstEvent");
    tree["_features"] = Json::parse(R"(["Kingdom","Mana"])");
    auto read = StateFromJson(world, tree);
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->GoldStorage, nullptr);
    // The address is compared, so the storage built in place of the missing one must use the
    // world's own config object.
    EXPECT_EQ(read->GoldStorage->_config, &world.GoldConfig);
    ASSERT_NE(read->MainState->RankManager, nullptr);
    // A missing _isFirstEvent has to come out as true, not as the false a plain zero value would
    // give.
    EXPECT_TRUE(read->EventScheduler->_isFirstEvent);
    EXPECT_EQ(read->EventScheduler->CurrentEventWorld, nullptr);
    EXPECT_EQ(read->_features, std::vector<LockFeatures>({LockFeatures::Kingdom, LockFeatures::Mana}));
}

// A unit inside a state is read by its own class's reader, which does not drop a destroyed unit
// from the registry as a unit read on its own does.
TEST(GameStateJsonTest, NestedUnitsGetTheirOwnHooksOnly) {
    LegacyTests::LegacyWorld world;
    Json tree = TreeOf(world.Setup());
    // This is a reference into the tree, so setting _destroyed below changes the text that is
    // read. A copy would leave the tree as it was.
    Json& researcher = tree["MainState"]["ScienceManager"]["_researchers"][0];
    researcher["_destroyed"] = true;
    // Ids are written as strings, so the text is converted to a number before it can be used to
    // look the unit up.
    const std::int64_t id = std::stoll(researcher["Id"].get<std::string>());
    auto read = StateFromJson(world, tree);
    ASSERT_NE(read, nullptr);
    EXPECT_NE(read->GetUnit<Logic::Game::Science::Researcher>(id), nullptr);
}

TEST(GameStateJsonTest, BadRootsAreRefusedWithTheirMessage) {
    LegacyTests::LegacyWorld world;
    const Json played = TreeOf(PlayedState(world));
    // The date row looks only for the member's name in the message, which shows that the error
    // says where the bad value stands. The scheduler row uses a tag of a real class that is no
    // world, so knowing the class is not enough to accept it.
    ExpectRefused(played,
                  {
                    {"a feature in lower case", "/_features/0", "kingdom", "\"kingdom\" names no member of the enum"},
                    {"a tag on the root", "/__classType", "Logic.Game.WorldState", "Invalid class type: Logic.Game.WorldState"},
                    {"the counters' tag with '.'", "/_counters/__classType", "Logic.Game.GameState.Counters", "Invalid class type: Logic.Game.GameState.Counters"},
                    {"a date of another form", "/LastUpdate", "2019-03-05 14:07:09", "LastUpdate"},
                    {"a unit as the scheduler's world", "/EventScheduler/CurrentEventWorld", Json::parse(R"({"__classType":"Logic.Game.Industries.GoldStorage"})"),
                     "Invalid class type: Logic.Game.Industries.GoldStorage"},
                  },
                  [&](const Json& tree) { StateFromJson(world, tree); });
    // The counters' own tag is accepted.
    Json tree = played;
    // Counters is nested in GameState, so '+' joins the names; the row above with '.' is refused
    // for that difference alone.
    tree["_counters"]["__classType"] = "Logic.Game.GameState+Counters";
    EXPECT_NE(StateFromJson(world, tree), nullptr);
}

TEST(GameStateJsonTest, APlayerStateComesBackWithItsProfileAndStateAndUnpublishes) {
    LegacyTests::LegacyWorld world;
    auto player = std::make_shared<Logic::Player::PlayerState>();
    player->Profile = std::make_shared<Logic::Player::PlayerProfile>();
    player->Profile->PaymentCount = 3;
    player->GameState = PlayedState(world);
    // The player record nests the complete game state, so this one text covers both, and key 13
    // selects the record as the root to read.
    const std::string first = JsonOf(player);
    EXPECT_EQ(NamesOf(Json::parse(first)), Names({"Profile", "GameState"}));
    auto context = WorldContext(world);
    auto read = FromJson<Logic::Player::PlayerState>(first, 13, context.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Profile->PaymentCount, 3);
    ASSERT_NE(read->GameState, nullptr);
    EXPECT_EQ(JsonOf(read), first);
    // Indexing the map yields null for a name that is absent as well as for one that was cleared,
    // so both ways of withdrawing the entry pass. Neither name may still lead to an object once
    // the read is done.
    EXPECT_EQ(context->Known["PlayerState"], nullptr);
    EXPECT_EQ(context->Known["GameState"], nullptr);
}

// Hostile texts: a played state cut at every character, and with each tag changed.
TEST(GameStateJsonTest, CutOrRetaggedTextsAreFormatErrors) {
    LegacyTests::LegacyWorld world;
    const std::string text = JsonOf(PlayedState(world));
    // A context is obtained for each attempt, so what a failed read leaves behind cannot affect
    // the next. Only FormatError is caught: any other exception escapes and fails the test.
    // ADD_FAILURE does not throw, so the remaining inputs are still tried.
    const auto refused = [&](const std::string& input, const std::string& message) {
        auto context = WorldContext(world);
        try {
            FromJson<GameState>(input, 3, context.get());
            ADD_FAILURE() << "read: " << input.size();
        } catch (const Platform::FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    };
    // The length runs from 0, the empty text, to one short of the full size, so even the longest
    // piece lacks the closing brace of the root. The empty message is found in any text, which
    // leaves only the type of the error to be checked.
    for (std::size_t length = 0; length < text.size(); ++length) refused(text.substr(0, length), "");
    // The search text has no space after the colon, as in the written JSON. With other spacing the
    // loop would find no tags and check nothing.
    const std::string tag = "\"__classType\":\"";
    for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1)) {
        std::string changed = text;
        // The letter goes right after the opening quote, so a tag "Logic.Game..." becomes
        // "XLogic.Game...", a class that does not exist. One tag is changed at a time, on a new
        // copy of the text.
        changed.insert(at + tag.size(), "X");
        refused(changed, "Invalid class type: X");
    }
}

}  // namespace
