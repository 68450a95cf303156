// The JSON form of the item-storing units, industry managers, producers, science, researchers and
// trades, as a played old state writes and reads them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GeneratedSerializer/StateJsonFixture.h"
#include "Logic/Game/Industries/GoldStorage.h"
#include "Logic/Game/Industries/IndustryManager.h"
#include "Logic/Game/ProducingIndustry.h"
#include "Logic/Game/Science/ScienceManager.h"
#include "Logic/Game/Trades/TradeManager.h"
#include "Logic/Game/WorldState.h"
#include "errors/Error.h"

namespace {

using namespace StateTests;
using Names = std::vector<std::string>;

// The properties of a unit that stores items, in the order they are written. The tests derive the
// orders of other kinds from this list by inserting names at fixed positions, so a change here
// shifts those too.
const Names StoringUnit = {"__classType", "_config", "Id", "_isVisible", "_destroyed", "_isUnlocked", "_parent", "StoreItem", "_priority"};

// Takes the list by value, so the shared StoringUnit is not altered. The position counts from zero
// and may be at most the list's size; With(StoringUnit, 3, x) puts x right after "Id", which is at
// index 2.
Names With(Names names, std::size_t at, const std::string& name) {
    names.insert(names.begin() + static_cast<std::ptrdiff_t>(at), name);
    return names;
}

// Compares the property names of each kind of unit with the expected order, then spot-checks tags,
// links and default values in the same tree.
TEST(UnitsJsonTest, PropertyOrdersAndZeroValues) {
    LegacyTests::LegacyWorld world;
    const Json tree = TreeOf(PlayedState(world));
    // These are references into the tree, as is Case::Object below, so the tree has to stay alive
    // and unchanged for the whole test.
    const Json& main = tree["MainState"];
    const Json& manager = main["_industryManagers"][0];
    const Json& producer = manager["_producingIndustries"][0];
    struct Case {
        const char* What;
        const Json& Object;
        Names Expected;
    };
    // Nested calls insert one after the other: for the researcher, "Level" at 1 moves "Id" from 2
    // to 3, and "IsNew" at 4 then lands between "Id" and "_isVisible". The entries marked "no tag"
    // expect no "__classType" at all.
    const Case cases[] = {
        {"gold storage", tree["GoldStorage"], StoringUnit},
        {"main industry manager: its producers after the id", manager, With(StoringUnit, 3, "_producingIndustries")},
        {"producer",
         producer,
         {"__classType", "_produceRemainingDuration", "_config", "Id", "_parentRef", "_isVisible", "_destroyed", "_rand", "_isUnlocked", "_parent",
          "ProducingScience", "StoreItem", "_priority", "_lastProduceTime"}},
        {"science producer: no tag", producer["ProducingScience"], {"_parentRef", "Collected", "Ready"}},
        {"science manager", main["ScienceManager"], With(StoringUnit, 1, "_researchers")},
        {"researcher", main["ScienceManager"]["_researchers"][0], With(With(StoringUnit, 1, "Level"), 4, "IsNew")},
        {"trade manager", main["TradeManager"], With(StoringUnit, 1, "_trades")},
        {"trade: no tag", main["TradeManager"]["_trades"][0], {"_industryRef", "UpgradeLevel", "_boosterValue", "_totalStored"}},
    };
    for (const Case& c : cases) EXPECT_EQ(NamesOf(c.Object), c.Expected) << c.What;

    EXPECT_EQ(manager["__classType"], "Logic.Game.Industries.MainIndustryManager");
    EXPECT_EQ(producer["__classType"], "Logic.Game.ProducingIndustry");
    // The link from a producer to its manager is written as the manager's Id, not as a nested
    // object.
    EXPECT_EQ(producer["_parentRef"], manager["Id"]);
    // Zero and false are written.
    EXPECT_EQ(producer["_parent"], "0");
    EXPECT_EQ(producer["_priority"], 0);
    EXPECT_EQ(producer["_isVisible"], false);
    EXPECT_EQ(main["ScienceManager"]["_researchers"][0]["Level"], 0);
    // Compared as parsed JSON, so this checks the value of the amount and not its exact spelling.
    EXPECT_EQ(tree["GoldStorage"]["StoreItem"]["Amount"], Json::parse(R"({"_mantissa":0.0,"_exponent":"0"})"));

    // A trophy storage has no config, so no "_config".
    EXPECT_EQ(NamesOf(TreeOf(std::make_shared<Logic::Game::Industries::TrophyStorage>())),
              Names({"__classType", "Id", "_isVisible", "_destroyed", "_isUnlocked", "_parent", "_priority"}));
}

// Key 21 asks for the general storing unit, and the tag in the text decides which class is built.
// There is no "_config" in the text, so an empty context is enough and the pointer stays null.
TEST(UnitsJsonTest, AStorageTagReadThroughTheStoringUnitMakesThatStorage) {
    const std::string json = R"({"__classType":"Logic.Game.Industries.GoldStorage","_isVisible":true,"_priority":3})";
    Fixture::Context context;
    auto unit = FromJson<Logic::Game::Industries::IndustryUnit>(json, 21, &context);
    auto gold = std::dynamic_pointer_cast<Logic::Game::Industries::GoldStorage>(unit);
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(gold->_isVisible);
    EXPECT_EQ(gold->_priority, 3);
    EXPECT_EQ(gold->_config, nullptr);
}

// What the managers' and the science unit's hooks make of lists present, empty or absent.
TEST(UnitsJsonTest, ListsAbsentAreBuiltByTheHooksAndEmptyOnesStayEmpty) {
    LegacyTests::LegacyWorld world;
    const Json played = TreeOf(PlayedState(world));
    // Path is a JSON pointer to the property to change, and an empty path leaves the tree as
    // written. The two counts are the list sizes expected after reading.
    struct Case {
        const char* What;
        const char* Path;
        Json Value;  // null: the property is removed
        std::size_t Producers, Researchers;
    };
    // The played state holds two researchers, while rebuilding from the cards gives three, so the
    // count tells whether the list was read or built. An empty array counts as present and must
    // not trigger the building.
    const Case cases[] = {
        {"as written", "", Json(), 3, 2},
        {"no producers: one per industry item", "/MainState/_industryManagers/0/_producingIndustries", Json(), 3, 2},
        {"producers []: none", "/MainState/_industryManagers/0/_producingIndustries", Json::array(), 0, 2},
        {"no researchers: one per card", "/MainState/ScienceManager/_researchers", Json(), 3, 2},
        {"researchers []: none", "/MainState/ScienceManager/_researchers", Json::array(), 3, 0},
    };
    for (const Case& c : cases) {
        // Each case edits its own copy, so changes do not add up from one case to the next.
        Json tree = played;
        if (*c.Path) {
            const auto pointer = Json::json_pointer(c.Path);
            if (c.Value.is_null()) {
                // Erasing goes through the parent object, with the pointer's last part as the
                // name. Assigning null would leave the property in the text, which is a different
                // input from an absent one.
                tree[pointer.parent_pointer()].erase(pointer.back());
            } else {
                tree[pointer] = c.Value;
            }
        }
        auto state = StateFromJson(world, tree);
        ASSERT_NE(state, nullptr) << c.What;
        const auto& manager = (*state->MainState->_industryManagers)[0];
        // The list is optional, so its presence is asserted before its size is taken. Even for the
        // [] case it must hold a value: a list of no producers, not an unset one.
        ASSERT_TRUE(manager->_producingIndustries.has_value()) << c.What;
        EXPECT_EQ(manager->_producingIndustries->size(), c.Producers) << c.What;
        EXPECT_EQ(manager->Config, &world.Industries[0]) << c.What;
        ASSERT_TRUE(state->MainState->ScienceManager->_researchers.has_value()) << c.What;
        EXPECT_EQ(state->MainState->ScienceManager->_researchers->size(), c.Researchers) << c.What;
    }
}

// A manager read by a unit key goes through the unit dispatch straight to its kind's reader, which
// queues no Initialize (its Config stays unset); one read as a world's member gets it.
TEST(UnitsJsonTest, OnlyAManagerReadAsTheAbstractManagerIsInitialized) {
    LegacyTests::LegacyWorld world;
    Json object = TreeOf(PlayedState(world))["MainState"]["_industryManagers"][0];
    object["_producingIndustries"] = Json::array();  // no producers to build outside a state
    object["Id"] = "0";
    // A positive key is read through the plain FromJson path. A negative one marks the read as a
    // list member, and its absolute value names the member's declared type.
    struct Case {
        const char* What;
        std::int32_t Key;
        const char* Tag;
        bool Initialized;
    };
    const Case cases[] = {
        {"main manager by its own key", 58, "Logic.Game.Industries.MainIndustryManager", false},
        {"event manager by its own key", 59, "Logic.Game.Industries.EventIndustryManager", false},
        {"by the abstract manager's key", 22, "Logic.Game.Industries.MainIndustryManager", false},
        {"by the unit key", 20, "Logic.Game.Industries.MainIndustryManager", false},
        {"as the world's list reads it", -22, "Logic.Game.Industries.MainIndustryManager", true},
    };
    for (const Case& c : cases) {
        // The tag changes while the other properties stay, so the main and event managers are read
        // from the same content.
        object["__classType"] = c.Tag;
        auto context = WorldContext(world);
        std::shared_ptr<Logic::Game::Industries::IndustryManager> manager;
        if (c.Key > 0) {
            manager = FromJson<Logic::Game::Industries::IndustryManager>(object.dump(), c.Key, context.get());
        } else {
            const Json document = Platform::Json::Parse(object.dump());
            Protobuf::JsonTokenReader tokens(document);
            Protobuf::JsonProtoReader reader(tokens, context.get());
            // Reads with the unit's message (20) but passes the abstract manager's message (22) as
            // the declared type. That last argument is what separates this case from the positive
            // 22 above, and it makes the read queue Initialize.
            manager = std::dynamic_pointer_cast<Logic::Game::Industries::IndustryManager>(
                Protobuf::JsonMessageCodec::Read(MessageOf(20), reader, nullptr, &MessageOf(-c.Key)));
            // Calling the codec directly just queues the after-read hooks, so they are run here,
            // in the order they were queued. Without this loop Config would stay null in this case
            // as well.
            for (const auto& hook : reader.DeserializedCallbacks()) hook();
        }
        ASSERT_NE(manager, nullptr) << c.What;
        // _config comes from the name in the text and is set on each path. Config is filled by
        // Initialize, so it shows whether that hook ran.
        EXPECT_EQ(manager->_config, &world.Industries[0]) << c.What;
        EXPECT_EQ(manager->Config != nullptr, c.Initialized) << c.What;
    }
}

// Each entry gives a label, the place to change in a played state, the value put there, and the
// text expected in the refusal. A science producer is written without a tag, yet a tag supplied
// for it is still checked. An empty object is refused as a manager because nothing says which kind
// to build.
TEST(UnitsJsonTest, ElementsOfAnotherKindOrWithoutAKindAreRefused) {
    LegacyTests::LegacyWorld world;
    const Json played = TreeOf(PlayedState(world));
    ExpectRefused(played,
                  {
                    {"a producer among the managers", "/MainState/_industryManagers/0/__classType", "Logic.Game.ProducingIndustry",
                     "Invalid class type: Logic.Game.ProducingIndustry"},
                    {"the abstract manager's own tag with members", "/MainState/_industryManagers/0/__classType", "Logic.Game.Industries.IndustryManager",
                     "has no instance"},
                    {"an empty manager", "/MainState/_industryManagers/0", Json::object(), "An element of the list _industryManagers is empty"},
                    {"a trophy storage as the gold storage", "/GoldStorage/__classType", "Logic.Game.Industries.TrophyStorage",
                     "Invalid class type: Logic.Game.Industries.TrophyStorage"},
                    {"a researcher tagged as a producer", "/MainState/ScienceManager/_researchers/1/__classType", "Logic.Game.ProducingIndustry",
                     "Invalid class type: Logic.Game.ProducingIndustry"},
                    {"a tag of no type", "/MainState/TradeManager/__classType", "Logic.Game.Trades.Nothing", "Invalid class type: Logic.Game.Trades.Nothing"},
                    {"a science producer tagged as something else", "/MainState/_industryManagers/0/_producingIndustries/0/ProducingScience/__classType",
                     "Logic.Game.ProducingIndustry", "Invalid class type: Logic.Game.ProducingIndustry"},
                  },
                  [&](const Json& tree) { StateFromJson(world, tree); });
}

TEST(UnitsJsonTest, ANullElementIsRefusedOnWritingNamingTheList) {
    LegacyTests::LegacyWorld world;
    auto state = PlayedState(world);
    // The null goes after valid researchers, so the writer has to notice it partway through the
    // list.
    state->MainState->ScienceManager->_researchers->push_back(nullptr);
    // The inner catch compares the message and rethrows the same exception. The outer macro then
    // checks its type and fails if nothing was thrown, which the inner catch alone would miss.
    EXPECT_THROW(
        {
            try {
                JsonOf(state);
            } catch (const Platform::InvalidOperationError& error) {
                EXPECT_STREQ(error.what(), "The list _researchers holds a null element.");
                throw;
            }
        },
        Platform::InvalidOperationError);
}

}  // namespace
