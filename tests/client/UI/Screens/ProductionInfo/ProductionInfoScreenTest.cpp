/*
 * Checks the production info dialog as drawn, with the screen registered in a test world. Open
 * takes a model from the factory, shows and binds it through the manager and steps a few frames;
 * the tests then read texts, colours and active rows by node path. Expected names come from the
 * translations handed to the world in the fixture. Later changes to held amounts or levels must
 * reach the open rows through their bindings.
 */
#include "UI/Screens/ProductionInfo/ProductionInfoScreen.h"

#include <gtest/gtest.h>

#include "log/EngineLog.h"
#include "support/ScreenTestWorld.h"

namespace UI::Screens::ProductionInfo {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

class ProductionInfoScreenTest : public testing::Test {
protected:
    std::shared_ptr<ProductionInfoScreenModel> Open(const char* generator) {
        auto model = world.Resolve<Models::Factories::DynamicModelsFactory>()->GetProductionInfo(world.Generator(generator));
        world.manager->ShowAndBind(model);
        world.ui.Frames(5);
        return model;
    }
    // Looked up again at each call, so the tests keep no reference to the dialog between steps.
    Platform::Ui::RectTransform& Dialog() { return world.ui.Get(ProductionInfoScreen::TemplateName); }
    bool Active(const std::string& path) { return world.ui.Get(Dialog(), path).Owner().ActiveInHierarchy(); }
    std::string Text(const std::string& path) { return world.ui.TextOf(world.ui.Get(Dialog(), path)); }

    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Production,
                                   {{"item.farm3.name", "Orchard"},
                                    {"item.farm2.name", "Barn"},
                                    {"item.farm3.desc", "Grows apples."},
                                    {"produces.item", "Produces {id}"},
                                    {"stat.generatorpayoutmultiplier", "Payout"},
                                    {"stat.generatorcostreduction", "Cost reduction"},
                                    {"stat.genmanagerandspeedmult", "Speed"},
                                    {"stat.generatorcritchance", "Critical chance"},
                                    {"stat.generatorcritpowermult", "Critical power"},
                                    {"stat.genmanagerandspeedmult.format", "x{0}"}},
                                   ProductionInfoScreen::Register};
};

TEST_F(ProductionInfoScreenTest, ShowsTheGeneratorsPricesAndStatisticsInTheirOrder) {
    const auto model = Open("farm3");
    EXPECT_EQ(Text("Panel/Title"), "Orchard");
    // farm3 makes farm2, so {id} in the translation is filled with farm2's name, Barn, and not
    // with the raw id.
    EXPECT_EQ(Text("Panel/Upper/Resource"), "Produces Barn");
    EXPECT_EQ(Text("Panel/Upper/Description"), "Grows apples.");
    EXPECT_EQ(world.ui.Get(Dialog(), "Panel/TitleIcon").Owner().GetComponent<Platform::Ui::Image>()->Sprite(), "item:farm3");

    // Ten price rows exist and farm3 has two prices, so Price0 and Price1 are active and Price2 to
    // Price9 are not.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Active("Panel/Upper/Prices/Price" + std::to_string(i)), i < 2) << i;
    EXPECT_EQ(Text("Panel/Upper/Prices/Price0/Amount"), "12");
    EXPECT_EQ(Text("Panel/Upper/Prices/Price1/Amount"), "2");
    const char* names[] = {"Payout", "Cost reduction", "Speed", "Critical chance", "Critical power"};
    // The loop covers ten rows, so a sixth bonus row left active is caught as well; names are read
    // in the five used ones.
    for (int i = 0; i < 10; ++i) {
        const std::string row = "Panel/Upper/Bonuses/Bonus" + std::to_string(i);
        ASSERT_EQ(Active(row), i < 5) << i;
        if (i < 5) {
            EXPECT_EQ(Text(row + "/Name"), names[i]);
        }
    }
    EXPECT_TRUE(Active("Panel/Manager"));
}

TEST_F(ProductionInfoScreenTest, TheValuesFollowTheStatisticsAndThePricesFollowTheHeldAmounts) {
    const auto model = Open("farm3");
    // Fetches the text component afresh each time; its colour tells whether the price can be paid.
    auto amount = [&] { return world.ui.Get(Dialog(), "Panel/Upper/Prices/Price0/Amount").Owner().GetComponent<Platform::Ui::Text>(); };
    EXPECT_EQ(amount()->Color(), ProductionScreen::PriceRowStyle::Disabled);  // 10 gold against 12
    // 10 held plus 5 makes 15, over the 12 asked. No frame is stepped, so the colour must change
    // with the amount itself.
    world.Resources()->AddAmount(ItemId("gold"), BigDouble(5.0));
    EXPECT_EQ(amount()->Color(), ProductionScreen::PriceRowStyle::Enabled);

    // Kept as text before the level changes, since the check is that the value moves and not what
    // it becomes.
    const std::string speed = Text("Panel/Upper/Bonuses/Bonus2/Value");
    world.RaiseTo("m_farm3", 2);  // the manager's level raises the generator's speed
    world.ui.Frames(2);
    EXPECT_NE(Text("Panel/Upper/Bonuses/Bonus2/Value"), speed);
}

TEST_F(ProductionInfoScreenTest, AGeneratorWithoutAManagerHidesTheBlockAndCloseHidesTheDialog) {
    Platform::ScopedEngineLogCapture log;
    const auto model = Open("mine");
    EXPECT_FALSE(Active("Panel/Manager"));
    EXPECT_TRUE(world.manager->IsShown<ProductionInfoScreenModel>());

    world.ui.Tap(world.ui.Get(Dialog(), "Panel/Close"));
    // The second tap comes before any frame has passed since the first, so the dialog must take a
    // repeated close.
    world.ui.Tap(world.ui.Get(Dialog(), "Panel/Close"));
    world.ui.Frames(10);
    EXPECT_FALSE(world.manager->IsShown<ProductionInfoScreenModel>());
    // Closed, the rows follow nothing any more.
    world.Resources()->AddAmount(ItemId("gold"), BigDouble(1e9));
}

}  // namespace
}  // namespace UI::Screens::ProductionInfo
