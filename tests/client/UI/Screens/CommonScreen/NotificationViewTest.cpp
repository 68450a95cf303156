/*
 * Drives the notification banner of the common screen in a test UI world, once through the view's
 * own Test() and once through the static event of InGameNotificationManager. The fixture activates
 * the screen and runs a frame before each test, and the tests then read texts, icon and visibility
 * from the UI tree. The event is shared by the whole process, so the view has to leave it when its
 * screen is destroyed.
 */
#include "UI/Screens/CommonScreen/NotificationView.h"

#include <gtest/gtest.h>

#include <string>

#include "UI/Core/InGameNotificationManager.h"
#include "UI/Screens/CommonScreen/CommonScreen.h"
#include "engine/GameObject.h"
#include "support/ScreenTestWorld.h"
#include "ui/Animator.h"

namespace UI::Screens::CommonScreen {
namespace {

constexpr const char* Banner = "UIRoot/Screens/CommonScreen/Notification";

class NotificationViewTest : public testing::Test {
protected:
    NotificationViewTest() {
        world.ui.Get("UIRoot/Screens/CommonScreen").Owner().SetActive(true);
        world.ui.Frame();
    }
    std::string TextAt(const char* part) { return world.ui.TextOf(world.ui.Get(std::string(Banner) + "/Banner/" + part)); }
    bool BannerShown() { return world.ui.Get(std::string(Banner) + "/Banner").Owner().ActiveInHierarchy(); }

    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Plain, {{"tabbar.locked", "Opens later"}},
                                   [](Platform::Ui::TemplateRegistry& registry) { CommonScreen::Register(registry); }};
    // Both references point into the tree that world builds, so they must stay declared below it.
    // Once a test destroys the screen they may no longer be used.
    NotificationView& view = *world.ui.Get(Banner).Owner().GetComponent<NotificationView>();
    Platform::Ui::Animator& animator = *world.ui.Get(Banner).Owner().GetComponent<Platform::Ui::Animator>();
};

TEST_F(NotificationViewTest, TestShowsItsTextsWithoutAnIconForAMoment) {
    EXPECT_FALSE(BannerShown());
    view.Test();
    world.ui.Frame();
    EXPECT_EQ(animator.CurrentState(), NotificationView::ShowState);
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(TextAt("Header"), "Test header");
    EXPECT_EQ(TextAt("Description"), "Test description");
    // ActiveSelf() reads the icon's own flag, so a hidden parent could not make this check pass.
    EXPECT_FALSE(world.ui.Get(std::string(Banner) + "/Banner/Icon").Owner().ActiveSelf());
    world.ui.Frames(32);
    EXPECT_FALSE(BannerShown());
}

TEST_F(NotificationViewTest, TheNotificationEventReachesTheViewUntilItIsDestroyed) {
    auto& event = Core::InGameNotificationManager::OnNotification();
    // Exactly one handler also shows that no view of an earlier test is still subscribed.
    ASSERT_EQ(event.HandlerCount(), 1u);
    Core::InGameNotificationManager::ShowNotification("hardcurrency", "Gems", "You found gems");
    world.ui.Frame();
    EXPECT_EQ(TextAt("Header"), "Gems");
    EXPECT_EQ(world.ui.Get(std::string(Banner) + "/Banner/Icon").Owner().GetComponent<Platform::Ui::Image>()->Sprite(), "hardcurrency");

    world.ui.Get("UIRoot/Screens/CommonScreen").Owner().Destroy();
    world.ui.Frame();
    EXPECT_EQ(event.HandlerCount(), 0u);
    Core::InGameNotificationManager::ShowNotification("", "Late", "Nobody listens");  // no destroyed view is called
}

}  // namespace
}  // namespace UI::Screens::CommonScreen
