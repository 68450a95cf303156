/*
 * Opens the premium offer as a real dialog in the UI root and checks it by its object paths: the
 * texts it shows, what a tap on the price does and which parts stay hidden. The fixture supplies
 * the templates and texts, while the fake module and purchase factory belong to each test.
 */
#include "UI/Screens/BattlePass/BattlePassOffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "UI/Models/BattlePass/BattlePassDialogsFixture.h"

namespace UI::Screens::BattlePass {
namespace {

// Prefix of the object paths below; it must match the name in the scene letter for letter.
const std::string Dialog = "UIRoot/Screens/BatlePassOffer";

class BattlePassOfferTest : public Support::BattlePassDialogsFixture {
protected:
    std::shared_ptr<BattlePassOfferModel> Show(std::optional<std::shared_ptr<GameLogic::Modules::Store::IStoreItem>> pass) {
        auto model = std::make_shared<BattlePassOfferModel>();
        model->Inject(Support::PassStore(std::move(pass)), scenarios, module,
                      std::make_shared<NewLogic::Analytics::AnalyticsService>(std::make_shared<CoreTests::FakeCrashReporter>()));
        manager->ShowAndBind(model);
        // Lets the dialog open and bind before a test reads its texts.
        ui.Frames(5);
        return model;
    }

    std::shared_ptr<Support::FakeBattlePassModule> module = std::make_shared<Support::FakeBattlePassModule>();
    std::shared_ptr<Support::FakeScenarioFactory> scenarios = std::make_shared<Support::FakeScenarioFactory>();
};

TEST_F(BattlePassOfferTest, ThePriceButtonBuysThePassAndTheTimerShowsTheSeasonsTimeLeft) {
    Localization::LocalizationFacade::Iaps().SetIapLocale(TypedEntities::IapId("bp_premium_product"), "$4.99");
    // 3 * 86400 + 5 * 3600 = 277200 seconds, shown as "3d 5h" by the fixture's day and hour
    // formats.
    module->timeLeft.Set(TypedEntities::TimeStamp(3 * 86400 + 5 * 3600));
    Show(Support::PassItem());
    EXPECT_EQ(ui.TextOf(Dialog + "/Panel/Title"), "Offer");
    EXPECT_EQ(ui.TextOf(Dialog + "/Panel/Pitch"), "Offer pitch");
    EXPECT_EQ(ui.TextOf(Dialog + "/Panel/Price/Row/Label"), "$4.99");
    EXPECT_EQ(ui.TextOf(Dialog + "/Panel/Timer/Label"), "3d 5h");

    // Set before the tap, so the purchase succeeds at once and premium can be checked without
    // another frame.
    scenarios->Results["bp_premium"] = true;
    ui.Tap(Dialog + "/Panel/Price");
    EXPECT_TRUE(module->isPremium.Value());
    // Hiding the dialog may take some frames, unlike the premium flag.
    ui.Frames(5);
    EXPECT_FALSE(ui.IsActive(Dialog));
}

TEST_F(BattlePassOfferTest, WithoutAStoreEntryTheButtonIsNotBoundAndWithoutASeasonNoTimer) {
    Show(std::nullopt);
    EXPECT_EQ(ui.TextOf(Dialog + "/Panel/Price/Row/Label"), "");
    // The button can still be tapped, but without a store entry the tap must start no purchase.
    ui.Tap(Dialog + "/Panel/Price");
    EXPECT_TRUE(scenarios->Purchases.empty());
    // The module's time left was not set in this test, so the timer stays hidden.
    EXPECT_FALSE(ui.IsActive(Dialog + "/Panel/Timer"));
}

}  // namespace
}  // namespace UI::Screens::BattlePass
