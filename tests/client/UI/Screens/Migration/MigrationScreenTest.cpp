/*
 * Shows the migration dialog for an amount of 1.5 million in a test screen world, expects the
 * label "1.50 M", then taps Ok and expects the manager to report the model as not shown ten frames
 * later.
 */
#include "UI/Screens/Migration/MigrationScreen.h"

#include <gtest/gtest.h>

#include "support/ScreenTestWorld.h"

namespace UI::Screens::Migration {
namespace {

TEST(MigrationScreenTest, ShowsTheCompensationInTheDisplayFormAndOkCloses) {
    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Plain, {}, MigrationScreen::Register};
    world.manager->ShowAndBind(std::make_shared<MigrationModel>(MigrationModel::BigDouble(1.5e6)));
    world.ui.Frames(5);
    auto& dialog = world.ui.Get(MigrationScreen::TemplateName);
    EXPECT_EQ(world.ui.TextOf(world.ui.Get(dialog, "Panel/Amount")), "1.50 M");
    world.ui.Tap(world.ui.Get(dialog, "Panel/Ok"));
    world.ui.Frames(10);
    EXPECT_FALSE(world.manager->IsShown<MigrationModel>());
}

}  // namespace
}  // namespace UI::Screens::Migration
