/*
 * Checks items, colors, chest rewards and world models, first as plain objects and then through
 * the serializer. The round trips hand over a pointer to a base class or a model with references,
 * and expect the exact kind and the same referenced objects back. References resolve through the
 * context's Known table, so each referenced model is entered there before the read. Models point
 * to each other with raw pointers, which makes the test's shared pointers their owners.
 */
#include "Logic/Models/Game/Items/Item.h"

#include <gtest/gtest.h>

#include "Logic/Models/Game/ChestReward.h"
#include "Logic/Models/Game/IntColor.h"
#include "Logic/Models/Game/WorldModels.h"
#include "ModelFixture.h"
#include "errors/Error.h"

namespace {

using namespace Logic::Models::Game;
using namespace Logic::Models::Game::Items;
using Logic::Game::BigNumber;
using Logic::Game::ItemAmount;

TEST(ItemTest, TextNamesTheExactKindAndTitleColorReadsHex) {
    const auto item = ModelFixture::Named<Item>("gem");
    const auto chest = ModelFixture::Named<ChestItem>("gem");
    EXPECT_EQ(item->ToString(), "Item:gem");
    // Even through a base reference the text names ChestItem, so the kind comes from the object
    // and not from the static type.
    EXPECT_EQ(static_cast<const Item&>(*chest).ToString(), "ChestItem:gem");
    // The hash ignores the kind: an Item and a ChestItem of one name hash alike.
    EXPECT_EQ(item->GetHashCode(), chest->GetHashCode());

    // Two hex digits per channel: FF is 255 and gives 1.0, 80 is 128 and gives 128/255, 00 gives
    // 0. Alpha is not in the text and reads as 1.
    item->_titleColor = "FF8000";
    const auto c = item->TitleColor();
    EXPECT_FLOAT_EQ(c.R, 1.0F);
    EXPECT_FLOAT_EQ(c.G, 128.0F / 255.0F);
    EXPECT_FLOAT_EQ(c.B, 0.0F);
    EXPECT_FLOAT_EQ(c.A, 1.0F);
    item->_titleColor = "FF80";
    // The field takes any text; the four-digit one fails only when the color is read.
    EXPECT_THROW(item->TitleColor(), Platform::FormatError);
}

TEST(ItemTest, IntColorUnpacksTheLow24Bits) {
    // From the high byte down, 0x12 is 18, 0xAB is 171 and 0x34 is 52.
    const IntColor color(0x12AB34);
    EXPECT_EQ(color.R, 18);
    EXPECT_EQ(color.G, 171);
    EXPECT_EQ(color.B, 52);
    EXPECT_EQ(color.ToString(), "#12AB34FF");
    // The top byte 0x7F is dropped and does not become alpha, which still prints as FF.
    const IntColor high(static_cast<std::int32_t>(0x7F12AB34));
    EXPECT_EQ(high.ToString(), "#12AB34FF");
    EXPECT_EQ(IntColor::FromColor(color.ToColor()).ToString(), "#12AB34FF");
}

TEST(ItemTest, ChestRewardHasFixedContentOnlyWithoutARule) {
    const auto gem = ModelFixture::Named<Item>("gem");
    ChestReward reward;
    reward._reward = std::vector{std::make_shared<ItemAmount>(gem.get(), std::make_shared<BigNumber>(3))};
    EXPECT_FALSE(reward.IsRule());
    EXPECT_EQ(reward.Reward().size(), 1u);
    // The fixed list is still assigned, yet from here on Reward() answers empty, because a rule
    // takes precedence over it.
    reward.GenerateRule = std::make_shared<ChestReward::Rule>();
    EXPECT_TRUE(reward.IsRule());
    EXPECT_TRUE(reward.Reward().empty());
    EXPECT_TRUE(ChestReward().Reward().empty());
}

TEST(ItemTest, KindsAndChestRewardsRoundTripThroughTheirBase) {
    Fixture::Context context;
    const auto coin = ModelFixture::Named<Item>("coin");
    context.Known["coin"] = coin;
    auto producer = ModelFixture::Named<IndustryItem>("mill");
    producer->_titleColor = "00FF00";
    producer->TitleId.Key = "mill.title";
    producer->Production = std::make_shared<ItemAmount>(coin.get(), std::make_shared<BigNumber>(2));
    producer->ProductionTime = Platform::TimeSpan::FromSeconds(30);
    producer->_cost = std::vector{std::make_shared<ItemAmount>(coin.get(), std::make_shared<BigNumber>(10))};

    // The cast makes RoundTrip write and read an Item, so the cast back below succeeds only if the
    // data carries the actual kind.
    const auto read = ModelFixture::RoundTrip(std::static_pointer_cast<Item>(producer), context);
    const auto mill = std::dynamic_pointer_cast<IndustryItem>(read);
    ASSERT_TRUE(mill);
    EXPECT_EQ(mill->Name, "mill");
    EXPECT_EQ(mill->_titleColor, "00FF00");
    EXPECT_EQ(mill->TitleId.Key, "mill.title");
    EXPECT_EQ(mill->Production->Item, coin.get());
    EXPECT_EQ(mill->ProductionTime.Ticks(), producer->ProductionTime.Ticks());
    ASSERT_TRUE(mill->Cost());
    EXPECT_EQ((*mill->Cost())[0]->Amount->ToInt(), 10);
    // A list that was never assigned comes back unset.
    EXPECT_FALSE(mill->UnlockRequirements());

    auto chestItem = ModelFixture::Named<ChestItem>("box");
    context.Known["box"] = chestItem;
    auto reward = ModelFixture::Named<ChestReward>("daily");
    reward->ChestItem = chestItem.get();
    reward->GenerateRule = std::make_shared<ChestReward::Rule>();
    reward->GenerateRule->Multiplier = RuleMultiplier::Premium;
    reward->GenerateRule->GoldMax = std::make_shared<BigNumber>(40);
    const auto readReward = ModelFixture::RoundTrip(reward, context);
    EXPECT_EQ(readReward->ChestItem, chestItem.get());
    ASSERT_TRUE(readReward->GenerateRule);
    EXPECT_EQ(readReward->GenerateRule->Multiplier, RuleMultiplier::Premium);
    EXPECT_EQ(readReward->GenerateRule->GoldMax->ToInt(), 40);

    auto skip = ModelFixture::Named<Logic::Models::Game::TimeSkip::TimeSkipItem>("skip");
    // TimeSkipItem has a TitleId of its own that hides the one in Item. Both have to survive, so
    // the inherited one is reached through a cast to the base.
    skip->TitleId.Key = "own";
    static_cast<Item&>(*skip).TitleId.Key = "inherited";
    const auto readSkip = std::dynamic_pointer_cast<Logic::Models::Game::TimeSkip::TimeSkipItem>(
        ModelFixture::RoundTrip(std::static_pointer_cast<Item>(skip), context));
    ASSERT_TRUE(readSkip);
    EXPECT_EQ(readSkip->TitleId.Key, "own");
    EXPECT_EQ(static_cast<const Item&>(*readSkip).TitleId.Key, "inherited");
}

TEST(ItemTest, WorldModelHashesByNameAndKeepsItsReferences) {
    Fixture::Context context;
    const auto speed = ModelFixture::Named<Item>("speed");
    const auto industry = ModelFixture::Named<IndustryModel>("farm");
    context.Known["speed"] = speed;
    context.Known["farm"] = industry;
    auto world = ModelFixture::Named<WorldModel>("main");
    // Two separate objects of one name must hash alike, so the hash can't depend on the address.
    EXPECT_EQ(world->GetHashCode(), ModelFixture::Named<WorldModel>("main")->GetHashCode());
    world->SpeedBooster = speed.get();
    world->_industryConfigs = std::vector<const IndustryModel*>{industry.get()};
    world->AllIndustries.Path = "icons/all";
    const auto read = ModelFixture::RoundTrip(world, context);
    EXPECT_EQ(read->SpeedBooster, speed.get());
    ASSERT_TRUE(read->IndustryConfigs());
    EXPECT_EQ((*read->IndustryConfigs())[0], industry.get());
    EXPECT_EQ(read->AllIndustries.Path, "icons/all");
}

}  // namespace
