/*
 * Checks the dialog shown when hard currency runs short, from the model factory through the bound
 * view to the shop callback. The test gives the player a balance, shows the factory's model
 * through the manager, reads the texts the view built, then confirms twice, once by a tap and once
 * directly on the model. The callback counter and the analytics names both have to show a single
 * confirm.
 */
#include "UI/Screens/Alerts/InfoCrystalsDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "UI/Screens/Alerts/AlertTemplates.h"
#include "support/ScreenTestWorld.h"

namespace UI::Screens::Alerts {
namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

TEST(InfoCrystalsDialogTest, ShowsTheMissingGemsInWhiteAndItsButtonGoesToTheShopOnce) {
    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Plain,
                                   {{"nomana.subheader", "Not enough <color=#{color}>{name}</color>"}, {"item.hardcurrency.name", "gems"}},
                                   AlertTemplates::Register};
    // 5 held against a cost of 20 leaves 15 missing, the number read from the amount row below.
    world.Resources()->SetAmount(ItemId("hardcurrency"), BigDouble(5.0));
    int toShop = 0;
    auto model = world.Resolve<Models::Factories::DynamicModelsFactory>()->CreateNoHard(
        Balance::ItemQuantity(ItemId("hardcurrency"), BigDouble(20.0)), [&toShop] { ++toShop; });
    world.manager->ShowAndBind(model);
    world.ui.Frames(5);
    auto& dialog = world.ui.Get(InfoCrystalsDialog::TemplateName);
    EXPECT_EQ(world.ui.TextOf(world.ui.Get(dialog, "Panel/Subheader")), "Not enough <color=#FFFFFF>gems</color>");
    auto& amount = world.ui.Get(dialog, "Panel/AmountRow/Amount");
    EXPECT_EQ(world.ui.TextOf(amount), "15");
    EXPECT_EQ(amount.Owner().GetComponent<Platform::Ui::Text>()->Color(), Platform::Ui::Color::White());

    world.ui.Tap(world.ui.Get(dialog, "Panel/Action"));
    model->Click();  // a second confirm: no second trip and no second event
    EXPECT_EQ(toShop, 1);
    const auto names = world.analytics->Names();
    // Counts one name instead of comparing the whole list, so other events in the log don't matter
    // here.
    EXPECT_EQ(std::count(names.begin(), names.end(), "p_iap_shop_enterCurrency"), 1);
    // The closing dialog gets five frames before the manager is asked whether it is still shown.
    world.ui.Frames(5);
    EXPECT_FALSE(world.manager->IsShown<InfoCrystalsModel>());
    EXPECT_TRUE(model->NameLocale().IsDisposed());
}

}  // namespace
}  // namespace UI::Screens::Alerts
