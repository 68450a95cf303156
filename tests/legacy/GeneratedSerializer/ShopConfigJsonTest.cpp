// The JSON form of the shop config and its companions, the chest rewards with their rule, and the
// caravan settings with their rewards and timings.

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
using Logic::Models::Game::Caravan::CaravanReward;
using Logic::Models::Game::Caravan::CaravanSettings;
using Logic::Models::Game::Caravan::CaravanTiming;
using Protobuf::ObjectPtr;
using Protobuf::ProtoValue;

TEST(ShopConfigJsonTest, NewAndSparseModelsWriteTheirAlwaysWrittenMembersAndReadBack) {
    // The models below keep plain pointers to these two objects, so both have to outlive the
    // table. Neither is given a name, and a reference to one is left out of the JSON: the card
    // price shows no Rarity and the chest reward is just {}.
    Items::ChestItem namelessChest;
    Science::RarityConfig namelessRarity;
    // Plain numbers, enums and time spans are expected even at their defaults, while unset
    // optionals are absent. A caravan's Rewards shows the difference: unset it is missing, but
    // holding an empty list it is written as [].
    const struct {
        ObjectPtr Model;
        const char* Json;
    } cases[] = {
        {Make<Shop::ShopItem>(), R"({"Icon":{},"TitleId":{},"DescriptionId":{},"Category":"BattlePass","BackId":0,"RequiredRank":0})"},
        {Make<Shop::ShopItem>([](auto& m) {
             // A set optional is written even when it holds zero, so Stacks and Cooldown appear
             // here but not in the case above.
             m.Stacks = 0;
             m.Cooldown = Platform::TimeSpan();
             m.Category = Shop::ShopCategory::Crystals;
         }),
         R"({"Icon":{},"TitleId":{},"DescriptionId":{},"Category":"Crystals","Stacks":0,"Cooldown":"00:00:00","BackId":0,"RequiredRank":0})"},
        {Make<Shop::ShopConfig>(),
         R"({"ManagersHeader":{},"ManagersTimer":{},"ChestsHeader":{},"CrystalsHeader":{},"TimeHeader":{},"ManaHeader":{},)"
         R"("ManagerRefreshTime":"00:00:00","VideoChestCooldown":"00:00:00"})"},
        {Make<Shop::CardPrice>([&](auto& m) { m.Rarity = &namelessRarity; }), R"({"AdWatchStackModifier":0.0,"RarityEnum":"Common"})"},
        {Make<Shop::CardRarityCount>([](auto& m) { m.Name = "c"; }), R"({"Name":"c","Level":0})"},
        {Make<Shop::CardSlotChance>(),
         R"({"SlotId":0,"CommonChance":0.0,"RareChance":0.0,"EpicChance":0.0,"SupremeChance":0.0,"CrystalCostChance":0.0,"AdWatchChance":0.0})"},
        {Make<Shop::TierIapPrice>([](auto& m) { m.Name = "t"; }), R"({"Name":"t"})"},
        {Make<ChestReward>([&](auto& m) { m.ChestItem = &namelessChest; }), "{}"},
        {Make<ChestReward::Rule>(), R"({"Multiplier":"Normal"})"},
        {Make<CaravanReward>(),
         R"({"RewardType":"IndustryResource","MaxPerInterval":0,"SecForCount":0.0,"Amount":0.0,"PerLevel":0.0,"IsAd":false,"Message":{}})"},
        {Make<CaravanSettings>(),
         R"({"AdsTiming":{"Interval":0.0,"Variance":0.0},"NormalTiming":{"Interval":0.0,"Variance":0.0},)"
         R"("AddCountResetInterval":"00:00:00","ShowDuration":"00:00:00"})"},
        {Make<CaravanSettings>([](auto& m) { m.Rewards.emplace(); }),
         R"({"AdsTiming":{"Interval":0.0,"Variance":0.0},"NormalTiming":{"Interval":0.0,"Variance":0.0},)"
         R"("AddCountResetInterval":"00:00:00","Rewards":[],"ShowDuration":"00:00:00"})"},
    };
    for (const auto& c : cases) ExpectJsonBothWays(c.Model, c.Json);

    // Optional members come back as no value or as the value they held.
    const auto bare = std::dynamic_pointer_cast<Shop::ShopItem>(ObjectFromJson("{}", 300));
    EXPECT_FALSE(bare->Stacks);
    EXPECT_FALSE(bare->Cooldown);
    // Zero in the document must give a set optional holding zero, not an unset one as in the bare
    // item.
    const auto zero = std::dynamic_pointer_cast<Shop::ShopItem>(ObjectFromJson(R"({"Stacks":0,"Cooldown":"00:00:00"})", 300));
    EXPECT_EQ(zero->Stacks, 0);
    EXPECT_EQ(zero->Cooldown, Platform::TimeSpan());
    const auto rule = std::dynamic_pointer_cast<ChestReward::Rule>(ObjectFromJson(R"({"Multiplier":"Epic"})", 41));
    EXPECT_EQ(rule->Multiplier, RuleMultiplier::Epic);
    // Limits that the document does not mention stay unset, whatever the multiplier is.
    EXPECT_FALSE(rule->ScienceMin);
    EXPECT_FALSE(rule->GoldMax);
}

TEST(ShopConfigJsonTest, NestedTagsAndTimingsFollowTheirOwnTypes) {
    // A nested class is tagged with a plus sign between the outer and the inner name; the same
    // name with a dot is refused below.
    const auto chest = std::dynamic_pointer_cast<ChestReward>(
        ObjectFromJson(R"({"GenerateRule":{"__classType":"Logic.Models.Game.ChestReward+Rule","Multiplier":"Fixed"}})", 40));
    ASSERT_TRUE(chest && chest->GenerateRule);
    EXPECT_EQ(chest->GenerateRule->Multiplier, RuleMultiplier::Fixed);
    EXPECT_EQ(FormatErrorOf([] { ObjectFromJson(R"({"GenerateRule":{"__classType":"Logic.Models.Game.ChestReward.Rule"}})", 40); }),
              "Invalid class type: Logic.Models.Game.ChestReward.Rule");

    // A timing object replaces what it holds and keeps the rest of the member's value.
    auto settings = Make<CaravanSettings>([](auto& m) { m.AdsTiming = {60.0, 5.0}; });
    // The interval goes from 60 to 3, the variance of 5 stays, and the unknown member Other is
    // skipped. The tag of a timing is spelled with a K, unlike the C++ namespace.
    ObjectFromJson(R"({"AdsTiming":{"Interval":3,"Other":null},"NormalTiming":{"__classType":"Logic.Models.Game.Karavan.KaravanTiming"}})", 310,
                   settings);
    EXPECT_EQ(settings->AdsTiming, (CaravanTiming{3.0, 5.0}));
    // The number may come as a string: "2.5" becomes 2.5, and the interval of 1 is kept from the
    // value passed in.
    EXPECT_EQ(std::get<CaravanTiming>(FromJson(R"({"Variance":"2.5"})", 311, ProtoValue(CaravanTiming{1.0, 0.0}))), (CaravanTiming{1.0, 2.5}));
    EXPECT_EQ(JsonOf(ProtoValue(CaravanTiming{1.5, 0.0})), R"({"Interval":1.5,"Variance":0.0})");
    // Key 311 is the timing, so the tag of the settings class is refused although it is a sibling
    // type.
    EXPECT_EQ(FormatErrorOf([] { FromJson(R"({"__classType":"Logic.Models.Game.Karavan.KaravanSettings"})", 311); }),
              "Invalid class type: Logic.Models.Game.Karavan.KaravanSettings");
    EXPECT_EQ(FormatErrorOf([] { ObjectFromJson(R"({"AdsTiming":[1,2]})", 310); }), "Unexpected token type: StartArray");
}

TEST(ShopConfigJsonTest, ReferenceListsReadAgainstTheLoadedDatabase) {
    LoadedConfig config;
    // Names in the document are looked up among the loaded models, so the result points at the
    // database's own objects instead of at copies.
    const auto shop = std::dynamic_pointer_cast<Shop::ShopConfig>(
        config.Read(R"({"ShopItems":["shopChest","shopChest"],"CardPrices":[],"HardItem":"gem","_iapTires":["tier1"]})", 302));
    ASSERT_TRUE(shop);
    const auto* item = config.Model<Shop::ShopItem>("shopChest");
    // A name listed twice gives the same pointer twice; duplicates are not merged.
    EXPECT_EQ(shop->ShopItems, (std::vector<const Shop::ShopItem*>{item, item}));
    EXPECT_EQ(shop->CardPrices, std::vector<const Shop::CardPrice*>{});
    // A list missing from the document stays unset, whereas the [] given for CardPrices becomes a
    // list with no elements.
    EXPECT_FALSE(shop->SlotChances);
    EXPECT_EQ(shop->HardItem, config.Model<Items::Item>("gem"));
    ASSERT_TRUE(shop->_iapTires);
    EXPECT_EQ((*shop->_iapTires)[0]->_iapId, "store.tier1");

    // The caravan's reward list keeps what it held and appends one slot per name.
    const auto* first = config.Model<CaravanReward>("caravanGold");
    // Starting with two entries, the read adds caravanGold as the third and a null for the unknown
    // name as the fourth. Code walking such a list has to expect null slots.
    auto settings = Make<CaravanSettings>([&](auto& m) { m.Rewards = std::vector<const CaravanReward*>{first, first}; });
    config.Read(R"({"Rewards":["caravanGold","nowhere"]})", 310, settings);
    EXPECT_EQ(settings->Rewards, (std::vector<const CaravanReward*>{first, first, first, nullptr}));

    // An unknown name in a single reference gives null and does not fail the read. The elements of
    // _reward are objects written in place, but the Item inside each is again looked up by name.
    const auto chest = std::dynamic_pointer_cast<ChestReward>(config.Read(R"({"ChestItem":"nowhere","_reward":[{"Item":"gold"}]})", 40));
    EXPECT_EQ(chest->ChestItem, nullptr);
    ASSERT_TRUE(chest->_reward);
    EXPECT_EQ((*chest->_reward)[0]->Item, config.Model<Items::Item>("gold"));
}

}  // namespace
