/*
 * Drives CommercialOfferModel with a boost bank, a battle pass and a purchase factory that the
 * tests control, and reads the outcome from recorded purchases, analytics events and UI calls. A
 * tap goes through AddTime to a purchase in the scenario factory, and the answer to that purchase
 * decides whether the boost gains time and a success event is sent. The pass sets the price: an ad
 * without premium, free with it. Passing a null pass to the model stands for the event world. The
 * fixture shares one set of fakes, so a test that loops over cases has to reset them before it
 * builds the next model.
 */
#include "UI/Screens/Boost/CommercialOfferModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/Models/BattlePass/BattlePassTestWorld.h"
#include "UI/Screens/BattlePass/BattlePassOfferModel.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "support/FakeCrashReporter.h"
#include "support/FakeScenarioFactory.h"
#include "support/FakeUIManager.h"
#include "support/RecordingAnalyticsProvider.h"

namespace UI::Screens::Boost {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Strings = std::vector<std::string>;

// A time bank a test fills by hand; AddBoostTime counts.
class FakeBoost final : public GameLogic::Modules::Boost::IBoostModule {
public:
    const TypedEntities::AdPlacement& Placement() const override { return placement; }
    // The end time and the time left share one property, so a test can't give them different
    // values; both stay empty unless a test sets them.
    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& EndTime() const override { return time; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& TimeLeft() const override { return time; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsActive() const override { return active; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanSpeedup() const override { return canSpeedup; }
    const Platform::Rx::IReadOnlyReactiveProperty<float>& Progress() const override { return progress; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& ProductionMultiplier() const override { return multiplier; }
    TypedEntities::TimeStamp MaxBoost() const override { return TypedEntities::TimeStamp(3600.0); }
    void AddBoostTime() override { ++added; }

    TypedEntities::AdPlacement placement{"boost_ad"};
    Platform::Rx::ReactiveProperty<std::optional<TypedEntities::TimeStamp>> time;
    Platform::Rx::ReactiveProperty<bool> active{false};
    Platform::Rx::ReactiveProperty<bool> canSpeedup{true};
    Platform::Rx::ReactiveProperty<float> progress{0.0f};
    Platform::Rx::ReactiveProperty<BigDouble> multiplier{BigDouble(1.0)};
    int added = 0;
};

class CommercialOfferModelTest : public testing::Test {
protected:
    // The provider has to be attached before a model sends anything, or its events would not be
    // recorded.
    CommercialOfferModelTest() { analytics->AddProvider(events); }

    // Builds the model from whatever fakes the fixture members hold at the time of the call. A
    // test that swaps a member has to do so before calling this, since an existing model keeps the
    // objects it was given.
    std::shared_ptr<CommercialOfferModel> Make(bool withBattlePass) {
        auto model = std::make_shared<CommercialOfferModel>(boost, withBattlePass ? battlePass : nullptr, scenarios, analytics);
        model->SetManager(ui.Self());
        return model;
    }

    std::shared_ptr<FakeBoost> boost = std::make_shared<FakeBoost>();
    std::shared_ptr<Support::FakeBattlePassModule> battlePass = std::make_shared<Support::FakeBattlePassModule>();
    std::shared_ptr<Support::FakeScenarioFactory> scenarios = std::make_shared<Support::FakeScenarioFactory>();
    std::shared_ptr<CoreTests::RecordingAnalyticsProvider> events = std::make_shared<CoreTests::RecordingAnalyticsProvider>();
    std::shared_ptr<NewLogic::Analytics::AnalyticsService> analytics =
        std::make_shared<NewLogic::Analytics::AnalyticsService>(std::make_shared<CoreTests::FakeCrashReporter>());
    // Declared before ui because members are built in declaration order, and ui creates a game
    // object while it is initialised.
    Platform::Engine::HeadlessApplication app;
    Support::FakeUIManager& ui = Platform::Engine::GameObject::Create("UI").AddComponent<Support::FakeUIManager>();
};

// Walks the combinations of pass, premium and bank space. With no premium and space in the bank,
// one ad-priced purchase starts and three events follow in order: tap, purchase, success. With
// premium the same tap is free and the watch-ad tap event is absent, leaving two. A full bank
// gives no purchase and no event, premium or not.
TEST_F(CommercialOfferModelTest, ThePriceAndTheEventsFollowThePassAndTheBank) {
    struct Case {
        const char* Name;
        bool WithBattlePass, Premium, CanSpeedup;
        bool Purchase;  // a purchase starts
        bool Ad;        // priced at the boost's ad
        Strings Events;
    };
    const Case cases[] = {
        {"no premium", true, false, true, true, true,
         {"m_powerupbooster_watchad_tap", "p_ads_boost_purchaseAd", "m_powerupbooster_watchad_success"}},
        {"premium", true, true, true, true, false, {"p_ads_boost_purchaseAd", "m_powerupbooster_watchad_success"}},
        {"full bank", true, false, false, false, false, {}},
        {"full bank, premium", true, true, false, false, false, {}},
        {"event world", false, false, true, true, true,
         {"m_powerupbooster_watchad_tap", "p_ads_boost_purchaseAd", "m_powerupbooster_watchad_success"}},
    };
    for (const auto& test : cases) {
        // Fresh recorders for this row, so purchases and events of earlier rows don't count. The
        // new analytics service needs its provider attached again, because the fixture's
        // constructor did that for the first service only.
        scenarios = std::make_shared<Support::FakeScenarioFactory>();
        // A preset result makes the factory answer as soon as the purchase starts, so the outcome
        // can be checked right after AddTime.
        scenarios->Results[CommercialOfferModel::PurchaseTarget] = true;
        events = std::make_shared<CoreTests::RecordingAnalyticsProvider>();
        analytics = std::make_shared<NewLogic::Analytics::AnalyticsService>(std::make_shared<CoreTests::FakeCrashReporter>());
        analytics->AddProvider(events);
        // The boost and the pass are shared by the rows, so their state is set again here.
        boost->added = 0;
        battlePass->isPremium.Set(test.Premium);
        boost->canSpeedup.Set(test.CanSpeedup);
        const auto model = Make(test.WithBattlePass);

        model->AddTime();
        ASSERT_EQ(scenarios->Purchases.size(), test.Purchase ? 1u : 0u) << test.Name;
        EXPECT_EQ(events->Names(), test.Events) << test.Name;
        EXPECT_EQ(boost->added, test.Purchase ? 1 : 0) << test.Name;
        // Rows without a purchase have neither a price nor events, and the indexing below would
        // run past the end.
        if (!test.Purchase) continue;
        const auto& price = scenarios->Purchases[0].Price;
        EXPECT_EQ(price.AdId().has_value(), test.Ad) << test.Name;
        EXPECT_EQ(price.IsFree(), !test.Ad) << test.Name;
        // The purchase event carries is_free. It is second when an ad tap comes before it and
        // first when the purchase is free, hence index 1 or 0.
        const auto* isFree = events->Params().at(test.Ad ? 1 : 0).Find("is_free");
        ASSERT_NE(isFree, nullptr) << test.Name;
        EXPECT_EQ(std::get<bool>(*isFree), !test.Ad) << test.Name;
    }
}

// No result is preset here, so the purchase stays open until Answer is called. The second tap
// falls in that gap and has to be ignored.
TEST_F(CommercialOfferModelTest, ADoubleTapStartsOnePurchaseAndAFailureAddsNothing) {
    const auto model = Make(true);
    model->AddTime();
    model->AddTime();
    ASSERT_EQ(scenarios->Purchases.size(), 1u);
    ASSERT_TRUE(scenarios->Answer(CommercialOfferModel::PurchaseTarget, false));
    EXPECT_EQ(boost->added, 0);
    // One tap event for two taps: the ignored tap isn't reported, and a failed purchase sends
    // neither the purchase nor the success event.
    EXPECT_EQ(events->Names(), Strings{"m_powerupbooster_watchad_tap"});
    model->AddTime();  // answered: the next tap starts another
    EXPECT_EQ(scenarios->Purchases.size(), 2u);
}

// The banner shows while a pass is present, enabled and not premium. Buying premium hides it and
// so does disabling the pass, and the model made at the start has to follow both changes.
TEST_F(CommercialOfferModelTest, TheBannerFollowsThePassAndItsButtonOpensThePremiumOffer) {
    const auto model = Make(true);
    EXPECT_TRUE(model->ShowBpBanner().Value());
    battlePass->isPremium.Set(true);
    EXPECT_FALSE(model->ShowBpBanner().Value());
    EXPECT_TRUE(model->BattlePassPurchased().Value());
    battlePass->isPremium.Set(false);
    battlePass->enabled.Set(false);
    EXPECT_FALSE(model->ShowBpBanner().Value());

    model->BattlePass();
    EXPECT_EQ(ui.Calls.back(), (Support::FakeUIManager::Call{"Show", typeid(BattlePass::BattlePassOfferModel)}));
    EXPECT_EQ(events->Names(), Strings{"m_powerupbooster_battlepass_tap"});

    // Without a battle pass: no banner, nothing purchased, the button does nothing.
    const auto eventWorld = Make(false);
    EXPECT_FALSE(eventWorld->ShowBpBanner().Value());
    EXPECT_FALSE(eventWorld->BattlePassPurchased().Value());
    // Both models share ui and events, so the check is that the counts don't grow: the UI calls
    // stay as they were and the one event is the first model's.
    const auto calls = ui.Calls.size();
    eventWorld->BattlePass();
    EXPECT_EQ(ui.Calls.size(), calls);
    EXPECT_EQ(events->Names().size(), 1u);
}

TEST_F(CommercialOfferModelTest, TheCloseButtonReportsAndHides) {
    const auto model = Make(true);
    model->CloseButton();
    // A Close after the button must not report a second tap; the event list still holds one entry.
    model->Close();
    EXPECT_EQ(events->Names(), Strings{"m_powerupbooster_close_tap"});
    EXPECT_EQ(ui.Calls.back(), (Support::FakeUIManager::Call{"Hide", typeid(CommercialOfferModel)}));
}

}  // namespace
}  // namespace UI::Screens::Boost
