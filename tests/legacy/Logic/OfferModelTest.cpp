/*
 * Checks what an offer presents as its content and that a concrete offer survives serialization
 * when handled as its abstract base. Content is worked out from the content rewards: a chest is
 * shown through its chest item, a plain item as itself, and both keep the amounts of their
 * entries. The entries hold raw model pointers, so the models made in each test must outlive the
 * offer that names them.
 */
#include "Logic/Models/Game/Offers/OfferModels.h"

#include <gtest/gtest.h>

#include "Logic/Models/Game/ChestReward.h"
#include "Logic/Models/Game/Items/Item.h"
#include "ModelFixture.h"
#include "errors/Error.h"

namespace {

using namespace Logic::Models::Game;
using namespace Logic::Models::Game::Offers;
using Logic::Game::BigNumber;

std::shared_ptr<OfferReward> Entry(const Logic::Models::Base::Model* model, int amount) {
    auto entry = std::make_shared<OfferReward>();
    entry->Item = model;
    entry->Amount = std::make_shared<BigNumber>(amount);
    return entry;
}

TEST(OfferModelTest, ContentKeepsOrderAndTheEntriesOwnAmounts) {
    const auto box = ModelFixture::Named<Items::ChestItem>("box");
    auto chest = ModelFixture::Named<ChestReward>("c");
    chest->ChestItem = box.get();
    const auto gold = ModelFixture::Named<Items::Item>("g");
    SpecialOfferModel offer;
    offer.ContentRewards = std::vector{Entry(chest.get(), 2), Entry(gold.get(), 100)};
    const auto content = offer.Content();
    ASSERT_EQ(content.size(), 2u);
    // The chest is replaced by the box it points to, while the amount is compared as a pointer:
    // the content shares the entry's amount object instead of making a new one.
    EXPECT_EQ(content[0]->Item, box.get());
    EXPECT_EQ(content[0]->Amount, (*offer.ContentRewards)[0]->Amount);
    EXPECT_EQ(content[1]->Item, gold.get());
    EXPECT_EQ(content[1]->Amount->ToInt(), 100);
    EXPECT_TRUE(offer.IapId().IsEmpty());

    offer.ContentRewards->clear();
    EXPECT_TRUE(offer.Content().empty());
    // A cleared list gives empty content, but a list that is absent altogether throws, as does a
    // reward that is neither an item nor a chest, such as the rarity below.
    offer.ContentRewards.reset();
    EXPECT_THROW(offer.Content(), Platform::InvalidOperationError);
    const auto rarity = ModelFixture::Named<Science::RarityConfig>("epic");
    offer.ContentRewards = std::vector{Entry(rarity.get(), 1)};
    EXPECT_THROW(offer.Content(), Platform::InvalidOperationError);
}

TEST(OfferModelTest, KindsRoundTripThroughTheAbstractBase) {
    Fixture::Context context;
    const auto gold = ModelFixture::Named<Items::Item>("g");
    context.Known["g"] = gold;
    auto offer = ModelFixture::Named<WeekendOfferModel>("weekend");
    offer->Week = 12;
    offer->Type = OfferType::Timehack;
    offer->_iapId = "store.weekend";
    offer->ContentRewards = std::vector{Entry(gold.get(), 5)};
    // The cast makes the round trip start from the base type, so the concrete kind has to come
    // back from the written data for the dynamic cast to succeed.
    const auto read = std::dynamic_pointer_cast<WeekendOfferModel>(ModelFixture::RoundTrip(std::static_pointer_cast<BaseOfferModel>(offer), context));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Name, "weekend");
    EXPECT_EQ(read->Week, 12);
    EXPECT_EQ(read->Type, OfferType::Timehack);
    EXPECT_EQ(read->IapId().Value(), "store.weekend");
    EXPECT_EQ(read->Content()[0]->Item, gold.get());
}

}  // namespace
