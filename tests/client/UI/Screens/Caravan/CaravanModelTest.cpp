/*
 * Checks how CaravanModel turns an offered drop into a purchase and a payout. The model reads the
 * drop when it is created, OnClick on its data starts the purchase, and a successful answer pays
 * the reward, announces it, hides the dialog and takes the drop off offer. Closing cancels the
 * drop instead. Several tests put a newer drop on offer after the dialog has closed, to show that
 * late taps and answers from the old dialog leave it alone. A drop has to be on offer before a
 * model is made.
 */
#include "UI/Screens/Caravan/CaravanModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Localization/LocalizationFacade.h"
#include "UI/Models/Factories/DynamicModelsFactory.h"
#include "di/Container.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "support/FakeCaravanModule.h"
#include "support/FakeCrashReporter.h"
#include "support/FakeScenarioFactory.h"
#include "support/FakeUIManager.h"
#include "support/NamedIcons.h"
#include "support/RecordingAnalyticsProvider.h"
#include "support/TableLocalesProvider.h"

namespace UI::Screens::Caravan {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Strings = std::vector<std::string>;

class CaravanModelTest : public testing::Test {
protected:
    CaravanModelTest() { analytics->AddProvider(events); }

    // The caravan fake needs an offer before this runs, since the model's constructor throws
    // without one.
    std::shared_ptr<CaravanModel> Make() {
        auto model = std::make_shared<CaravanModel>(caravans, scenarios, analytics);
        model->SetManager(ui.Self());
        return model;
    }
    // Counts the Hide calls made for this dialog's type, so that hiding twice shows up as 2 and
    // not just as hidden.
    long Hides() const {
        return std::count(ui.Calls.begin(), ui.Calls.end(), Support::FakeUIManager::Call{"Hide", typeid(CaravanModel)});
    }

    Support::ScopedNamedIcons icons;
    // Two different texts, so the message on the dialog tells a free drop from one paid for with
    // an ad.
    Localization::ScopedLocalizationFacade facade{
        Support::LoadedStore({{"caravan.message", "Watch an ad for"}, {"caravan.freemessage", "A gift for you"}})};
    std::shared_ptr<Support::FakeCaravanModule> caravans = std::make_shared<Support::FakeCaravanModule>();
    std::shared_ptr<Support::FakeScenarioFactory> scenarios = std::make_shared<Support::FakeScenarioFactory>();
    std::shared_ptr<CoreTests::RecordingAnalyticsProvider> events = std::make_shared<CoreTests::RecordingAnalyticsProvider>();
    std::shared_ptr<NewLogic::Analytics::AnalyticsService> analytics =
        std::make_shared<NewLogic::Analytics::AnalyticsService>(std::make_shared<CoreTests::FakeCrashReporter>());
    Platform::Engine::HeadlessApplication app;
    Support::FakeUIManager& ui = Platform::Engine::GameObject::Create("UI").AddComponent<Support::FakeUIManager>();
};

// Crosses free and ad drops with success and failure. A free drop that succeeds sends the purchase
// event alone; an ad drop sends tap, purchase, success. On failure a free drop sends nothing and
// an ad drop just its tap.
TEST_F(CaravanModelTest, ATakePaysTheRewardReadAtCreationOnlyWhenThePurchaseSucceeds) {
    struct Case {
        const char* Name;
        bool Ad, Success;
        const char* Message;
        Strings Events;
    };
    const Case cases[] = {
        {"free, taken", false, true, "A gift for you", {"p_ads_caravan_purchase"}},
        {"free, failed", false, false, "A gift for you", {}},
        {"ad, watched", true, true, "Watch an ad for",
         {"m_caravan_watchad_tap", "p_ads_caravan_purchase", "m_caravan_watchad_success"}},
        {"ad, cancelled", true, false, "Watch an ad for", {"m_caravan_watchad_tap"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // The fakes outlive a row, so their recordings are emptied here; otherwise the counts of 1
        // below would include earlier rows.
        events->Clear();
        ui.Calls.clear();
        scenarios->Purchases.clear();
        // With the result preset, the purchase is answered inside OnClick, and the checks after it
        // see the finished take.
        scenarios->Results = {{CaravanModel::PurchaseTarget, test.Success}};
        auto drop = caravans->Offer("gold", 250, test.Ad);
        caravans->Paid.clear();
        auto model = Make();
        const auto data = model->Data();
        EXPECT_EQ(data->RewardId(), TypedEntities::ItemId("gold"));
        EXPECT_EQ(data->RewardIcon(), "item:gold");
        EXPECT_EQ(data->RewardText().Value(), "250");
        EXPECT_EQ(data->MessageText().Value(), test.Message);
        EXPECT_EQ(data->IsAd().Value(), test.Ad);
        // The drop's amount changing later does not change what this dialog pays.
        drop->SetRewardAmount(Balance::ItemQuantity(TypedEntities::ItemId("gold"), BigDouble(999)));
        // Starts at -1, so the later comparison with 0 fails both when the dialog was already
        // hidden and when the message callback never ran.
        long hidesAtMessage = -1;
        caravans->OnRewardMessage = [&] { hidesAtMessage = Hides(); };

        data->OnClick();

        ASSERT_EQ(scenarios->Purchases.size(), 1u);
        EXPECT_EQ(scenarios->Purchases[0].Price.AdId().has_value(), test.Ad);
        EXPECT_EQ(scenarios->Purchases[0].Price.IsFree(), !test.Ad);
        EXPECT_EQ(events->Names(), test.Events);
        EXPECT_EQ(Hides(), test.Success ? 1 : 0);
        // A failed take leaves the drop on offer and the dialog's data in place, so the player can
        // try again; a success clears both.
        EXPECT_EQ(caravans->CaravanEnable().Value(), !test.Success);
        EXPECT_EQ(model->Data() == nullptr, test.Success);
        if (test.Success) {
            ASSERT_EQ(caravans->Paid.size(), 1u);
            // Pays 250, the amount read at creation, although the drop has said 999 since before
            // the click.
            EXPECT_EQ(caravans->Paid[0], Balance::ItemQuantity(TypedEntities::ItemId("gold"), BigDouble(250)));
            EXPECT_EQ(hidesAtMessage, 0) << "the reward is announced before the dialog hides";
            // The purchase event is second after an ad tap and first for a free drop, so is_free
            // is looked up at index 1 or 0.
            const auto* isFree = events->Params().at(test.Ad ? 1 : 0).Find("is_free");
            ASSERT_NE(isFree, nullptr);
            EXPECT_EQ(std::get<bool>(*isFree), !test.Ad);
        } else {
            EXPECT_TRUE(caravans->Paid.empty());
        }
    }
}

// Without a preset result the purchase stays open until Answer. The second click is dropped in
// that time, and a failed answer lets the next click start a new purchase.
TEST_F(CaravanModelTest, OneTakeAtATimeAndACancelledAdCanBeTriedAgain) {
    caravans->Offer("gold", 250, true);
    auto model = Make();
    model->Data()->OnClick();
    model->Data()->OnClick();  // the ad is still playing
    EXPECT_EQ(scenarios->Purchases.size(), 1u);
    EXPECT_EQ(events->Names(), Strings{"m_caravan_watchad_tap"});

    ASSERT_TRUE(scenarios->Answer(CaravanModel::PurchaseTarget, false));
    model->Data()->OnClick();
    ASSERT_EQ(scenarios->Purchases.size(), 2u);
    ASSERT_TRUE(scenarios->Answer(CaravanModel::PurchaseTarget, true));
    // Two purchases were started but only the second succeeded, so there is one payout and one
    // hide.
    EXPECT_EQ(caravans->Paid.size(), 1u);
    EXPECT_EQ(Hides(), 1);
}

TEST_F(CaravanModelTest, ClosingCancelsTheDropOnceAndLeavesANewerDrop) {
    caravans->Offer("gold", 250, true);
    auto model = Make();
    // Kept from before the close, because the model drops its data then and the late click below
    // needs the old object.
    const auto data = model->Data();
    model->CloseButton();
    EXPECT_EQ(events->Names(), Strings{"m_caravan_close_tap"});
    // Closing by the button cancels the drop itself and not just the dialog: the offer is gone,
    // the data is null and one Hide was sent.
    EXPECT_EQ(caravans->Cancels, 1);
    EXPECT_FALSE(caravans->CaravanEnable().Value());
    EXPECT_EQ(model->Data(), nullptr);
    EXPECT_EQ(Hides(), 1);

    // A newer drop arrives while the dialog hides; a late close tap or take must not touch it.
    caravans->Offer("cash", 10, false);
    model->CloseButton();
    model->Close();
    data->OnClick();
    // Still the one cancel from the first close. Cancelling again would remove the newer cash
    // drop, which the player hasn't seen yet.
    EXPECT_EQ(caravans->Cancels, 1);
    EXPECT_TRUE(caravans->CaravanEnable().Value());
    EXPECT_TRUE(scenarios->Purchases.empty());
    EXPECT_EQ(events->Names(), Strings{"m_caravan_close_tap"});
    EXPECT_EQ(Hides(), 1);
}

// The ad ends after its dialog was closed. Even a successful answer must then pay neither the old
// gold nor the new cash, and must leave the cash drop on offer.
TEST_F(CaravanModelTest, AnAnswerAfterTheDialogClosedPaysNothing) {
    caravans->Offer("gold", 250, true);
    auto model = Make();
    model->Data()->OnClick();
    model->Close();
    caravans->Offer("cash", 10, false);
    // The purchase was still waiting for an answer, so closing the dialog did not withdraw it from
    // the factory; the model has to ignore the result itself.
    ASSERT_TRUE(scenarios->Answer(CaravanModel::PurchaseTarget, true));
    EXPECT_TRUE(caravans->Paid.empty());
    EXPECT_TRUE(caravans->CaravanEnable().Value());
    EXPECT_EQ(events->Names(), Strings{"m_caravan_watchad_tap"});
}

TEST_F(CaravanModelTest, TheFactoryMakesNoModelWithoutADropOnOffer) {
    auto container = std::make_shared<Platform::Di::Container>();
    container->BindInstance<Support::FakeCaravanModule, GameLogic::Modules::Caravan::ICaravanModule>(caravans);
    container->BindInstance<Support::FakeScenarioFactory, Modules::Scenarios::IScenarioFactory>(scenarios);
    container->BindInstance<NewLogic::Analytics::AnalyticsService>(analytics);
    UI::Models::Factories::DynamicModelsFactory factory(container);
    // The factory returns null when there is no drop, while constructing the model directly
    // throws. Callers that can't be sure of a drop go through the factory and check for null.
    EXPECT_EQ(factory.CreateCaravanModel(), nullptr);
    EXPECT_THROW(CaravanModel(caravans, scenarios, analytics), Platform::InvalidOperationError);

    caravans->Offer("gold", 250, false);
    const auto model = factory.CreateCaravanModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Reward(), Balance::ItemQuantity(TypedEntities::ItemId("gold"), BigDouble(250)));
}

}  // namespace
}  // namespace UI::Screens::Caravan
