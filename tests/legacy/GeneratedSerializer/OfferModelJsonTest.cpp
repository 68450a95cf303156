// The JSON form of the offer models: each kind's merged member order, dispatch through the
// abstract base, and the content rewards.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "errors/Error.h"
#include "ConfigJsonFixture.h"
#include "support/ConfigPackage.h"

namespace {

using namespace ConfigJsonFixture;
using namespace LegacyTests;
using namespace Logic::Models::Game::Offers;
using Logic::Models::Base::Ref::SpriteRef;
using Logic::Models::Base::Ref::TextId;
using Protobuf::ObjectPtr;

// Every base member set, so that the kinds' own members show where they fall among them.
void FillBase(BaseOfferModel& offer) {
    // DescriptionId and BackgroundSprite are not given values here, which is why the expected
    // texts show them as {}.
    offer.Name = "o";
    offer.TierId = "tier";
    offer.Discount = "50";
    // Creates an empty list, so "ContentRewards":[] is written. Without this call the member would
    // be left out, as in the first weekend case.
    offer.ContentRewards.emplace();
    offer.TitleId = TextId::Parse("t");
    offer.FrameSprite = SpriteRef::Parse("f");
    offer._iapId = "iap";
}

// Each kind's own members fall before, between or after the base's by number. For the weekend
// offer Week comes before Name and Type after it, and then the base members follow from TierId on.
TEST(OfferModelJsonTest, EachKindMergesItsOwnMembersWithTheBasesByNumber) {
    // The manager offer below keeps this object's address and writes only its name, so it must
    // stay alive until the cases have been checked.
    Logic::Models::Game::Science::CardItem researcher;
    researcher.Name = "card";
    // The shared tail of the expected texts, closing brace included. It starts after Name because
    // the kinds place members of their own around Name. The manager offer spells its text out in
    // full, since its WorldID falls inside this run, between TierId and Discount.
    constexpr const char* base = R"("TierId":"tier","Discount":"50","ContentRewards":[],"TitleId":{"Key":"t"},"DescriptionId":{},)"
                                 R"("BackgroundSprite":{},"FrameSprite":{"Path":"f"},"_iapId":"iap"})";
    const struct {
        ObjectPtr Model;
        std::string Json;
    } cases[] = {
        {Make<WeekendOfferModel>(),
         R"({"__classType":"Logic.Models.Game.Offers.WeekendOfferModel","Week":0,"Type":"Standard","TitleId":{},"DescriptionId":{},)"
         R"("BackgroundSprite":{},"FrameSprite":{}})"},
        {Make<WeekendOfferModel>([](auto& m) {
             FillBase(m);
             m.Week = 3;
             m.Type = OfferType::Timehack;
         }),
         std::string(R"({"__classType":"Logic.Models.Game.Offers.WeekendOfferModel","Week":3,"Name":"o","Type":"Timehack",)") + base},
        {Make<SpecialOfferModel>([](auto& m) {
             FillBase(m);
             m.WorldId = "w";
         }),
         std::string(R"({"__classType":"Logic.Models.Game.Offers.SpecialOfferModel","WorldId":"w","Name":"o",)") + base},
        {Make<LevelUpOfferModel>([](auto& m) {
             FillBase(m);
             m.WorldId = "w";
         }),
         std::string(R"({"__classType":"Logic.Models.Game.Offers.LevelUpOfferModel","Level":0,"Name":"o","WorldId":"w",)") + base},
        {Make<PeriodicOffer>([](auto& m) {
             FillBase(m);
             m.ResearcherId = "card";
         }),
         std::string(R"({"__classType":"Logic.Models.Game.Offers.PeriodicOffer","ResearcherId":"card","Name":"o","ResearcherLevel":0,)") + base},
        {Make<ManagerOffer>([&](auto& m) {
             FillBase(m);
             m.Researcher = &researcher;
             m.Level = 2;
             m.WorldID = "w";
         }),
         R"({"__classType":"Logic.Models.Game.Offers.ManagerOffer","Researcher":"card","Name":"o","Level":2,"TierId":"tier",)"
         R"("WorldID":"w","Discount":"50","ContentRewards":[],"TitleId":{"Key":"t"},"DescriptionId":{},"BackgroundSprite":{},)"
         R"("FrameSprite":{"Path":"f"},"_iapId":"iap"})"},
        {Make<OfferReward>([](auto& m) { m.Item = nullptr; }), "{}"},
    };
    // Reading the manager offer back needs a database in which the name "card" can be looked up.
    LoadedConfig config;
    for (const auto& c : cases) ExpectJsonBothWays(c.Model, c.Json, &config);
}

// Key 350 stands for the abstract base, which cannot be instantiated. The object therefore has to
// come from a kind's tag or from the instance the caller hands in.
TEST(OfferModelJsonTest, TheAbstractBaseReadsThroughItsKinds) {
    auto given = Make<WeekendOfferModel>([](auto& m) { m.Week = 4; });
    const ObjectPtr special = ObjectFromJson(R"({"__classType":"Logic.Models.Game.Offers.SpecialOfferModel","WorldId":"w"})", 350, given);
    ASSERT_TRUE(std::dynamic_pointer_cast<SpecialOfferModel>(special));
    // The tag named another kind, so a new special offer was made and the given weekend offer was
    // left as it was.
    EXPECT_EQ(given->Week, 4);
    EXPECT_FALSE(given->Name);

    // The base's own tag goes on with the given instance.
    EXPECT_EQ(ObjectFromJson(R"({"__classType":"Logic.Models.Game.Offers.BaseOfferModel","Name":"n"})", 350, given), given);
    EXPECT_EQ(given->Name, "n");

    // An empty object has no members to place, so it gives a null pointer and no error.
    EXPECT_FALSE(ObjectFromJson("{}", 350));
    // Three ways to have a member but no instance for it: no tag at all, a valid tag that comes
    // only after the first member, and the base's own tag with nothing given. The tag must come
    // first, because members are read as they arrive.
    for (const char* json : {R"({"Name":"n"})", R"({"TierId":"t","__classType":"Logic.Models.Game.Offers.WeekendOfferModel"})",
                             R"({"__classType":"Logic.Models.Game.Offers.BaseOfferModel","Name":"n"})"}) {
        EXPECT_THROW(ObjectFromJson(json, 350), Platform::FormatError) << json;
    }
    // A kind's key reads through the base, and a result of another kind is refused.
    EXPECT_THROW(ObjectFromJson(R"({"__classType":"Logic.Models.Game.Offers.WeekendOfferModel"})", 351), Platform::InvalidCastError);
}

// A reward's Item may refer to models of unrelated types, here a chest reward and an item, through
// the same member.
TEST(OfferModelJsonTest, ContentRewardsNameAnyModel) {
    LoadedConfig config;
    const auto offer = std::dynamic_pointer_cast<SpecialOfferModel>(config.Read(
        R"({"__classType":"Logic.Models.Game.Offers.SpecialOfferModel","ContentRewards":[{"Item":"chest","Amount":{"_mantissa":1.0,"_exponent":"0"}},)"
        R"({"Item":"gold"},{"Item":"nowhere"}]})",
        350));
    ASSERT_TRUE(offer && offer->ContentRewards);
    // The reward whose name is unknown still counts: its entry stays in the list with a null Item,
    // so code that walks the list has to expect null.
    ASSERT_EQ(offer->ContentRewards->size(), 3u);
    EXPECT_EQ((*offer->ContentRewards)[0]->Item, config.Model<Logic::Models::Game::ChestReward>("chest"));
    EXPECT_EQ((*offer->ContentRewards)[1]->Item, config.Model<Logic::Models::Game::Items::Item>("gold"));
    EXPECT_EQ((*offer->ContentRewards)[2]->Item, nullptr);
    // An Amount missing from the text stays unset and does not become zero.
    EXPECT_FALSE((*offer->ContentRewards)[1]->Amount);

    const auto manager = std::dynamic_pointer_cast<ManagerOffer>(
        config.Read(R"({"__classType":"Logic.Models.Game.Offers.ManagerOffer","Researcher":"card"})", 358));
    // The manager's Researcher is typed as a card, and its name resolves to the card held by the
    // database.
    EXPECT_EQ(manager->Researcher, config.Model<Logic::Models::Game::Science::CardItem>("card"));
}

}  // namespace
