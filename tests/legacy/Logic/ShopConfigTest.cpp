/*
 * Checks the lookup maps that shop configs derive from their lists and fields, and round trips of
 * a shop item and a shop config. Each map is built on first use and then kept, so the source
 * fields have to be filled before the first call, and later changes to them do not show. Maps
 * built from lists refuse two entries with the same key. The lists hold plain pointers, so the
 * tests keep the tiers and prices alive beside the config.
 */
#include "Logic/Models/Game/Shop/ShopModels.h"

#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "errors/Error.h"

namespace {

using namespace Logic::Models::Game::Shop;

// The tier's name becomes its key in the map and the product becomes the value found there.
std::shared_ptr<TierIapPrice> Tier(const std::string& name, const std::string& product) {
    auto tier = ModelFixture::Named<TierIapPrice>(name);
    tier->_iapId = product;
    return tier;
}

TEST(ShopConfigTest, TierIapsIsBuiltOnceThereAreTiersAndThenKept) {
    ShopConfig shop;
    // Without tiers the answer is null, and that null is not kept: the same shop builds its map
    // once the list is set below.
    EXPECT_EQ(shop.TierIaps(), nullptr);
    const auto a = Tier("a", "p1"), b = Tier("b", "p2");
    shop._iapTires = std::vector<const TierIapPrice*>{a.get(), b.get()};
    const auto* map = shop.TierIaps();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->at("a").Value(), "p1");
    EXPECT_EQ(map->at("b").Value(), "p2");
    // The second call returns the same pointer, so the map was not rebuilt.
    EXPECT_EQ(shop.TierIaps(), map);

    ShopConfig twice;
    // Same name but another product: the name alone decides what is a duplicate, and the error
    // quotes it.
    const auto again = Tier("a", "p3");
    twice._iapTires = std::vector<const TierIapPrice*>{a.get(), again.get()};
    try {
        twice.TierIaps();
        ADD_FAILURE() << "a duplicate tier was taken";
    } catch (const Platform::ArgumentError& error) {
        EXPECT_NE(std::string(error.what()).find("'a'"), std::string::npos);
    }
}

TEST(ShopConfigTest, CachedMapsAreTheSameObjectAndRarityPricesRefuseDuplicates) {
    CardSlotChance slot;
    slot.EpicChance = 0.25;
    const auto& chances = slot.RarityChances();
    // The map was built while the chance was 0.25, so it still answers 0.25 after the field
    // becomes 0.5.
    slot.EpicChance = 0.5;
    EXPECT_EQ(&slot.RarityChances(), &chances);
    EXPECT_EQ(chances.at(CardRarity::Epic), 0.25);

    CardRarityCount counts;
    counts.RareCount = std::make_shared<Logic::Game::BigNumber>(2);
    EXPECT_EQ(&counts.RarityCounts(), &counts.RarityCounts());
    EXPECT_EQ(counts.RarityCounts().at(CardRarity::Rare), counts.RareCount);

    ShopConfig shop;
    CardPrice rare, epic, rareAgain;
    rare.RarityEnum = rareAgain.RarityEnum = CardRarity::Rare;
    epic.RarityEnum = CardRarity::Epic;
    shop.CardPrices = std::vector<const CardPrice*>{&rare, &epic};
    EXPECT_EQ(shop.RarityPrices().at(CardRarity::Epic), &epic);
    EXPECT_EQ(&shop.RarityPrices(), &shop.RarityPrices());
    // A new config is needed here, because the first one already keeps its map and would not look
    // at a changed list.
    ShopConfig twice;
    twice.CardPrices = std::vector<const CardPrice*>{&rare, &rareAgain};
    EXPECT_THROW(twice.RarityPrices(), Platform::ArgumentError);
}

TEST(ShopConfigTest, ShopItemAndConfigRoundTrip) {
    Fixture::Context context;
    const auto hard = ModelFixture::Named<Logic::Models::Game::Items::Item>("gems");
    context.Known["gems"] = hard;
    auto item = ModelFixture::Named<ShopItem>("pack");
    item->Category = ShopCategory::Managers;
    item->Stacks = 0;  // present though zero
    item->Cooldown = Platform::TimeSpan::FromMinutes(5);
    item->Currency = std::make_shared<Logic::Game::ItemAmount>(hard.get(), std::make_shared<Logic::Game::BigNumber>(100));
    const auto readItem = ModelFixture::RoundTrip(item, context);
    EXPECT_EQ(readItem->Category, ShopCategory::Managers);
    EXPECT_EQ(readItem->Stacks, 0);
    EXPECT_EQ(readItem->Cooldown->Ticks(), item->Cooldown->Ticks());
    EXPECT_EQ(readItem->Currency->Item, hard.get());
    // Makes the item that was just read available by name, so that the shop's list resolves to
    // this object and not to the one written.
    context.Known["pack"] = readItem;

    auto shop = ModelFixture::Named<ShopConfig>("shop");
    shop->HardItem = hard.get();
    shop->ShopItems = std::vector<const ShopItem*>{readItem.get()};
    shop->ManagerRefreshTime = Platform::TimeSpan::FromMinutes(90);
    const auto readShop = ModelFixture::RoundTrip(shop, context);
    EXPECT_EQ(readShop->HardItem, hard.get());
    EXPECT_EQ((*readShop->ShopItems)[0], readItem.get());
    EXPECT_EQ(readShop->ManagerRefreshTime.Ticks(), shop->ManagerRefreshTime.Ticks());
}

}  // namespace
