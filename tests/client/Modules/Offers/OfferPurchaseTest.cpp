/*
 * Follows the purchase of an offer from the tap to the shown reward, with a payment whose answer
 * each test supplies. Purchase starts a payment for a live offer and waits. On success the reward
 * view starts recording, the rewards are granted, the offer leaves the list and the view is shown;
 * on failure nothing changes. The callback then gets the result, and an offer that is no longer
 * live gets false without a payment.
 */
#include "Modules/Offers/OfferPurchase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameLogic/Common/Updater/IUpdatable.h"
#include "support/ScreenTestWorld.h"

namespace Modules::Offers {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::StoreItemId;

class OfferPurchaseTest : public testing::Test {
protected:
    // A constructor body runs after the members are initialised, even those declared further down,
    // so the world is ready and each test starts with its offers triggered.
    OfferPurchaseTest() { world.TriggerOffers(); }

    bool Live(const char* id) {
        const auto& offers = world.Offers()->Offer();
        for (std::size_t i = 0; i < offers.Count(); ++i)
            if (offers.At(i)->Id() == StoreItemId(id)) return true;
        return false;
    }
    // Each answer is appended, so the list shows how often the callback ran as well as what it
    // got. It captures the fixture and must not outlive it.
    OfferPurchase::Done Record() {
        return [this](bool success) { answers.push_back(success); };
    }

    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Offers};
    // Takes its parts from the world, which therefore has to be declared above it.
    OfferPurchase purchase{world.Offers(), world.scenarios, world.rewardView};
    std::vector<bool> answers;
};

TEST_F(OfferPurchaseTest, APaidOfferIsRecordedBeforeItsRewardsArriveThenTakenAndShownOnce) {
    ASSERT_TRUE(Live("offer_bundle"));
    const BigDouble gold = world.Held("gold");
    bool liveWhenRecording = false;
    BigDouble goldWhenRecording;
    // Takes a snapshot at the moment recording starts. The offer must still be live and the gold
    // unchanged, because a recording begun after the grant would miss the 100 gold.
    world.rewardView->OnStartRecording = [&] {
        liveWhenRecording = Live("offer_bundle");
        goldWhenRecording = world.Held("gold");
    };

    purchase.Purchase(StoreItemId("offer_bundle"), Record());
    ASSERT_EQ(world.scenarios->Purchases.size(), 1u);
    EXPECT_EQ(world.scenarios->Purchases[0].Target, "offer_bundle");
    // Compared before the answer, while the offer is still in the list to be read.
    EXPECT_EQ(world.scenarios->Purchases[0].Price, world.Offers()->Offer().At(0)->Price());
    EXPECT_TRUE(world.rewardView->Calls.empty());
    ASSERT_TRUE(world.scenarios->Answer("offer_bundle", true));

    EXPECT_TRUE(liveWhenRecording);
    EXPECT_EQ(goldWhenRecording, gold);
    EXPECT_EQ(world.Held("gold"), gold + BigDouble(100.0));
    EXPECT_FALSE(Live("offer_bundle"));
    EXPECT_EQ(world.rewardView->Calls, (std::vector<std::string>{"StartRecording", "Show"}));
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(OfferPurchaseTest, AFailedPaymentGrantsAndRecordsNothing) {
    const BigDouble gold = world.Held("gold");
    purchase.Purchase(StoreItemId("offer_bundle"), Record());
    ASSERT_TRUE(world.scenarios->Answer("offer_bundle", false));
    EXPECT_EQ(world.Held("gold"), gold);
    EXPECT_TRUE(Live("offer_bundle"));
    EXPECT_TRUE(world.rewardView->Calls.empty());
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The offer can be bought again after the failure.
    purchase.Purchase(StoreItemId("offer_bundle"), Record());
    EXPECT_EQ(world.scenarios->Purchases.size(), 2u);
}

TEST_F(OfferPurchaseTest, ADoubleTapPaysOnce) {
    purchase.Purchase(StoreItemId("offer_bundle"), Record());
    purchase.Purchase(StoreItemId("offer_bundle"), Record());
    // The second tap is dropped while the first payment is open. Its callback is not called
    // either, which is why a single answer is expected below.
    EXPECT_EQ(world.scenarios->Purchases.size(), 1u);
    EXPECT_TRUE(purchase.IsPurchasing(StoreItemId("offer_bundle")));
    ASSERT_TRUE(world.scenarios->Answer("offer_bundle", true));
    EXPECT_FALSE(purchase.IsPurchasing(StoreItemId("offer_bundle")));
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(OfferPurchaseTest, AnOfferTakenOrEndedBeforeTheTapStartsNoPurchase) {
    // Taken: bought once already.
    world.scenarios->Results["offer_bundle"] = true;
    // The preset result answers the payment at once. The first call gets true, and the second
    // finds the offer gone and gets false, with no new payment.
    purchase.Purchase(StoreItemId("offer_bundle"), Record());
    purchase.Purchase(StoreItemId("offer_bundle"), Record());
    EXPECT_EQ(world.scenarios->Purchases.size(), 1u);

    // Ended: the weekday offer of a Tuesday, a day and a half later.
    world.core.clock->SetUtcNow(Platform::DateTime(2026, 6, 2, 10, 0, 0, Platform::DateTimeKind::Utc));
    world.TriggerOffers();
    ASSERT_TRUE(Live("weekday_deal"));
    world.core.clock->SetUtcNow(Platform::DateTime(2026, 6, 3, 12, 0, 0, Platform::DateTimeKind::Utc));
    // Update comes after the clock is moved, so that the offers are checked against the new time.
    std::dynamic_pointer_cast<GameLogic::Common::Updater::IUpdatable>(world.Offers())->Update();
    ASSERT_FALSE(Live("weekday_deal"));
    // The earlier successful purchase left calls in the view, so the test compares with a copy and
    // not with an empty list.
    const auto calls = world.rewardView->Calls;
    purchase.Purchase(StoreItemId("weekday_deal"), Record());
    EXPECT_EQ(world.scenarios->Purchases.size(), 1u);
    EXPECT_EQ(world.rewardView->Calls, calls);
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false}));
}

}  // namespace
}  // namespace Modules::Offers
