/*
 * Follows the purchase of a level from the header button to the closed dialog. The tap on the
 * price merely files a purchase with the fake scenarios, and the module gains its level once the
 * test answers that purchase with success.
 */
#include "UI/Screens/BattlePass/BpLevelUpDialog.h"

#include <gtest/gtest.h>

#include "UI/Screens/BattlePass/BattlePassScreenFixture.h"

namespace UI::Screens::BattlePass {
namespace {

// Ends with a slash, so the name of a child can be appended directly.
constexpr const char* Dialog = "UIRoot/Screens/BpLevelUpDialog/Panel/";

TEST(BpLevelUpDialogTest, TheNextLevelButtonOpensTheDialogAndItsButtonBuysTheLevel) {
    Support::BattlePassScreenFixture s;
    // Set before Bind, so the screen starts at level 7.
    s.module->level.Set(TypedEntities::Level(7));
    s.Bind();
    s.world.ui.Tap(s.Path("Header/NextLevel"));
    s.world.ui.Frames(5);
    auto& ui = s.world.ui;
    EXPECT_TRUE(ui.IsActive("UIRoot/Screens/BpLevelUpDialog"));
    EXPECT_EQ(ui.TextOf(std::string(Dialog) + "Current/Level"), "7");
    EXPECT_EQ(ui.TextOf(std::string(Dialog) + "Next/Level"), "8");
    // Both texts take the current level, 7, while the purchase target further down names the next
    // one, 8.
    EXPECT_EQ(ui.TextOf(std::string(Dialog) + "Title"), "Finish level 7");
    EXPECT_EQ(ui.TextOf(std::string(Dialog) + "Message"), "Open level 7");
    EXPECT_EQ(ui.TextOf(std::string(Dialog) + "Price/Row/Label"), "50");

    ui.Tap(std::string(Dialog) + "Price");
    // An assertion that stops the test, because the next line indexes the list.
    ASSERT_EQ(s.world.scenarios->Purchases.size(), 1u);
    EXPECT_EQ(s.world.scenarios->Purchases[0].Target, "bp_level_8");
    EXPECT_TRUE(s.world.scenarios->Answer("bp_level_8", true));
    EXPECT_EQ(s.module->forcedLevels, 1);
    ui.Frames(5);
    EXPECT_FALSE(ui.IsActive("UIRoot/Screens/BpLevelUpDialog"));
}

}  // namespace
}  // namespace UI::Screens::BattlePass
