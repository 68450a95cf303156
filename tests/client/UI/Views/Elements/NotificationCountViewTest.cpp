/*
 * Checks that a notification badge is active for counts above zero and inactive otherwise.
 */
#include "UI/Views/Elements/NotificationCountView.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/GameObject.h"

namespace UI::Views::Elements {
namespace {

class NotificationCountViewTest : public Testing::WidgetFixture {};

TEST_F(NotificationCountViewTest, TheBadgeShowsItsCountOnlyAboveZero) {
    auto& badge = Node("Badge");
    auto& count = Node("Count", &badge).Add<Platform::Ui::Text>();
    auto& view = badge.Add<NotificationCountView>(count);
    struct Case {
        int Amount;
        bool Shown;
        const char* Text;
    };
    // The amounts alternate between shown and hidden, so the badge must also come back from being
    // inactive. The text is written even when the badge is hidden, as "0" and "-1" show.
    for (const Case& test : {Case{3, true, "3"}, Case{0, false, "0"}, Case{12, true, "12"}, Case{-1, false, "-1"}}) {
        view.SetNotification(test.Amount);
        EXPECT_EQ(badge.Owner().ActiveSelf(), test.Shown) << test.Amount;
        EXPECT_EQ(count.String(), test.Text) << test.Amount;
    }
}

}  // namespace
}  // namespace UI::Views::Elements
