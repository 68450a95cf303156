/*
 * Checks the model behind the production info dialog without its view. Open asks the factory for a
 * generator's model and gives it a fake UI manager, so hides show up as recorded calls. An upgrade
 * takes two steps: Upgrade puts a purchase into the scenarios, then the test pays or refuses it,
 * and the answer raises the level, gives the cash back or hides the dialog. Cash, cards and levels
 * sit in the fixture's world, where the tests compare them before and after.
 */
#include "UI/Screens/ProductionInfo/ProductionInfoScreenModel.h"

#include <gtest/gtest.h>

#include "UI/Extensions/ModTypeExt.h"
#include "engine/GameObject.h"
#include "log/EngineLog.h"
#include "support/FakeResearcher.h"
#include "support/FakeUIManager.h"
#include "support/ScreenTestWorld.h"

namespace UI::Screens::ProductionInfo {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
using TypedEntities::Level;

class ProductionInfoScreenModelTest : public testing::Test {
protected:
    ProductionInfoScreenModelTest() { world.Resources()->AddAmount(ItemId("cash"), BigDouble(1000.0)); }

    std::shared_ptr<ProductionInfoScreenModel> Open(const char* generator) {
        auto model = world.Resolve<Models::Factories::DynamicModelsFactory>()->GetProductionInfo(world.Generator(generator));
        // Set by hand because the model is not shown through a real manager; its Hide calls then
        // land in ui.Calls.
        model->SetManager(ui.Self());
        return model;
    }
    // Works out the expected value from the researcher's own buff for the level, so the tests hold
    // no upgrade values of their own.
    BigDouble ValueAt(const char* researcher, int level) {
        auto r = world.Researcher(researcher);
        return Extensions::ModTypeExt::GetModTypeValue(r->ModType(), r->GetBuffForLevel(Level(level)));
    }
    int Hides() const {
        int hides = 0;
        for (const auto& call : ui.Calls) hides += call.Name == "Hide" && call.Type == typeid(ProductionInfoScreenModel);
        return hides;
    }
    // Pays the waiting purchase of `target` from the held cash, as the purchase pipeline does, then answers.
    void Pay(const std::string& target) {
        // An answered purchase of the same target is skipped, so cash is not taken twice for it.
        // Spending comes before the answer, because the upgrade may hand the cash back when it
        // runs.
        for (const auto& purchase : world.scenarios->Purchases)
            if (purchase.Target == target && !purchase.Answered) world.Resources()->TrySpend(*purchase.Price.GameCurrency());
        world.scenarios->Answer(target, true);
    }

    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Production};
    Support::FakeUIManager& ui = Platform::Engine::GameObject::Create("Screens").AddComponent<Support::FakeUIManager>();
};

TEST_F(ProductionInfoScreenModelTest, ShowsTheGeneratorItsPricesAndItsManager) {
    const auto model = Open("farm3");
    const auto& data = *model->Data();
    EXPECT_EQ(data.SelfId(), ItemId("farm3"));
    // farm3 makes farm2 and also costs farm2, so the same id is expected here and in the second
    // price.
    EXPECT_EQ(data.ResourceId(), ItemId("farm2"));
    ASSERT_EQ(data.Price().size(), 2u);
    EXPECT_EQ(data.Price()[0]->Item(), ItemId("gold"));
    EXPECT_EQ(data.Price()[1]->Item(), ItemId("farm2"));
    ASSERT_EQ(data.Bonuses().size(), 5u);
    EXPECT_EQ(data.Bonuses()[2]->Type(), Balance::ResearcherModeType::GenManagerAndSpeedMult);

    // A researcher without a card yet: the current value is the first level's, the next one zero.
    const auto& manager = *data.ManagerData();
    EXPECT_EQ(manager.SelfId(), ItemId("m_farm3"));
    EXPECT_EQ(manager.GeneratorId(), ItemId("farm3"));
    EXPECT_EQ(manager.Level().Value(), Level::Zero());
    EXPECT_EQ(manager.CurrentUpgrade().Value(), ValueAt("m_farm3", 1));
    EXPECT_EQ(manager.NextUpgrade().Value(), BigDouble(0.0));
}

TEST_F(ProductionInfoScreenModelTest, ABoughtLevelKeepsTheDialogOpenAndMovesItsValues) {
    // Level 3 with 8 spare cards is just what level 4 takes: the cards drop to 0, and the price of
    // 200 takes the cash from 1000 to 800.
    world.RaiseTo("m_farm2", 3, 8.0);
    const auto model = Open("farm2");
    const auto& manager = *model->Data()->ManagerData();
    ASSERT_TRUE(manager.CanUpgrade().Value());
    model->Data()->ManagerData()->Upgrade();

    ASSERT_EQ(world.scenarios->Purchases.size(), 1u);
    const auto& purchase = world.scenarios->Purchases[0];
    EXPECT_EQ(purchase.Target, "manager_m_farm2_upgrade_4");
    EXPECT_EQ(purchase.Price, TypedEntities::Price(Balance::ItemQuantity(ItemId("cash"), BigDouble(200.0)), {}, {}));
    Pay("manager_m_farm2_upgrade_4");

    EXPECT_EQ(manager.Level().Value(), Level(4));
    EXPECT_EQ(manager.CurrentCards().Value(), BigDouble(0.0));
    // Both values move up one level together: current from level 3 to 4, next from level 4 to 5.
    EXPECT_EQ(manager.CurrentUpgrade().Value(), ValueAt("m_farm2", 4));
    EXPECT_EQ(manager.NextUpgrade().Value(), ValueAt("m_farm2", 5));
    EXPECT_EQ(Hides(), 0);
    EXPECT_EQ(world.Held("cash"), BigDouble(800.0));
}

// Whatever happens to the purchase, no cash leaves without a level.
TEST_F(ProductionInfoScreenModelTest, NoCashIsLostWhateverThePurchaseDoes) {
    struct Case {
        const char* name;
        double spareCards;     // over level 2, which takes 5 to reach 3
        int answer;            // 1 paid, 0 refused, -1 paid after the cards were taken
        bool started;
        int level;
        double cashSpent;
        int hides;
    };
    // Level 3 costs 50 cash. In the last case the 50 is paid and returned, so the net spend is 0
    // and, unlike after a refusal, the dialog stays open.
    const Case cases[] = {
        {"paid", 5.0, 1, true, 3, 50.0, 0},
        {"refused", 5.0, 0, true, 2, 0.0, 1},
        {"too few cards", 4.0, 1, false, 2, 0.0, 0},
        {"cards gone before the payment", 5.0, -1, true, 2, 0.0, 0},
    };
    // One manager per case, in one world.
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string generator = "vale" + std::to_string(++index);
        const std::string manager = "m_" + generator;
        world.RaiseTo(manager.c_str(), 2, c.spareCards);
        auto model = Open(generator.c_str());
        // Calls and purchases are cleared for each case, because both lists outlive the loop's
        // body and Hides counts over the whole of ui.Calls.
        ui.Calls.clear();
        world.scenarios->Purchases.clear();
        // Taken afresh for each case, since the paid one leaves 950 for those after it.
        const BigDouble cashBefore = world.Held("cash");
        Platform::ScopedEngineLogCapture log;

        model->Data()->ManagerData()->Upgrade();
        ASSERT_EQ(world.scenarios->Purchases.size(), c.started ? 1u : 0u);
        if (c.started) {
            const std::string target = "manager_" + manager + "_upgrade_3";
            // Cards are held as a resource under the manager's id. Taking all 5 once the purchase
            // has begun leaves the payment with nothing to raise the level from.
            if (c.answer == -1) world.Resources()->TrySpend(ItemId(manager), BigDouble(5.0));
            if (c.answer != 0) {
                Pay(target);
            } else {
                world.scenarios->Answer(target, false);
            }
        }
        EXPECT_EQ(world.Researcher(manager.c_str())->Level().Value(), Level(c.level));
        EXPECT_EQ(cashBefore - world.Held("cash"), BigDouble(c.cashSpent));
        EXPECT_EQ(Hides(), c.hides);
        // The refund is told by this log line, and the other cases must not write it.
        EXPECT_EQ(log.Contains("given back"), c.answer == -1);
    }
}

TEST_F(ProductionInfoScreenModelTest, ATapDuringAPurchaseStartsNoOtherAndCloseRunsOnce) {
    world.RaiseTo("m_farm1", 1, 2.0);
    const auto model = Open("farm1");
    model->Data()->ManagerData()->Upgrade();
    // The first purchase is still unanswered, so this call must add none.
    model->Data()->ManagerData()->Upgrade();
    EXPECT_EQ(world.scenarios->Purchases.size(), 1u);

    // The purchase is still waiting when the dialog closes, which is what lets the payment below
    // arrive after the close.
    model->CloseButton();
    model->CloseButton();
    EXPECT_EQ(Hides(), 1);
    // Closed, the data is still there for the view; its rows no longer follow.
    ASSERT_TRUE(model->Data());
    const auto before = model->Data()->Price()[0]->IsEnough().Value();
    world.Resources()->AddAmount(ItemId("gold"), BigDouble(1e6));
    EXPECT_EQ(model->Data()->Price()[0]->IsEnough().Value(), before);
    // The payment still raises the level after the dialog is gone.
    Pay("manager_m_farm1_upgrade_2");
    EXPECT_EQ(world.Researcher("m_farm1")->Level().Value(), Level(2));
}

// A missing manager is logged but does not stop the dialog: the data is there with its 5 bonuses
// and an empty manager part.
TEST_F(ProductionInfoScreenModelTest, AGeneratorWithoutAManagerOpensWithoutTheBlock) {
    Platform::ScopedEngineLogCapture log;
    const auto model = Open("mine");
    ASSERT_TRUE(model->Data());
    EXPECT_FALSE(model->Data()->ManagerData());
    EXPECT_EQ(model->Data()->Bonuses().size(), 5u);
    EXPECT_TRUE(log.Contains("The generator mine has no manager"));
}

TEST(ManagerInfoDataTest, ATypeWithoutAStatValueKeepsItsValuesEmpty) {
    auto researcher = std::make_shared<Support::FakeResearcher>("r9", Balance::Rarity::CommonCard,
                                                                Balance::ResearcherModeType::PrimaryCurrencyOfflineBoost);
    auto card = std::make_shared<Models::Managers::ManagerCardData>(researcher, researcher->ModType(), researcher->Rarity());
    ManagerInfoData data(researcher, ItemId("farm1"), card, nullptr);
    // A level change moves both values for a type that has a stat value; here they stay at 0.
    researcher->LevelValue.Set(Level(2));
    EXPECT_EQ(data.CurrentUpgrade().Value(), BigDouble(0.0));
    EXPECT_EQ(data.NextUpgrade().Value(), BigDouble(0.0));
    data.Upgrade();  // no action: nothing happens
}

}  // namespace
}  // namespace UI::Screens::ProductionInfo
