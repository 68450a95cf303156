// The JSON form of the item family (the base item and its seven kinds), the rank mission models,
// the rarities and their upgrade costs.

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
using Logic::Models::Base::Ref::TextId;
using Logic::Models::Game::TimeSkip::TimeSkipItem;
using Protobuf::ObjectPtr;

// A member's place in the text comes from its number, whichever class declares it: RankConfig's
// own MissionsAtOnce comes before the item's Icon and its AvatarIcon after DescriptionId. An unset
// Name is left out, while unset text ids and sprites still appear as {}. A plain Item carries no
// "__classType"; the derived kinds do. An upgrade cost without an amount gives "{}", but one
// holding zero writes the whole number object, with the exponent as a string.
TEST(ItemJsonTest, EachKindWritesItsMembersMergedWithTheItemsByNumber) {
    const struct {
        ObjectPtr Model;
        const char* Json;
    } cases[] = {
        {Make<Items::Item>(), R"({"Icon":{},"TitleId":{},"DescriptionId":{}})"},
        {Make<Items::Item>([](auto& m) {
             // The title colour is carried as plain text, so a string that is no colour comes out
             // unchanged.
             m.Name = "gold";
             m._titleColor = "not a colour";
         }),
         R"({"Name":"gold","Icon":{},"TitleId":{},"DescriptionId":{},"_titleColor":"not a colour"})"},
        {Make<Items::IndustryItem>(),
         R"({"__classType":"Logic.Models.Game.Items.IndustryItem","ProductionTime":"00:00:00","Icon":{},"TitleId":{},"DescriptionId":{}})"},
        {Make<Ranks::RankConfig>(),
         R"({"__classType":"Logic.Models.Game.Ranks.RankConfig","MissionsToComplete":0,"MissionsAtOnce":0,"Icon":{},"TitleId":{},)"
         R"("DescriptionId":{},"AvatarIcon":{}})"},
        {Make<Items::ChestItem>([](auto& m) { m.Name = "c"; }),
         R"({"__classType":"Logic.Models.Game.Items.ChestItem","IconMedium":{},"Name":"c","IconSmall":{},"Icon":{},"TitleId":{},)"
         R"("DescriptionId":{}})"},
        {Make<Science::CardItem>(),
         R"({"__classType":"Logic.Models.Game.Science.CardItem","Icon":{},"TitleId":{},"DescriptionId":{},"QuoteId":{},"Index":0,)"
         R"("RarityEnum":"Common"})"},
        {Make<Items::InAppItem>([](auto& m) { m.Name = "gem"; }),
         R"({"__classType":"Logic.Models.Game.Items.InAppItem","Name":"gem","Icon":{},"TitleId":{},"DescriptionId":{}})"},
        {Make<Items::VideoItem>(), R"({"__classType":"Logic.Models.Game.Items.VideoItem","Icon":{},"TitleId":{},"DescriptionId":{}})"},
        {Make<Ranks::MissionModel>([](auto& m) { m.Name = "m"; }),
         R"({"Name":"m","Type":"Unknown","TitleId":{},"DescriptionId":{},"PrefixId":{}})"},
        {Make<Science::RarityConfig>([](auto& m) { m._upgradeCosts.emplace(); }),
         R"({"Icon":{},"TitleId":{},"OuterFrame":{},"TopFrame":{},"_frameColor":0,"_color":0,"Index":0,"_upgradeCosts":[]})"},
        {Make<Science::UpgradeCost>(), "{}"},
        {Make<Science::UpgradeCost>([](auto& m) { m.CardAmount = std::make_shared<Logic::Game::BigNumber>(0); }),
         R"({"CardAmount":{"_mantissa":0.0,"_exponent":"0"}})"},
    };
    for (const auto& c : cases) ExpectJsonBothWays(c.Model, c.Json);
}

// TimeSkipItem declares a TitleId of its own beside the one it inherits, so one object holds two
// values under one JSON name. Only the derived value is written, and reading puts it back in the
// derived member.
TEST(ItemJsonTest, ATimeSkipWritesItsOwnTextIdsOnlyAndLeavesTheItemsEmpty) {
    auto skip = Make<TimeSkipItem>([](auto& m) {
        m.Duration = Platform::TimeSpan::FromHours(1);
        // The qualified names are needed to reach both members: a bare m.TitleId would find only
        // the derived one, which hides the item's.
        m.TimeSkipItem::TitleId = TextId::Parse("own.title");
        m.Items::Item::TitleId = TextId::Parse("item.title");
        m.Items::Item::DescriptionId = TextId::Parse("item.desc");
    });
    const std::string json = JsonOf(ObjectPtr(skip));
    EXPECT_EQ(json, R"({"__classType":"Logic.Models.Game.TimeSkip.TimeSkipItem","Duration":"01:00:00","Icon":{},)"
                    R"("TitleId":{"Key":"own.title"},"DescriptionId":{}})");
    const auto read = std::dynamic_pointer_cast<TimeSkipItem>(ObjectFromJson(json, 360));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->TimeSkipItem::TitleId.Key, "own.title");
    // The item's own ids were set before writing but never reached the text, so they come back
    // empty. Data kept only there is lost in a round trip.
    EXPECT_FALSE(read->Items::Item::TitleId.Key);
    EXPECT_FALSE(read->Items::Item::DescriptionId.Key);
    EXPECT_EQ(read->Duration, Platform::TimeSpan::FromHours(1));
}

TEST(ItemJsonTest, TheItemReaderHandsATagToItsKind) {
    auto chest = Make<Items::ChestItem>([](auto& m) { m.Name = "c"; });
    // The tag matches the given chest, so that same instance is filled and returned. Its Name
    // survives because the text does not mention it; reading merges into the object and does not
    // reset it.
    EXPECT_EQ(ObjectFromJson(R"({"__classType":"Logic.Models.Game.Items.ChestItem","IconSmall":{"Path":"s"}})", 14, chest), chest);
    EXPECT_EQ(chest->IconSmall.Path, "s");
    EXPECT_EQ(chest->Name, "c");

    // A tag of another kind cannot be read into the chest, so a new card is returned. The "k" goes
    // to the card and the chest keeps "c".
    const ObjectPtr card = ObjectFromJson(R"({"__classType":"Logic.Models.Game.Science.CardItem","Name":"k"})", 14, chest);
    ASSERT_TRUE(std::dynamic_pointer_cast<Science::CardItem>(card));
    EXPECT_EQ(chest->Name, "c");

    auto item = Make<Items::Item>([](auto& m) { m.Name = "i"; });
    // The base item's own tag is accepted on reading, although the writer puts none on a plain
    // item.
    EXPECT_EQ(ObjectFromJson(R"({"__classType":"Logic.Models.Game.Items.Item"})", 14, item), item);
    EXPECT_EQ(item->Name, "i");
    EXPECT_EQ(FormatErrorOf([] { ObjectFromJson(R"({"__classType":"Logic.Models.Game.Items.Coin"})", 14); }),
              "Invalid class type: Logic.Models.Game.Items.Coin");
    // A kind's key takes its objects through the item reader, so the tag is what makes the kind.
    EXPECT_THROW(ObjectFromJson(R"({"Name":"plain"})", 39), Platform::InvalidCastError);
}

TEST(ItemJsonTest, EnumsAreReadByName) {
    const auto card = std::dynamic_pointer_cast<Science::CardItem>(
        ObjectFromJson(R"({"__classType":"Logic.Models.Game.Science.CardItem","RarityEnum":"Supreme"})", 14));
    EXPECT_EQ(card->RarityEnum, Science::CardRarity::Supreme);
    const auto mission = std::dynamic_pointer_cast<Ranks::MissionModel>(ObjectFromJson(R"({"Type":"Spend"})", 29));
    EXPECT_EQ(mission->Type, Ranks::MissionType::Spend);
    // Only part of the message is compared, as the enum error may carry more text around it.
    EXPECT_NE(FormatErrorOf([] { ObjectFromJson(R"({"Type":"Sell"})", 29); }).find("\"Sell\" names no member of the enum"), std::string::npos);
}

// References are written as the model's name and looked up by name on reading. The expectations
// compare pointers, so a read must yield the database's own object, not an equal copy.
TEST(ItemJsonTest, ReferencesOfItemsAndMissionsRoundTripAgainstTheLoadedDatabase) {
    // The models below are pointers obtained from this config, so it is declared first and
    // outlives the objects that hold them.
    LoadedConfig config;
    const auto* mission = config.Model<Ranks::MissionModel>("mission1");
    auto rank = Make<Ranks::RankConfig>([&](auto& m) {
        m.Name = "r";
        // The null entry is written as null and read back as a null pointer, which keeps the
        // list's length and positions.
        m._missions = std::vector<const Ranks::MissionModel*>{mission, nullptr};
        m.Reward = config.Model<ChestReward>("chest");
    });
    const std::string json = JsonOf(ObjectPtr(rank));
    EXPECT_NE(json.find(R"("_missions":["mission1",null])"), std::string::npos) << json;
    const auto read = std::dynamic_pointer_cast<Ranks::RankConfig>(config.Read(json, 28));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->_missions, rank->_missions);
    EXPECT_EQ(read->Reward, rank->Reward);
    EXPECT_EQ(JsonOf(ObjectPtr(read)), json);

    // An empty list and a missing one stay distinct: [] gives a list with no entries, while an
    // absent member leaves the optional unset.
    const auto empty = std::dynamic_pointer_cast<Ranks::RankConfig>(config.Read(R"({"__classType":"Logic.Models.Game.Ranks.RankConfig","_missions":[]})", 28));
    EXPECT_EQ(empty->_missions, std::vector<const Ranks::MissionModel*>{});
    EXPECT_FALSE(std::dynamic_pointer_cast<Ranks::RankConfig>(config.Read(R"({"__classType":"Logic.Models.Game.Ranks.RankConfig"})", 28))->_missions);

    // A rarity without a name is no reference.
    Science::RarityConfig nameless;
    auto card = Make<Science::CardItem>([&](auto& m) { m.Rarity = &nameless; });
    // The closing quote in the search text matters: without it, "RarityEnum", which is still
    // written, would match too.
    EXPECT_EQ(JsonOf(ObjectPtr(card)).find("Rarity\""), std::string::npos);

    // The reference inside the nested demand is resolved as well: "gold" becomes the database's
    // item, just as "chest" does one level up.
    const auto readMission = std::dynamic_pointer_cast<Ranks::MissionModel>(
        config.Read(R"({"Name":"m","Chest":"chest","_demand":{"Item":"gold","Amount":{"_mantissa":2.0,"_exponent":"1"}}})", 29));
    EXPECT_EQ(readMission->Chest, config.Model<ChestReward>("chest"));
    ASSERT_TRUE(readMission->_demand);
    EXPECT_EQ(readMission->_demand->Item, config.Model<Items::Item>("gold"));
}

}  // namespace
