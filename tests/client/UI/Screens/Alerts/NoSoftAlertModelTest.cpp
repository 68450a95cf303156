/*
 * Tests the model that offers hard currency in place of missing soft currency, first as bare
 * arithmetic and then through its dialog. Each model comes from the fixture's Make, which supplies
 * the price, the callback and the conversion ratio, and whatever the callback receives lands in a
 * list the tests inspect. Bad ratios and an infinite price have to leave the model invalid, with a
 * log line and no payment. Good ones pay once, however often the player confirms.
 */
#include "UI/Screens/Alerts/NoSoftAlertModel.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "UI/Screens/Alerts/AlertTemplates.h"
#include "log/EngineLog.h"
#include "support/ScreenTestWorld.h"

namespace UI::Screens::Alerts {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

// Owns the world and the list of payments. The callback given to each model captures the fixture,
// so a model must not be clicked after its test has ended.
class NoSoftAlertModelTest : public testing::Test {
protected:
    // A model of a purchase of `required` cash, given the services with the ratio.
    std::shared_ptr<NoSoftAlertModel> Make(double required, double ratio) {
        // The model is unusable until Inject has run: the constructor gets just the price and the
        // callback, while the held amount and the ratio come from the services.
        auto model = std::make_shared<NoSoftAlertModel>(
            Balance::ItemQuantity(ItemId("cash"), BigDouble(required)),
            [this](const Balance::ItemQuantity& cost) { paid.push_back(cost); });
        // A copy, so that changing the ratio for one model leaves the world's own balance data as
        // it was.
        Balance::MiscData misc = *world.core.balance->MiscBalance;
        misc.HardToSoftCurrencyConversionRatio = BigDouble(ratio);
        model->Inject(*world.Resources(), misc);
        return model;
    }

    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Plain, {{"item.cash.name", "crowns"}}, AlertTemplates::Register};
    std::vector<Balance::ItemQuantity> paid;
};

// The missing amount is required minus held, but not below zero, and the cost is that amount
// divided by the ratio and rounded up: 250 / 100 = 2.5 gives 3. With 300 held against 250 the
// result is 0, which still counts as valid, so a click pays zero hard currency.
TEST_F(NoSoftAlertModelTest, TheHardCostIsTheMissingAmountOverTheRatioRoundedUpAndNeverBad) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double Required, Held, Ratio;
        bool Valid;
        double Missing, Cost;
    };
    const Case cases[] = {
        {250.0, 0.0, 100.0, true, 250.0, 3.0},  // 2.5 rounds up
        {200.0, 0.0, 100.0, true, 200.0, 2.0},
        {250.0, 300.0, 100.0, true, 0.0, 0.0},  // enough soft arrived meanwhile
        {250.0, 0.0, 0.0, false, 250.0, 0.0},   // no division by zero
        {250.0, 0.0, -5.0, false, 250.0, 0.0},
        {250.0, 0.0, inf, false, 250.0, 0.0},
        {250.0, 0.0, nan, false, 250.0, 0.0},
    };
    for (const auto& test : cases) {
        // One world serves all the cases, so the held amount is set afresh before each model is
        // made.
        world.Resources()->SetAmount(ItemId("cash"), BigDouble(test.Held));
        // Opened before Make so that a complaint logged while the model is being set up is
        // counted, and scoped to the loop body so that each case counts its own lines.
        Platform::ScopedEngineLogCapture log;
        const auto model = Make(test.Required, test.Ratio);
        EXPECT_EQ(model->IsValid(), test.Valid) << test.Ratio;
        EXPECT_EQ(model->MissingAmount(), BigDouble(test.Missing)) << test.Ratio;
        EXPECT_EQ(model->HardCost(), BigDouble(test.Cost)) << test.Ratio;
        EXPECT_EQ(log.Lines().size(), test.Valid ? 0u : 1u) << test.Ratio;
        model->OnClick();
        EXPECT_EQ(paid.size(), test.Valid ? 1u : 0u) << test.Ratio;
        if (test.Valid) {
            EXPECT_EQ(paid[0], Balance::ItemQuantity(ItemId("hardcurrency"), BigDouble(test.Cost))) << test.Ratio;
        }
        // Without this, the size check of the next case would also count this payment.
        paid.clear();
    }
}

// The ratio is good here, so the refusal comes from the amount itself. The dialog still opens, but
// its button can't be pressed, and a direct OnClick that goes round the button is refused too.
TEST_F(NoSoftAlertModelTest, AnInfiniteRequiredAmountCannotBeBought) {
    Platform::ScopedEngineLogCapture log;
    const auto model = Make(std::numeric_limits<double>::infinity(), 100.0);
    EXPECT_FALSE(model->IsValid());
    EXPECT_TRUE(log.Contains("the missing amount is"));
    world.manager->ShowAndBind(model);
    world.ui.Frames(5);
    auto& dialog = world.ui.Get("InfoManaDialog");
    EXPECT_FALSE(world.ui.Get(dialog, "Panel/Action").Owner().GetComponent<Platform::Ui::Button>()->Interactable());
    model->OnClick();
    EXPECT_TRUE(paid.empty());
}

TEST_F(NoSoftAlertModelTest, ConfirmingTwiceCallsBackOnceAndClosingIsSafeToRepeat) {
    const auto model = Make(250.0, 100.0);
    world.manager->ShowAndBind(model);
    world.ui.Frames(5);
    auto& dialog = world.ui.Get("InfoManaDialog");
    // No cash was set, so the whole 250 is missing, and at 100 to one the button asks for 3.
    EXPECT_EQ(world.ui.TextOf(world.ui.Get(dialog, "Panel/AmountRow/Amount")), "250");
    EXPECT_EQ(world.ui.TextOf(world.ui.Get(dialog, "Panel/Action/Row/Label")), "3");
    world.ui.Tap(world.ui.Get(dialog, "Panel/Action"));
    // Goes to the model directly, because a second tap would depend on the button still being
    // there.
    model->OnClick();
    EXPECT_EQ(paid.size(), 1u);
    world.ui.Frames(5);
    EXPECT_FALSE(world.manager->IsShown<NoSoftAlertModel>());
    model->Close();
    model->Close();
    EXPECT_TRUE(model->ItemName().IsDisposed());
}

}  // namespace
}  // namespace UI::Screens::Alerts
