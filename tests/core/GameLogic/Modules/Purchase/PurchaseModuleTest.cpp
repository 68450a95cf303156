// Paying prices through a world's purchase module, with the ads and store fakes answering as their
// contract says.

#include "GameLogic/Modules/Purchase/PurchaseModule.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Analytics/Events/GameEvents/AdsEvents.h"
#include "Analytics/Events/GameEvents/IapEvents.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "support/FakeAdsProvider.h"
#include "support/FakeIapProvider.h"
#include "support/RecordingAnalyticsProvider.h"
#include "support/TestWorld.h"

namespace {

using GameLogic::Modules::Purchase::IPurchaseModule;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::AdPlacement;
using TypedEntities::IapId;
using TypedEntities::ItemId;
using TypedEntities::Price;

// Price takes its parts in the order item, product, ad; each of these helpers fills one and leaves
// the others empty.
Price Currency(const char* item, double amount) {
    return Price(Balance::ItemQuantity(ItemId(item), BigDouble(amount)), std::nullopt, std::nullopt);
}
Price Ad(const char* placement) { return Price(std::nullopt, std::nullopt, AdPlacement(placement)); }
Price Product(const char* product) { return Price(std::nullopt, IapId(product), std::nullopt); }

// The outcome passed to a callback. Equality also compares the optional text, so no error and an
// empty error are different answers, which the "ad closed" rows rely on.
struct Answer {
    bool success = false;
    std::optional<std::string> error;
    bool operator==(const Answer&) const = default;
};

// A main world with the fakes bound as the application binds its providers.
struct PurchaseWorld {
    CoreTests::TestWorld test;
    std::shared_ptr<CoreTests::FakeAdsProvider> ads = std::make_shared<CoreTests::FakeAdsProvider>();
    std::shared_ptr<CoreTests::FakeIapProvider> iap = std::make_shared<CoreTests::FakeIapProvider>();
    std::shared_ptr<CoreTests::RecordingAnalyticsProvider> analytics =
        std::make_shared<CoreTests::RecordingAnalyticsProvider>();
    std::shared_ptr<IPurchaseModule> module;
    std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> resources;
    // Filled by the callbacks from Record in the order the answers arrive, not the order the
    // payments were started.
    std::vector<Answer> answers;

    PurchaseWorld() {
        // The ads provider is the application's, the store provider is bound into the built world.
        test.parent->BindInstance<PluginsIntegration::Ads::IAdsProvider>(ads);
        test.parent->Resolve<NewLogic::Analytics::AnalyticsService>()->AddProvider(analytics);
        auto& c = test.Build();
        // Must come before the module is resolved, so that the module is created with the fake
        // store.
        c.BindInstance<PluginsIntegration::Payments::IIapProvider>(iap);
        module = c.Resolve<IPurchaseModule>();
        // The interface and the class must resolve to one object; with two, each would keep its
        // own record of payments in flight.
        EXPECT_EQ(module.get(), c.Resolve<GameLogic::Modules::Purchase::PurchaseModule>().get());
        resources = c.Resolve<GameLogic::Modules::Resource::IResourceModule>();
    }

    IPurchaseModule::Callback Record() {
        // The callback captures this world, so the world must outlive any payment it was handed
        // to.
        return [this](bool success, const std::optional<std::string>& error) { answers.push_back({success, error}); };
    }
    // Read through the saved state and not through the built world, so the counters can still be
    // checked after that world has been destroyed.
    const PlayerState::Statistic::StatState& Stats() const { return *test.state->Common->Stats; }
};

// Deriving from PurchaseWorld gives each test its own world and lets it use module, ads and iap by
// their plain names.
struct PurchaseModuleTest : ::testing::Test, PurchaseWorld {};

TEST_F(PurchaseModuleTest, EachKindOfPriceReportsCountsAndSendsItsEvents) {
    struct Case {
        const char* name;
        Price price;
        // Called after Purchase has returned; rows with none expect the answer to have come within
        // Purchase itself.
        std::function<void(PurchaseWorld&)> answer;  // what the provider does afterwards
        Answer expected;
        std::vector<std::string> events;
        int watched;
        int iaps;
        double gold;  // held afterwards, of 10
    };
    const auto none = [](PurchaseWorld&) {};
    // The world starts with 10 gold: a price of 4 leaves 6, a price of 10 is still affordable and
    // leaves 0, and a price of 11 fails and takes nothing. When a price has both currency and an
    // ad, the currency is paid (10 - 3 = 7) and no ad event is sent.
    const Case cases[] = {
        {"currency", Currency("gold", 4), none, {true, std::nullopt}, {}, 0, 0, 6},
        {"currency, all of it", Currency("gold", 10), none, {true, std::nullopt}, {}, 0, 0, 0},
        {"currency short", Currency("gold", 11), none, {false, std::nullopt}, {}, 0, 0, 10},
        {"currency before an ad",
         Price(Balance::ItemQuantity(ItemId("gold"), BigDouble(3)), std::nullopt, AdPlacement("boost")), none,
         {true, std::nullopt}, {}, 0, 0, 7},
        {"free", Price(), none, {true, std::nullopt}, {}, 0, 0, 10},
        {"ad watched", Ad("boost"), [](PurchaseWorld& t) { t.ads->CompleteReward(); }, {true, std::nullopt},
         {"p_ads_request", "p_ads_finish"}, 1, 0, 10},
        {"ad closed", Ad("boost"), [](PurchaseWorld& t) { t.ads->Cancel(); }, {false, std::nullopt},
         {"p_ads_request", "p_ads_cancel"}, 0, 0, 10},
        {"ad closed, empty text", Ad("boost"), [](PurchaseWorld& t) { t.ads->Fail(""); }, {false, ""},
         {"p_ads_request", "p_ads_cancel"}, 0, 0, 10},
        {"ad failed", Ad("boost"), [](PurchaseWorld& t) { t.ads->Fail("NetworkError"); }, {false, "NetworkError"},
         {"p_ads_request", "p_ads_fail"}, 0, 0, 10},
        {"no video", Ad("boost"), none, {false, "no ads"}, {"p_ads_request", "p_ads_fail"}, 0, 0, 10},
        {"bought", Product("gems"), [](PurchaseWorld& t) { t.iap->CompletePurchase(4.99, "EUR", "t-1"); },
         {true, std::nullopt}, {"iap_first", "iap_complete"}, 0, 1, 10},
        {"purchase cancelled", Product("gems"), [](PurchaseWorld& t) { t.iap->CancelPurchase(); },
         {false, std::nullopt}, {}, 0, 0, 10},
        {"purchase declined", Product("gems"), [](PurchaseWorld& t) { t.iap->FailPurchase("PaymentDeclined"); },
         {false, "PaymentDeclined"}, {}, 0, 0, 10},
        {"product unavailable", Product("gone"), none, {false, "ProductUnavailable"}, {}, 0, 0, 10},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A new world per row, since gold, counters and events add up: after an earlier purchase
        // the "bought" row would no longer send iap_first.
        PurchaseWorld t;
        // The fakes are set up before the payment because the "no video" and "product unavailable"
        // rows are answered during the Purchase call.
        t.ads->SetHaveRewardedVideo(std::string(row.name) != "no video");
        t.iap->SetUnavailable("gone");
        t.module->Purchase(row.price, t.Record());
        row.answer(t);
        // Comparing the whole list also proves that the callback ran exactly once.
        EXPECT_EQ(t.answers, std::vector<Answer>{row.expected});
        EXPECT_EQ(t.analytics->Names(), row.events);
        EXPECT_EQ(t.Stats().RewardedWatched, row.watched);
        EXPECT_EQ(t.Stats().Iaps, row.iaps);
        EXPECT_EQ(t.resources->GetFlatAmount(ItemId("gold")), BigDouble(row.gold));
        // An ad may be shown only for a price that names one. The row with both currency and an ad
        // passes here either way; its empty event list is what shows that no ad was requested.
        EXPECT_TRUE(t.ads->ShownPlacements().empty() || row.price.AdId());
    }
}

TEST_F(PurchaseModuleTest, TheCallerHearsBeforeTheCountersAndTheClosingEvents) {
    std::vector<std::string> seen;
    // Records, at the moment of the callback, the ads watched, the purchases made and the number
    // of events sent so far, as in "1/0 after 2 events".
    const auto note = [&](bool, const std::optional<std::string>&) {
        std::string text = std::to_string(Stats().RewardedWatched);
        text.append("/").append(std::to_string(Stats().Iaps)).append(" after ");
        text.append(std::to_string(analytics->Names().size())).append(" events");
        seen.push_back(text);
    };
    // When this callback runs only the request event is out and the watch is not yet counted,
    // hence "0/0 after 1 events". The counter and p_ads_finish follow it, so the next payment
    // starts from 1/0 and 2 events.
    module->Purchase(Ad("boost"), note);
    ads->CompleteReward();
    module->Purchase(Product("gems"), note);
    iap->CompletePurchase({IapId("gems"), 4.99, "EUR", "t-1"});
    // The first purchase added iap_first and iap_complete, so this callback sees 4 events; the
    // second adds only iap_complete, which makes 5.
    module->Purchase(Product("gems"), note);
    iap->CompletePurchase({IapId("gems"), 9.99, "USD", "t-2"});
    ads->SetHaveRewardedVideo(false);
    // The request is the sixth event and p_ads_fail the seventh, so the callback sees 6.
    module->Purchase(Ad("chest"), note);  // between the request and the failure
    EXPECT_EQ(seen, (std::vector<std::string>{"0/0 after 1 events", "1/0 after 2 events", "1/1 after 4 events",
                                              "1/2 after 6 events"}));
    EXPECT_EQ(analytics->Names(), (std::vector<std::string>{"p_ads_request", "p_ads_finish", "iap_first", "iap_complete",
                                                            "iap_complete", "p_ads_request", "p_ads_fail"}));

    const auto finished = analytics->EventsOf<NewLogic::Analytics::Events::GameEvents::RewardedEnd>();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0]->Placement(), "boost");
    // The event carries the count with this ad included, so the counter has to be raised before
    // the event is made.
    EXPECT_EQ(finished[0]->TotalCount(), 1);
    const auto bought = analytics->EventsOf<NewLogic::Analytics::Events::GameEvents::IAPEvent>();
    // Two, although three store events were sent: iap_first is not an IAPEvent, so index 1 is the
    // second purchase.
    ASSERT_EQ(bought.size(), 2u);
    EXPECT_EQ(bought[1]->Price(), 9.99);
    EXPECT_EQ(bought[1]->Currency(), "USD");
    EXPECT_EQ(bought[1]->IapID(), "gems");
    EXPECT_EQ(bought[1]->Transaction(), "t-2");
    EXPECT_EQ(std::get<std::string>(analytics->Params()[0].At("placement")), "boost");
}

TEST_F(PurchaseModuleTest, ASecondPaymentOfAKindInFlightIsBusyAndTheFirstStillAnswers) {
    std::vector<Answer> second;
    const auto recordSecond = [&](bool success, const std::optional<std::string>& error) {
        second.push_back({success, error});
    };
    // Neither payment is answered yet. Ads and store purchases are tracked apart, so one of each
    // can wait at the same time.
    module->Purchase(Ad("boost"), Record());
    module->Purchase(Product("gems"), Record());  // the other kind is free
    module->Purchase(Ad("chest"), recordSecond);
    module->Purchase(Product("gold_pack"), recordSecond);
    // Both refusals arrive during the Purchase calls, while the first two payments are still open.
    EXPECT_EQ(second, (std::vector<Answer>{{false, "busy"}, {false, "busy"}}));
    EXPECT_EQ(analytics->Names(), std::vector<std::string>{"p_ads_request"});  // nothing asked for the busy ones
    // The refused placement and product never reach the providers, so the first request is not
    // replaced.
    EXPECT_EQ(ads->ShownPlacements(), std::vector<AdPlacement>{AdPlacement("boost")});
    EXPECT_EQ(iap->RequestedProducts(), std::vector<IapId>{IapId("gems")});

    ads->CompleteReward();
    iap->CancelPurchase();
    // The refusals did not disturb the waiting payments: each of them gets its own result in the
    // order the providers answered.
    EXPECT_EQ(answers, (std::vector<Answer>{{true, std::nullopt}, {false, std::nullopt}}));
    // Answered, each kind takes a new payment, also one started from inside the callback.
    module->Purchase(Ad("chest"), [&](bool, const std::optional<std::string>&) {
        // Works only if the module frees the ad kind before it calls back; otherwise this nested
        // payment would be refused as "busy".
        module->Purchase(Ad("boost"), recordSecond);
    });
    ads->CompleteReward();
    // boost, chest and then the boost started inside the callback, which is still waiting for its
    // own completion.
    EXPECT_EQ(ads->ShownPlacements().size(), 3u);
    ads->CompleteReward();
    // The last entry follows the two "busy" ones and belongs to the nested ad.
    EXPECT_EQ(second.back(), (Answer{true, std::nullopt}));
    EXPECT_EQ(Stats().RewardedWatched, 3);
}

TEST_F(PurchaseModuleTest, AProviderThatNeverAnswersLeavesTheCallerWaitingAndItsKindBusy) {
    // The fakes now keep silent, and no time limit ends the wait within this test: the kind stays
    // taken.
    ads->SetNeverAnswer(true);
    iap->SetNeverAnswer(true);
    module->Purchase(Ad("boost"), Record());
    module->Purchase(Product("gems"), Record());
    EXPECT_TRUE(answers.empty());
    module->Purchase(Ad("boost"), Record());
    module->Purchase(Product("gems"), Record());
    // Just the two refusals: the first ad and the first purchase have still not been answered.
    EXPECT_EQ(answers, (std::vector<Answer>{{false, "busy"}, {false, "busy"}}));
    module->Purchase(Currency("gold", 1), Record());  // currency never waits
    EXPECT_EQ(answers.back(), (Answer{true, std::nullopt}));
}

TEST_F(PurchaseModuleTest, WithoutACallbackThePaymentCountsAndReportsAllTheSame) {
    // A null callback is allowed for each kind of price; the payment itself must still go through.
    module->Purchase(Currency("gold", 2), nullptr);
    module->Purchase(Ad("boost"), nullptr);
    ads->CompleteReward();
    module->Purchase(Product("gems"), nullptr);
    iap->CompletePurchase(1.99, "EUR", "t-1");
    EXPECT_EQ(resources->GetFlatAmount(ItemId("gold")), BigDouble(8));
    EXPECT_EQ(Stats().RewardedWatched, 1);
    EXPECT_EQ(Stats().Iaps, 1);
    // Two for the ad (request, finish) and two for the first purchase (iap_first, iap_complete);
    // the currency payment sends none.
    EXPECT_EQ(analytics->Names().size(), 4u);
}

TEST_F(PurchaseModuleTest, AnAnswerAfterTheWorldIsGoneStillReachesTheCallerAndTheSave) {
    module->Purchase(Product("gems"), Record());
    // The fixture's own pointers have to go as well as the world, or they would keep the module
    // and the resources alive. The store fake stays, since it still has to deliver the answer.
    module.reset();
    resources.reset();
    test.world.reset();
    iap->CompletePurchase(1.99, "EUR", "t-1");
    EXPECT_EQ(answers, (std::vector<Answer>{{true, std::nullopt}}));
    // The counter belongs to the saved state, which outlives the world, so a purchase completed
    // this late is still recorded.
    EXPECT_EQ(Stats().Iaps, 1);
}

}  // namespace
