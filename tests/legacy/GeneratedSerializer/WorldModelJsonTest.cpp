// The JSON form of the game, world and industry configs, the manager configs and the
// requirements: new instances, kind dispatch, and references read against a loaded database.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "errors/Error.h"
#include "ConfigJsonFixture.h"
#include "support/ConfigPackage.h"

namespace {

using namespace ConfigJsonFixture;
using namespace LegacyTests;
using namespace Logic::Models::Game;
using Protobuf::ObjectPtr;

// A null name leaves Name unset, which is not the same as an empty text: an unset name is omitted
// from the JSON.
template <typename T>
std::shared_ptr<T> Named(const char* name) {
    auto model = std::make_shared<T>();
    if (name) model->Name = name;
    return model;
}

// Unset names and references are left out, while nested value members such as "TitleId" appear as
// {} even when they hold nothing.
TEST(WorldModelJsonTest, NewInstancesWriteTheirAlwaysWrittenMembersOnly) {
    auto nameless = Named<Science::RarityConfig>(nullptr);
    auto world = Named<WorldModel>(nullptr);
    // The reference is set, but its target has no name to write, so the expected text has no
    // "Epic" property.
    world->Epic = nameless.get();
    auto industry = Named<IndustryModel>(nullptr);
    // Inside a list a null reference is written as null, which keeps the positions of the other
    // entries; a single null reference is left out.
    industry->_industryItems = std::vector<const Items::IndustryItem*>{nullptr};
    auto ranks = Named<Ranks::RankManagerConfig>("r");
    // A list that is set but empty is written as [], unlike an unset one, which is absent.
    ranks->_rankConfigs = std::vector<const Ranks::RankConfig*>{};
    // The base ManagerConfig is written without a tag, while the derived managers and the
    // requirements carry one. HaveRank writes its zero Rank.
    const struct {
        ObjectPtr Model;
        const char* Json;
    } cases[] = {
        {world, R"({"VisualSettings":{},"Banner":{},"TitleId":{},"DescId":{},"AllIndustries":{}})"},
        {industry, R"({"_industryItems":[null],"TitleId":{},"LockedLocale":{}})"},
        {Named<GameModel>(nullptr), "{}"},
        {Named<ManagerConfig>("gold"), R"({"Name":"gold"})"},
        {Named<TradeManagerConfig>("t"), R"({"__classType":"Logic.Models.Game.TradeManagerConfig","Name":"t"})"},
        {ranks, R"({"__classType":"Logic.Models.Game.Ranks.RankManagerConfig","_rankConfigs":[],"Name":"r"})"},
        {Named<Requirements::HaveRank>(nullptr), R"({"__classType":"Logic.Models.Game.Requirements.HaveRank","Rank":0})"},
        {Named<Requirements::HaveResource>("h"), R"({"__classType":"Logic.Models.Game.Requirements.HaveResource","Name":"h"})"},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonOf(c.Model), c.Json);
}

TEST(WorldModelJsonTest, AManagerConfigTagPicksTheKindAndLeavesAGivenOneOfAnotherKindUntouched) {
    const std::string ranks = R"({"__classType":"Logic.Models.Game.Ranks.RankManagerConfig","Name":"r"})";
    const auto fresh = std::dynamic_pointer_cast<Ranks::RankManagerConfig>(ObjectFromJson(ranks, 35));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->Name, "r");

    auto given = Named<Science::ScienceManagerConfig>("s");
    // The given object is a science config but the tag asks for a rank config. The read must
    // return a new object and leave the given one's name at "s".
    const ObjectPtr read = ObjectFromJson(ranks, 35, given);
    ASSERT_TRUE(std::dynamic_pointer_cast<Ranks::RankManagerConfig>(read));
    EXPECT_EQ(given->Name, "s");

    // A given instance of the named kind is filled.
    auto same = Named<Ranks::RankManagerConfig>("old");
    EXPECT_EQ(ObjectFromJson(ranks, 35, same), same);
    EXPECT_EQ(same->Name, "r");

    // typeid demands the base class exactly; a dynamic cast would also accept one of the derived
    // manager kinds.
    const ObjectPtr plain = ObjectFromJson(R"({"__classType":"Logic.Models.Game.ManagerConfig","Name":"g"})", 35);
    const Protobuf::ProtoObject& plainObject = *plain;
    EXPECT_EQ(typeid(plainObject), typeid(ManagerConfig));
    // A property before the kind's tag went into the base instance, which the kind replaces.
    const auto late = std::dynamic_pointer_cast<TradeManagerConfig>(
        ObjectFromJson(R"({"Name":"lost","__classType":"Logic.Models.Game.TradeManagerConfig"})", 35));
    ASSERT_TRUE(late);
    EXPECT_FALSE(late->Name);
    EXPECT_EQ(FormatErrorOf([] { ObjectFromJson(R"({"__classType":"Logic.Models.Game.WorldModel"})", 35); }),
              "Invalid class type: Logic.Models.Game.WorldModel");
}

// Unlike a manager config, a requirement has no base instance to hold early properties. An unknown
// one before the tag is skipped, but a known member such as "Name" is refused even if the tag
// follows. With no member at all the read gives null, also when the tag names the abstract type.
TEST(WorldModelJsonTest, ARequirementNeedsItsKindBeforeAnyOfItsMembers) {
    const auto rank = std::dynamic_pointer_cast<Requirements::HaveRank>(
        ObjectFromJson(R"({"Other":[1],"__classType":"Logic.Models.Game.Requirements.HaveRank"})", 18));
    ASSERT_TRUE(rank);
    EXPECT_EQ(rank->Rank, 0);
    EXPECT_FALSE(rank->Name);
    EXPECT_FALSE(ObjectFromJson("{}", 18));
    EXPECT_FALSE(ObjectFromJson(R"({"__classType":"Logic.Models.Game.Requirements.Requirement"})", 18));
    for (const char* json : {R"({"Name":"x"})", R"({"Name":"x","__classType":"Logic.Models.Game.Requirements.HaveRank"})"}) {
        EXPECT_NE(FormatErrorOf([&] { ObjectFromJson(json, 18); }).find("has no instance"), std::string::npos) << json;
    }
}

TEST(WorldModelJsonTest, ReferencesResolveAgainstTheLoadedDatabaseAndKeepTheirSlots) {
    LoadedConfig config;
    // The text mixes names that resolve, names nobody has, and "ranks" under TradeConfig, which
    // exists but is of another type. Both failures give a null reference and not an error.
    const auto world = std::dynamic_pointer_cast<WorldModel>(config.Read(
        R"({"Name":"w","_industryConfigs":["wood","nowhere","wood"],"RankConfig":"nowhere","TradeConfig":"ranks",)"
        R"("ScienceConfig":"science","Offers":["weekend","special"],"Common":"common","Banner":{"Path":"b"}})",
        54));
    ASSERT_TRUE(world);
    const auto* wood = config.Model<IndustryModel>("wood");
    // The unknown name keeps its place as null and the repeated one gives the same pointer twice,
    // so positions match the text.
    EXPECT_EQ(world->_industryConfigs, (std::vector<const IndustryModel*>{wood, nullptr, wood}));
    EXPECT_EQ(world->RankConfig, nullptr);
    EXPECT_EQ(world->TradeConfig, nullptr) << "a model of another type is not handed over";
    EXPECT_EQ(world->ScienceConfig, config.Model<Science::ScienceManagerConfig>("science"));
    ASSERT_TRUE(world->Offers);
    // One list may hold offers of different classes, and each name resolves to its own model.
    EXPECT_EQ((*world->Offers)[0], config.Model<Offers::WeekendOfferModel>("weekend"));
    EXPECT_EQ((*world->Offers)[1], config.Model<Offers::SpecialOfferModel>("special"));
    EXPECT_EQ(world->Banner.Path, "b");

    const std::string written = JsonOf(ObjectPtr(world));
    // The written order is the type's own, not that of the input: "Common" now comes before
    // "Offers". The two unresolved single references have vanished, while the unresolved list
    // entry stays as null.
    EXPECT_EQ(written,
              R"({"Name":"w","ScienceConfig":"science","_industryConfigs":["wood",null,"wood"],"Common":"common","VisualSettings":{},)"
              R"("Offers":["weekend","special"],"Banner":{"Path":"b"},"TitleId":{},"DescId":{},"AllIndustries":{}})");
    // The unknown name's slot reads back as a null slot.
    const auto again = std::dynamic_pointer_cast<WorldModel>(config.Read(written, 54));
    EXPECT_EQ(again->_industryConfigs, world->_industryConfigs);

    // Any manager kind may be the gold config; the root's lists of strings are plain texts.
    const auto root = std::dynamic_pointer_cast<GameModel>(config.Read(R"({"GoldConfig":"ranks","Iaps":["a","b"]})", 11));
    EXPECT_EQ(root->GoldConfig, config.Model<Ranks::RankManagerConfig>("ranks"));
    EXPECT_EQ(root->Iaps, (std::vector<std::string>{"a", "b"}));
    // A null slot is allowed in a list of references but not in a list of strings, where it is
    // refused.
    EXPECT_THROW(config.Read(R"({"Iaps":["a",null]})", 11), Platform::FormatError);
}

}  // namespace
