#include "Modules/Scenarios/GameStartScenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/Modules/Events/IEventScheduleModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "Modules/Offers/OfferService.h"
#include "UI/Models/SimpleReward/SimpleRewardInfoModel.h"
#include "support/FakeEventScheduleModule.h"
#include "support/OfferScenarioWorld.h"

namespace Modules::Scenarios {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Names = std::vector<std::string>;
using UI::Models::SimpleReward::SimpleRewardInfoModel;

class GameStartScenarioTest : public testing::Test {
protected:
    void Start(double offlineSeconds) {
        auto scenario = std::make_shared<GameStartScenario>(
            ui.Self(), Balance::ItemQuantity(TypedEntities::ItemId("crowns"), BigDouble(500.0)), TypedEntities::TimeStamp(offlineSeconds));
        scenario->Inject({w.offers, w.presenter, events,
                          w.world.Resolve<GameLogic::Modules::Rank::IRankModule>(), w.world.Resolve<NewLogic::Analytics::AnalyticsService>()});
        w.executor.ExecuteScenario(scenario);
    }
    int OfflineEvents() const {
        const Names names = w.world.analytics->Names();
        return static_cast<int>(std::count(names.begin(), names.end(), "p_ads_offline_view"));
    }
    void CloseOfflineDialog() {
        std::dynamic_pointer_cast<SimpleRewardInfoModel>(ui.Models.at(typeid(SimpleRewardInfoModel)))->CloseButton();
    }

    Support::OfferScenarioWorld w;
    Support::ShownUIManager& ui = w.ui;
    std::shared_ptr<CoreTests::FakeEventScheduleModule> events = std::make_shared<CoreTests::FakeEventScheduleModule>();
};

// 60 s away shows nothing and presents the offers at once; 61 s shows the offline dialog, fires
// OfflineProgress once and presents the offers only after the dialog has gone.
TEST_F(GameStartScenarioTest, TheOfflineDialogShowsAfterMoreThanAMinuteAndHoldsTheOffersBack) {
    for (const double seconds : {60.0, 61.0}) {
        SCOPED_TRACE(seconds);
        w.world.analytics->Clear();
        ui.Calls.clear();
        ui.Shown = {"CommonScreen", "ProductionScreen"};
        w.offers->offers.Clear();
        w.offers->Add(seconds == 60.0 ? "offer_a" : "offer_b", true);
        Start(seconds);
        const bool dialog = seconds > 60.0;
        EXPECT_EQ(ui.Shown.contains("OfflineRewardDialog"), dialog);
        EXPECT_EQ(OfflineEvents(), dialog ? 1 : 0);
        w.Frames(3);
        EXPECT_EQ(w.OfferDialogsShown(), dialog ? 0 : 1);
        if (!dialog) {
            w.OfferDialog()->CloseButton();
            continue;
        }
        auto offline = std::dynamic_pointer_cast<SimpleRewardInfoModel>(ui.Models.at(typeid(SimpleRewardInfoModel)));
        ASSERT_TRUE(offline);
        EXPECT_EQ(offline->Data().DeltaTime().TotalSeconds(), 61.0);
        EXPECT_FALSE(offline->IsEvent());
        EXPECT_EQ(offline->Rank().Value(), 1);
        CloseOfflineDialog();
        w.Frames(3);
        EXPECT_EQ(w.OfferDialogId(), "offer_b");
        EXPECT_EQ(OfflineEvents(), 1);
    }
}

// Two offers with a takeover: the second dialog waits until the first has closed; an offer
// without takeover opens nothing by itself.
TEST_F(GameStartScenarioTest, TakeoversShowOneAfterAnotherOnlyOverTheMainScreens) {
    w.offers->Add("offer_a", true);
    w.offers->Add("quiet", false);
    w.offers->Add("offer_b", true);
    ui.Shown.insert("SettingsScreen");  // a dialog is up
    Start(0);
    w.Frames(3);
    EXPECT_EQ(w.OfferDialogsShown(), 0);
    ui.Shown.erase("SettingsScreen");
    w.Frames(2);
    EXPECT_EQ(w.OfferDialogId(), "offer_a");
    EXPECT_EQ(w.OfferDialogsShown(), 1);
    w.OfferDialog()->CloseButton();
    w.Frames(2);
    EXPECT_EQ(w.OfferDialogId(), "offer_b");
    w.OfferDialog()->CloseButton();
    w.Frames(3);
    EXPECT_EQ(w.OfferDialogsShown(), 2);
}

TEST_F(GameStartScenarioTest, AnOfferBoughtFromItsTakeoverIsPaidTakenAndShownOnTheRewardScreen) {
    w.world.Resources()->AddAmount(TypedEntities::ItemId("hardcurrency"), BigDouble(25.0));
    const BigDouble hard = w.world.Held("hardcurrency");
    w.offers->Add("offer_a", true);
    Start(0);
    w.Frames(2);
    auto dialog = w.OfferDialog();
    ASSERT_TRUE(dialog);
    dialog->OfferData()->PurchaseData().Purchase();
    EXPECT_EQ(w.offers->taken, Names{"offer_a"});
    EXPECT_EQ(w.world.Held("hardcurrency"), hard - BigDouble(10.0));
    EXPECT_EQ(w.world.rewardView->Calls, (Names{"StartRecording", "Show"}));
    EXPECT_FALSE(w.OfferDialog());  // the purchase hid it
    EXPECT_EQ(w.offers->offers.Count(), 0u);

    // Bought again from a stale panel: the offer has left the list, nothing is charged.
    dialog->OfferData()->PurchaseData().Purchase();
    EXPECT_EQ(w.world.Held("hardcurrency"), hard - BigDouble(10.0));
    EXPECT_EQ(w.offers->taken, Names{"offer_a"});
}

// While the offline dialog is up the offer service gives a new offer its takeover; the game
// start's loop then sees that offer too, and it still gets one takeover only.
TEST_F(GameStartScenarioTest, WithTheOfflineDialogEachOfferGetsOneTakeover) {
    Start(3600);
    auto service = std::make_shared<Offers::OfferService>(w.offers, w.presenter);
    w.offers->Add("offer_a", true);
    EXPECT_TRUE(w.factory->HasTakeover(TypedEntities::StoreItemId("offer_a")));
    w.Frames(2);
    EXPECT_EQ(w.OfferDialogsShown(), 0);  // the offline dialog is up
    CloseOfflineDialog();
    w.Frames(3);
    EXPECT_EQ(w.OfferDialogId(), "offer_a");
    w.OfferDialog()->CloseButton();
    w.Frames(5);
    EXPECT_EQ(w.OfferDialogsShown(), 1);
    EXPECT_FALSE(w.factory->HasTakeover(TypedEntities::StoreItemId("offer_a")));
    service->Dispose();
}

}  // namespace
}  // namespace Modules::Scenarios
