/*
 * Tests the panel of ten "coming soon" toasts that the manager shows one at a time on request. The
 * children's order is both the draw order and the queue: a shown toast moves to the end, and the
 * next request looks from the front.
 */
#include "UI/Core/PlaceholderPanel.h"

#include <gtest/gtest.h>

#include "Localization/LocalizationFacade.h"
#include "engine/GameObject.h"
#include "support/TableLocalesProvider.h"
#include "support/UiRootFixture.h"

namespace UI::Core {
namespace {

class PlaceholderPanelTest : public Support::UiRootFixture {
protected:
    PlaceholderPanelTest() { ui.Frame(); }  // the panel starts and makes its toasts

    int Showing() {
        int count = 0;
        for (auto* toast : ui.Get("UIRoot/Placeholder").Children()) count += toast->Owner().ActiveSelf() ? 1 : 0;
        return count;
    }

    // Members are built before the constructor's body runs, so the store is in place when the
    // first frame starts the panel.
    Localization::ScopedLocalizationFacade facade{Support::LoadedStore({{"placeholder.soon", "Coming soon!"}})};
};

TEST_F(PlaceholderPanelTest, TenToastsTakeTurnsAndAFinishedOneServesAgain) {
    EXPECT_EQ(ui.Get("UIRoot/Placeholder").ChildCount(), 10u);
    EXPECT_EQ(Showing(), 0);
    // One request more than there are toasts: it must neither fail nor make an eleventh.
    for (int i = 0; i < 11; ++i) manager->ShowPlaceholder();
    EXPECT_EQ(Showing(), 10);
    EXPECT_EQ(ui.TextOf("UIRoot/Placeholder/PlaceholderItem/Text"), "Coming soon!");

    ui.Frames(11);  // a toast shows for 1 s
    EXPECT_EQ(Showing(), 0);
    manager->ShowPlaceholder();
    EXPECT_EQ(Showing(), 1);
}

TEST_F(PlaceholderPanelTest, TheToastShownLastIsDrawnOnTopAndFinishedToastsQueueAtTheEnd) {
    auto& panel = ui.Get("UIRoot/Placeholder");
    auto* first = &panel.Child(0).Owner();
    manager->ShowPlaceholder();
    EXPECT_EQ(&panel.Child(9).Owner(), first);
    EXPECT_TRUE(first->ActiveSelf());
    ui.Frames(11);
    // The first toast is free again but sits behind the nine unused ones, so it is the tenth
    // request that brings it back.
    for (int i = 0; i < 9; ++i) manager->ShowPlaceholder();
    EXPECT_FALSE(first->ActiveSelf());  // the nine that never showed come first
    manager->ShowPlaceholder();
    EXPECT_TRUE(first->ActiveSelf());
}

}  // namespace
}  // namespace UI::Core
