/*
 * Drives purchases from the caller's request to the single yes or no it gets back, and checks the
 * money, analytics and dialogs on the way. The factory starts a scenario on the real executor; ads
 * and store products wait for an answer the test gives through a fake purchase module, while game
 * currency is taken from the world's resources. Missing soft currency leads to a dialog and a
 * nested purchase for hard currency. Tests advance frames to let waiting scenarios go on, and
 * watch a weak handle to see them end.
 */
#include "Modules/Scenarios/PurchaseScenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "Balance/MiscData.h"
#include "Modules/Scenarios/ScenarioFactory.h"
#include "Scenarios/ScenarioExecutor.h"
#include "UI/Models/Alert/AlertModel.h"
#include "UI/Screens/Alerts/InfoCrystalsModel.h"
#include "UI/Screens/Alerts/NoSoftAlertModel.h"
#include "UI/Screens/Offers/OfferDialogModel.h"
#include "engine/GameObject.h"
#include "log/EngineLog.h"
#include "support/FakePurchaseModule.h"
#include "support/ShownUIManager.h"
#include "support/ScreenTestWorld.h"

namespace Modules::Scenarios {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Names = std::vector<std::string>;
using TypedEntities::ItemId;
using TypedEntities::Price;
using UI::Models::Alert::AlertModel;
using UI::Screens::Alerts::InfoCrystalsModel;
using UI::Screens::Alerts::NoSoftAlertModel;

// A price has three optional parts, in the order game currency, store product, ad placement. Each
// of these helpers fills one; a price with none is free.
Price Soft(double amount) { return Price(Balance::ItemQuantity(ItemId("cash"), BigDouble(amount))); }
Price Hard(double amount) { return Price(Balance::ItemQuantity(ItemId("hardcurrency"), BigDouble(amount))); }
Price Ad() { return Price(std::nullopt, std::nullopt, TypedEntities::AdPlacement("chest_ad")); }
Price Product() { return Price(std::nullopt, TypedEntities::IapId("gems_pack"), std::nullopt); }

// The world's modules, a fake purchase module, the real factory and executor, and a fake screen
// manager that follows what is shown. Ten soft for one hard.
class PurchaseScenarioTest : public testing::Test {
protected:
    // Members are complete before this body runs, so the factory already holds the container when
    // the fake is bound into it. The binding must be in place before the first purchase is
    // created.
    PurchaseScenarioTest() {
        world.Resolve<Balance::MiscData>()->HardToSoftCurrencyConversionRatio = BigDouble(10.0);
        screens->BindInstance<Support::FakePurchaseModule, GameLogic::Modules::Purchase::IPurchaseModule>(purchases);
    }
    // Runs before the members are destroyed, so the container is disposed while the world, the
    // screens and the executor still exist.
    ~PurchaseScenarioTest() override { screens->Dispose(); }

    // Starts a purchase; its answers collect in `results`.
    std::weak_ptr<::Scenarios::IScenario> Buy(const std::string& target, Price price) {
        // The returned handle is weak and does not keep the scenario alive, so expired() tells a
        // test whether it is still running. The callback captures the fixture and adds one entry
        // per answer, which makes a doubled answer visible.
        return factory->CreatePurchaseScenario(target, std::move(price), [this](bool success) { results.push_back(success); });
    }
    void Hold(const char* item, double amount) { world.Resources()->SetAmount(ItemId(item), BigDouble(amount)); }
    template <typename T>
    std::shared_ptr<T> Shown() const {
        return ui.ShownTypes.contains(typeid(T)) ? std::dynamic_pointer_cast<T>(ui.Models.at(typeid(T))) : nullptr;
    }
    Names Events() const { return world.analytics->Names(); }
    std::string Param(std::size_t event, const char* name) const {
        // The event index follows the order of Events(). std::get throws when the parameter is not
        // a string, which fails the test.
        return std::get<std::string>(world.analytics->Params().at(event).At(name));
    }
    void Frames(int count) { world.ui.Frames(count); }
    // Presses an alert's button as the alert screen does: its action, then the close.
    void Press(const std::shared_ptr<AlertModel>& alert, std::size_t button) {
        alert->Data().Buttons().at(button).Action();
        alert->CloseButton();
    }

    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Plain,
                                   {{"noads.message", "No video right now"}, {"purchase.error.message", "The purchase failed"}, {"alert.OK", "OK"}}};
    Support::ShownUIManager& ui = Platform::Engine::GameObject::Create("Screens").AddComponent<Support::ShownUIManager>();
    ::Scenarios::ScenarioExecutor& executor = Platform::Engine::GameObject::Create("ScenarioExecutor").AddComponent<::Scenarios::ScenarioExecutor>();
    // Shares the world's resources, so purchases and the amounts read by the tests refer to the
    // same holdings.
    std::shared_ptr<Support::FakePurchaseModule> purchases = std::make_shared<Support::FakePurchaseModule>(world.Resources());
    std::shared_ptr<Platform::Di::Container> screens = world.screens->CreateSubContainer();
    // Executor and screen manager are passed with an empty owner, since they are components of
    // their game objects and must not be deleted by the factory. The container is used here too
    // and has to stay declared above.
    std::shared_ptr<ScenarioFactory> factory = std::make_shared<ScenarioFactory>(
        screens, std::shared_ptr<::Scenarios::IScenarioExecutor>(std::shared_ptr<void>(), &executor),
        std::shared_ptr<UI::Core::IUIManager>(std::shared_ptr<void>(), &ui));
    std::vector<bool> results;
};

// What a purchase answers, fires and shows, by price and by what the purchase module answers.
TEST_F(PurchaseScenarioTest, AnswersOnceAndExplainsAFailureByItsPriceAndError) {
    using Answer = std::optional<std::pair<bool, std::optional<std::string>>>;
    struct Case {
        const char* name;
        Price price;
        Answer answer;  // for an ad or a store product
        bool result;
        Names events;
        std::optional<std::string> alert;  // the alert's message
    };
    // Failures differ in what they explain. An ad shows its message for either error text but
    // stays silent when it was closed without one. A store product stays silent for an empty text
    // and for "busy", and shows the message for another error. The lacking gold fails without a
    // dialog, event or alert.
    const Case cases[] = {
        {"free", Price(), std::nullopt, true, {"p_iap_purchase_ingame"}, std::nullopt},
        {"soft paid", Soft(30), std::nullopt, true, {"p_iap_purchase_ingame"}, std::nullopt},
        {"third currency lacking", Price(Balance::ItemQuantity(ItemId("gold"), BigDouble(1.0))), std::nullopt, false, {}, std::nullopt},
        {"ad watched", Ad(), {{true, std::nullopt}}, true, {"p_iap_purchase_ingame"}, std::nullopt},
        {"no video", Ad(), {{false, "no ads"}}, false, {}, "No video right now"},
        {"ad failed with a reason", Ad(), {{false, "Network"}}, false, {}, "No video right now"},
        {"ad closed", Ad(), {{false, std::nullopt}}, false, {}, std::nullopt},
        {"store cancelled", Product(), {{false, ""}}, false, {}, std::nullopt},
        {"store busy", Product(), {{false, "busy"}}, false, {}, std::nullopt},
        {"store failed", Product(), {{false, "PaymentDeclined"}}, false, {}, "The purchase failed"},
        {"store paid", Product(), {{true, std::nullopt}}, true, {"p_iap_purchase_real"}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one world, so holdings, answers, events and screen calls are all reset.
        // 50 covers the soft price of 30, and zero gold makes the third currency fall short.
        Hold("cash", 50);
        Hold("gold", 0);
        results.clear();
        world.analytics->Clear();
        ui.Calls.clear();
        auto running = Buy("chest", c.price);
        if (c.answer) {
            EXPECT_TRUE(results.empty());  // nothing before the answer
            // Stops the test if no purchase was waiting, as the checks below would then say
            // nothing about this answer.
            ASSERT_TRUE(purchases->Answer(c.answer->first, c.answer->second));
        }
        Frames(2);
        EXPECT_EQ(results, std::vector<bool>{c.result});
        EXPECT_EQ(Events(), c.events);
        // Only the soft case has a game currency price and succeeds: 50 - 30 = 20. The gold case
        // has such a price too but fails, so the cash stays at 50.
        EXPECT_EQ(world.Held("cash"), BigDouble(c.price.GameCurrency() && c.result ? 20.0 : 50.0));
        if (c.result) {
            EXPECT_EQ(Param(0, "target_id"), "chest");
        }
        // A success hides the offer dialog, whatever was bought.
        const Support::ShownUIManager::Call hideOffer{"Hide", typeid(UI::Screens::Offers::OfferDialogModel)};
        // The calls were cleared for this case, so the count also shows that a failure leaves the
        // offer dialog alone.
        EXPECT_EQ(std::count(ui.Calls.begin(), ui.Calls.end(), hideOffer), c.result ? 1 : 0);
        auto alert = Shown<AlertModel>();
        ASSERT_EQ(alert != nullptr, c.alert.has_value());
        if (!alert) {
            EXPECT_TRUE(running.expired());
            continue;
        }
        EXPECT_EQ(alert->Data().Message(), *c.alert);
        EXPECT_FALSE(running.expired());  // the routine waits for the alert
        Press(alert, 0);
        Frames(2);
        EXPECT_TRUE(running.expired());
        // The answer was given before the alert closed; closing it must not give a second one.
        EXPECT_EQ(results.size(), 1u);
    }
}

// The missing-soft dialog holds the answer back until it is decided.
TEST_F(PurchaseScenarioTest, LackingSoftCurrencyOffersItForHardAndAnswersOnceTheDialogIsDecided) {
    // The last choice hides the dialog through the screen manager and not through its own close
    // button. It must release the waiting scenario as well, but without the cancel event.
    enum class Choice { BuyWithEnoughHard, BuyWithTooLittleHard, Close, HiddenElsewhere };
    struct Case {
        const char* name;
        Choice choice;
        bool result;
        Names events;
        double cash;
        double hard;
    };
    const Names show{"m_nosoft_purchase_for_hard_show"};
    // In the bought case cash goes 50 + 50 - 100 = 0 and hard goes 8 - 5 = 3. Its events show the
    // nesting: the inner hard purchase reports first, then the confirmation, then the outer
    // purchase. With 4 hard the cost of 5 cannot be met, so both holdings stay as they were.
    const Case cases[] = {
        // 50 missing: 5 hard, then the whole price of 100 soft.
        {"bought", Choice::BuyWithEnoughHard, true,
         {"m_nosoft_purchase_for_hard_show", "p_iap_purchase_ingame", "m_nosoft_purchase_for_hard_confirm", "p_iap_purchase_ingame"}, 0, 3},
        {"too little hard", Choice::BuyWithTooLittleHard, false,
         {"m_nosoft_purchase_for_hard_show", "m_nohard_purchase_for_hard_show"}, 50, 4},
        {"closed", Choice::Close, false, {"m_nosoft_purchase_for_hard_show", "m_nosoft_purchase_for_hard_cancel"}, 50, 8},
        {"hidden", Choice::HiddenElsewhere, false, show, 50, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Hold("cash", 50);
        Hold("hardcurrency", c.choice == Choice::BuyWithTooLittleHard ? 4 : 8);
        results.clear();
        world.analytics->Clear();
        auto running = Buy("upgrade", Soft(100));
        auto dialog = Shown<NoSoftAlertModel>();
        ASSERT_TRUE(dialog);
        // 100 asked minus 50 held leaves 50 missing, and at ten soft for one hard that costs 5.
        EXPECT_EQ(dialog->MissingAmount(), BigDouble(50.0));
        EXPECT_EQ(dialog->HardCost(), BigDouble(5.0));
        Frames(3);
        EXPECT_TRUE(results.empty());  // the answer waits for the dialog
        switch (c.choice) {
            case Choice::BuyWithEnoughHard:
            case Choice::BuyWithTooLittleHard: dialog->OnClick(); break;
            case Choice::Close: dialog->CloseButton(); break;
            case Choice::HiddenElsewhere: ui.Hide<NoSoftAlertModel>(); break;
        }
        Frames(2);
        EXPECT_EQ(results, std::vector<bool>{c.result});
        EXPECT_EQ(Events(), c.events);
        EXPECT_EQ(world.Held("cash"), BigDouble(c.cash));
        EXPECT_EQ(world.Held("hardcurrency"), BigDouble(c.hard));
        EXPECT_TRUE(running.expired());
        if (c.choice == Choice::BuyWithEnoughHard) {
            // Index 1 is the inner purchase, marked by the suffix on its target; index 3 is the
            // outer one under the caller's own name, and it also carries the extra hard currency
            // parameter.
            EXPECT_EQ(Param(1, "target_id"), "upgrade_no_soft");
            EXPECT_EQ(Param(2, "content_id"), "upgrade");
            EXPECT_EQ(Param(3, "target_id"), "upgrade");
            EXPECT_TRUE(world.analytics->Params().at(3).Contains("additional_hard"));
        }
        if (c.choice == Choice::BuyWithTooLittleHard) {
            ASSERT_TRUE(Shown<InfoCrystalsModel>());
            // The missing-hard dialog belongs to the inner purchase, hence the suffixed name.
            EXPECT_EQ(Param(1, "content_id"), "upgrade_no_soft");
            // The screen manager is shared by the cases, so this dialog is removed before the next
            // one starts.
            ui.Hide<InfoCrystalsModel>();
        }
    }
}

// The hard currency bought what was missing, but the soft currency went elsewhere before it was
// spent: the caller learns false and the player keeps the soft currency bought.
TEST_F(PurchaseScenarioTest, ASoftSpendThatFailsAfterTheHardPurchaseAnswersFalseAndKeepsWhatWasBought) {
    Hold("cash", 50);
    Hold("hardcurrency", 8);
    Buy("upgrade", Soft(100));
    auto dialog = Shown<NoSoftAlertModel>();
    ASSERT_TRUE(dialog);
    world.Resources()->TrySpend(ItemId("cash"), BigDouble(10.0));  // spent meanwhile: 40 held
    dialog->OnClick();
    Frames(2);
    EXPECT_EQ(results, std::vector<bool>{false});
    // The amount bought is fixed when the dialog opens: it stays 50 although 60 are missing by
    // now. 40 + 50 = 90 is short of 100, so the final spend fails and takes nothing. The hard
    // currency is not returned: 8 - 5 = 3.
    EXPECT_EQ(world.Held("cash"), BigDouble(90.0));
    EXPECT_EQ(world.Held("hardcurrency"), BigDouble(3.0));
}

TEST_F(PurchaseScenarioTest, LackingHardCurrencyShowsItsDialogWhoseButtonOpensTheShop) {
    Hold("hardcurrency", 2);
    auto running = Buy("boost", Hard(10));
    // No frame has run yet, so the answer arrives inside the call that starts the purchase.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(running.expired());  // ends at once; the dialog outlives it
    auto dialog = Shown<InfoCrystalsModel>();
    ASSERT_TRUE(dialog);
    // Shows the shortfall and not the price: 10 - 2 = 8.
    EXPECT_EQ(dialog->RequireAmount(), BigDouble(8.0));
    dialog->Click();
    Frames(1);
    const Names events = Events();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "m_nohard_purchase_for_hard_show");
    // Searched for and not expected at a fixed index, so other events may come between the two.
    EXPECT_NE(std::find(events.begin(), events.end(), "m_nohard_purchase_for_hard_confirm"), events.end());
    EXPECT_EQ(results, std::vector<bool>{false});  // never a second answer
}

TEST_F(PurchaseScenarioTest, AFailureToStartOrAThrowingPaymentIsLoggedAndAnswersFalseOnce) {
    Platform::ScopedEngineLogCapture log;
    // The exception comes from the purchase module; it must not reach the caller, who still gets
    // one false.
    purchases->Throws = true;
    Buy("chest", Ad());
    Frames(1);
    EXPECT_EQ(results, std::vector<bool>{false});

    results.clear();
    // This factory gets a container made from the core world and not the one holding the fake
    // purchase module. Even a free price fails with it, so it is the start that fails and not the
    // payment.
    auto bare = std::make_shared<ScenarioFactory>(world.core.world->CreateSubContainer(),
                                                  std::shared_ptr<::Scenarios::IScenarioExecutor>(std::shared_ptr<void>(), &executor),
                                                  std::shared_ptr<UI::Core::IUIManager>(std::shared_ptr<void>(), &ui));
    bare->CreatePurchaseScenario("chest", Price(), [this](bool success) { results.push_back(success); });
    // Read without running a frame: a purchase that cannot start answers at once, so its caller is
    // not left waiting.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains("The purchase 'chest' cannot start"));
}

}  // namespace
}  // namespace Modules::Scenarios
