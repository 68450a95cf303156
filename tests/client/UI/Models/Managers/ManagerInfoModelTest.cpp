/*
 * Checks the manager info dialog from opening through an upgrade to closing. Upgrade sends a
 * purchase to the scripted scenarios. An accepted answer raises the level and moves the texts and
 * the price in the open dialog, a refused one closes the dialog and changes nothing else. The last
 * test builds the screen data directly, without the world, to go through the mod types one by one.
 */
#include "UI/Models/Managers/ManagerInfoModel.h"

#include <gtest/gtest.h>

#include "UI/Extensions/ModTypeExt.h"
#include "UI/Text/Formatter.h"
#include "engine/GameObject.h"
#include "log/EngineLog.h"
#include "support/FakeResearcher.h"
#include "support/FakeUIManager.h"
#include "support/ScreenTestWorld.h"

namespace UI::Models::Managers {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Balance::ResearcherModeType;
using TypedEntities::ItemId;
using TypedEntities::Level;

class ManagerInfoModelTest : public testing::Test {
protected:
    // Gives every test cash to pay with: the first upgrade checked below costs 200.
    ManagerInfoModelTest() { world.Resources()->AddAmount(ItemId("cash"), BigDouble(1000.0)); }

    // The dialog closes itself through its UI manager, so the manager is set before the model is
    // handed out.
    std::shared_ptr<ManagerInfoModel> Open(const char* researcher) {
        auto model = world.Resolve<Factories::DynamicModelsFactory>()->CreateManagerInfo(world.Researcher(researcher));
        model->SetManager(ui.Self());
        return model;
    }
    // Builds the expected text from the researcher's own buff and not from fixed numbers, so a
    // change of balance does not break the tests. The leading "x" matches the format stored for
    // the stat of m_farm4; a stat with another format needs another helper.
    std::string StatText(const char* researcher, int level) {
        auto r = world.Researcher(researcher);
        return "x" + Text::Formatter::Format(Extensions::ModTypeExt::GetModTypeValue(r->ModType(), r->GetBuffForLevel(Level(level))));
    }
    // Each matching call adds 1, every other call 0. Only hides of this dialog's type count, so
    // other screens cannot disturb the result.
    int Hides() const {
        int hides = 0;
        for (const auto& call : ui.Calls) hides += call.Name == "Hide" && call.Type == typeid(ManagerInfoModel);
        return hides;
    }

    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Production,
                                   {{"researcher.m_farm4.name", "Reeve Tobin"},
                                    {"researcher.m_farm4.quote", "Early to the fields."},
                                    {"stat.genmanagerandspeedmult.format", "x{0}"},
                                    {"stat.generatorcritchance.format", "+{0}%"}}};
    Support::FakeUIManager& ui = Platform::Engine::GameObject::Create("Screens").AddComponent<Support::FakeUIManager>();
};

TEST_F(ManagerInfoModelTest, ABoughtLevelMovesTheBonusTextsAndThePriceOneLevelOn) {
    world.RaiseTo("m_farm4", 3, 8.0);
    // The dialog is opened after the level is set and stays open to the end. The later checks read
    // the same data, so they show live updates and not a fresh dialog.
    const auto model = Open("m_farm4");
    const auto& data = *model->Data();
    EXPECT_EQ(data.Title().Value(), "Reeve Tobin");
    EXPECT_EQ(data.Description().Value(), "Early to the fields.");
    EXPECT_EQ(data.CurrentBonus().Value(), StatText("m_farm4", 3));
    EXPECT_EQ(data.NextBonus().Value(), StatText("m_farm4", 4));
    EXPECT_EQ(data.UpgradePrice().Value(), BigDouble(200.0));
    EXPECT_EQ(data.UpgradeCurrency(), "item:cash");
    EXPECT_EQ(data.BonusIcon(), "mod:1:farm4");

    model->Data()->Upgrade();
    ASSERT_EQ(world.scenarios->Purchases.size(), 1u);
    // The purchase is named after the level it leads to: from level 3 the target ends in 4.
    EXPECT_EQ(world.scenarios->Purchases[0].Target, "manager_m_farm4_upgrade_4");
    // The purchase stays open until it is answered, and only the positive answer applies the
    // upgrade. The level, both bonuses and the price then move together.
    world.scenarios->Answer("manager_m_farm4_upgrade_4", true);

    EXPECT_EQ(data.Level().Value(), Level(4));
    EXPECT_EQ(data.CurrentBonus().Value(), StatText("m_farm4", 4));
    EXPECT_EQ(data.NextBonus().Value(), StatText("m_farm4", 5));
    EXPECT_EQ(data.UpgradePrice().Value(), world.Researcher("m_farm4")->UpgradeCost().Value().Qty());
    // After a successful upgrade the dialog stays open, ready for the next level.
    EXPECT_EQ(Hides(), 0);
}

TEST_F(ManagerInfoModelTest, ARefusedPurchaseClosesWithTheResearcherUnchanged) {
    world.RaiseTo("m_farm5", 1, 2.0);
    // A copy taken before the purchase, so that the later comparison can show that a refusal costs
    // no cards.
    const auto cards = world.Held("m_farm5");
    const auto model = Open("m_farm5");
    // The answer is laid down in advance this time, so Upgrade is refused without a separate
    // Answer call.
    world.scenarios->Results["manager_m_farm5_upgrade_2"] = false;
    model->Data()->Upgrade();
    EXPECT_EQ(world.scenarios->Purchases.size(), 1u);
    EXPECT_EQ(world.Researcher("m_farm5")->Level().Value(), Level(1));
    EXPECT_EQ(world.Held("m_farm5"), cards);
    EXPECT_EQ(Hides(), 1);
    model->CloseButton();  // a second close does nothing
    // The count stays at 1 because this model remembers that it has closed and does not ask the
    // manager again.
    EXPECT_EQ(Hides(), 1);

    Platform::ScopedEngineLogCapture log;
    EXPECT_NO_THROW(model->ToShop());
    EXPECT_NO_THROW(model->Data()->ToNoCards());
    EXPECT_TRUE(log.Contains("shop button"));
}

TEST(ManagerInfoScreenDataTest, OnlyAGeneratorManagerShowsTheAutomationMarkAndAStatWithoutValueShowsNoText) {
    // One stat format is stored, so for that stat an empty text cannot be put down to a text that
    // was not found: it has to come from the absent value.
    Localization::ScopedLocalizationFacade facade(Support::LoadedStore({{"stat.generatorcritchance.format", "+{0}%"}}));
    Support::ScopedNamedIcons icons;
    // With no records the factory falls back to each researcher's own mod type, which lets the
    // loop choose the type through the fake.
    const CardDataFactory factory(std::make_shared<std::vector<Balance::ResearcherData>>());
    for (int type = 0; type <= 9; ++type) {
        SCOPED_TRACE(type);
        auto researcher = std::make_shared<Support::FakeResearcher>("r", Balance::Rarity::CommonCard,
                                                                    static_cast<ResearcherModeType>(type));
        researcher->LevelValue.Set(Level(1));
        ManagerInfoScreenData data(researcher, factory, nullptr);
        // Type 1 alone carries the automation mark. The icon name contains the number of the type,
        // which proves that the type under test really reached the data.
        EXPECT_EQ(data.IsAutomate().Value(), type == 1);
        EXPECT_EQ(data.BonusIcon(), "mod:" + std::to_string(type) + ":any");
        // The fake's buffs are empty: no type reads a value from them, and no text shows a made-up one.
        EXPECT_EQ(data.CurrentBonus().Value(), "");
        EXPECT_EQ(data.NextBonus().Value(), "");
    }
}

}  // namespace
}  // namespace UI::Models::Managers
