/*
 * Covers small records kept in the game state: planned offers, a booster, tutorial progress and a
 * shop slot. The time checks take no time argument; they read the current clock, which the fixture
 * replaces with a manual one set to a fixed moment. The other tests check default values, round
 * trips and the shop item made from a slot.
 */
#include "Logic/Game/StateRecords.h"

#include <gtest/gtest.h>

#include "Logic/Models/Game/Offers/OfferModels.h"
#include "Logic/Models/Game/Shop/ShopModels.h"
#include "Logic/Player/ShopState.h"
#include "ModelFixture.h"
#include "time/LocalTimeZone.h"
#include "time/ManualClock.h"

namespace {

using namespace Logic::Game;
using Platform::DateTime;

// Members are initialised in the order they are declared, so Now must stay above Zone, whose clock
// is built from it.
struct StateRecordsTest : ::testing::Test {
    DateTime Now{2024, 5, 1, 12, 0, 0};
    Platform::ScopedLocalTimeZone Zone{std::make_shared<Platform::ManualClock>(Now)};
};

TEST_F(StateRecordsTest, OfferAndBoostTimesAreReadOnTheCurrentClock) {
    PlannedOffer offer;
    // An absent start time means the offer may start at once, while an absent end time means it
    // never ends by itself.
    EXPECT_TRUE(offer.CanStart());
    EXPECT_FALSE(offer.CanEnd());
    offer.StartTime = Now.AddMinutes(1);
    // The end is inclusive: an end time equal to the current time already counts as reached.
    offer.EndTime = Now;
    EXPECT_FALSE(offer.CanStart());
    EXPECT_TRUE(offer.CanEnd());

    X2BoosterState boost;
    // A booster with no end time is inactive, unlike an offer, for which a missing end leaves it
    // running.
    EXPECT_FALSE(boost.IsActive());
    boost.EndTime = Now.AddMinutes(-1);
    EXPECT_FALSE(boost.IsActive());
    boost.EndTime = Now.AddMinutes(1);
    EXPECT_TRUE(boost.IsActive());
}

TEST_F(StateRecordsTest, TutorialListsAnIdOnceAndRecordsRoundTrip) {
    auto tutorial = std::make_shared<TutorialState>();
    tutorial->ReportScenarioComplete("intro");
    // Reporting the same scenario again is harmless and leaves the count at 1.
    tutorial->ReportScenarioComplete("intro");
    EXPECT_EQ(tutorial->CompletedCount(), 1);
    EXPECT_TRUE(tutorial->IsCompleted("intro"));
    EXPECT_FALSE(tutorial->IsCompleted("shop"));

    Fixture::Context context;
    const auto read = ModelFixture::RoundTrip(tutorial, context);
    EXPECT_EQ(read->_completedTutorials, tutorial->_completedTutorials);

    auto offers = std::make_shared<OffersState>();
    EXPECT_EQ(offers->WeekNumber, 1);
    auto special = ModelFixture::Named<Logic::Models::Game::Offers::SpecialOfferModel>("spring");
    context.Known["spring"] = special;
    auto planned = std::make_shared<PlannedOffer>();
    planned->Id = "p1";
    planned->EndTime = Now;
    planned->Model = special.get();
    offers->PlannedOffers->push_back(planned);
    // A value other than the default of 1, so that reading it back proves it was written.
    offers->WeekNumber = 7;
    const auto readOffers = ModelFixture::RoundTrip(offers, context);
    ASSERT_EQ(readOffers->PlannedOffers->size(), 1u);
    EXPECT_EQ((*readOffers->PlannedOffers)[0]->Model, special.get());
    EXPECT_EQ((*readOffers->PlannedOffers)[0]->EndTime->Ticks(), Now.Ticks());
    // The start time was never set, and it must come back absent and not as some default date.
    EXPECT_FALSE((*readOffers->PlannedOffers)[0]->StartTime);
    EXPECT_EQ(readOffers->WeekNumber, 7);
}

TEST_F(StateRecordsTest, ShopSlotMakesAManagersShopItemOfOnePurchase) {
    Logic::Player::ShopManagerSlot slot;
    slot.PurchaseName = "slot1";
    slot.Currency = std::make_shared<ItemAmount>(nullptr, std::make_shared<BigNumber>(3));
    const auto item = slot.GetShopItem();
    EXPECT_EQ(item->Name, "slot1");
    // The item shares the slot's currency object; it is not a copy.
    EXPECT_EQ(item->Currency, slot.Currency);
    EXPECT_EQ(item->Category, Logic::Models::Game::Shop::ShopCategory::Managers);
    EXPECT_EQ(item->Stacks, 1);
}

}  // namespace
