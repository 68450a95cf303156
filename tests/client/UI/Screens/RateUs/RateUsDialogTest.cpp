/*
 * Runs the rating dialog on a real model and a fake module that records the ratings it receives.
 * The fixture binds the model and shows the dialog; the tests then tap stars and buttons by node
 * path and read back colours, button state and recorded ratings. The chosen star belongs to the
 * bound model's state, so it survives closing and showing again but not a new Bind.
 */
#include "UI/Screens/RateUs/RateUsDialog.h"

#include <gtest/gtest.h>

#include "support/FakeRateUsModule.h"
#include "support/ScreenTestWorld.h"

namespace UI::Screens::RateUs {
namespace {

class RateUsDialogTest : public testing::Test {
protected:
    // Bind comes before Show, since Show names only the model's type and needs an instance
    // registered for it.
    RateUsDialogTest() {
        world.manager->Bind(model);
        Show();
    }
    // The extra frames let the dialog come up before a test looks for its nodes.
    void Show() {
        world.manager->Show<Models::RateUs::RateUsModel>();
        world.ui.Frames(5);
    }
    // Looks the dialog up by its template name on each call, so no node reference is carried over
    // from one showing to the next.
    Platform::Ui::RectTransform& Node(const std::string& path) { return world.ui.Get(world.ui.Get(RateUsDialog::TemplateName), path); }
    // Stars count from 0, so Enter(3) taps the fourth.
    void Enter(int star) { world.ui.Tap(Node("Panel/Star" + std::to_string(star))); }
    // Which stars are lit, left to right ("11000": the first two).
    std::string Lit() {
        std::string lit;
        for (int i = 0; i < RateUsStyle::Stars; ++i)
            lit += Node("Panel/Star" + std::to_string(i)).Owner().GetComponent<Platform::Ui::Image>()->Color() == RateUsStyle::StarOn ? '1' : '0';
        return lit;
    }
    bool RateEnabled() { return Node("Panel/Rate").Owner().GetComponent<Platform::Ui::Button>()->Interactable(); }

    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Plain, {}, RateUsDialog::Register};
    std::shared_ptr<Support::FakeRateUsModule> module = std::make_shared<Support::FakeRateUsModule>();
    std::shared_ptr<Models::RateUs::RateUsModel> model = std::make_shared<Models::RateUs::RateUsModel>(module);
};

TEST_F(RateUsDialogTest, TheRateButtonWaitsForAStarAndTheStarsLightUpToTheOneEntered) {
    EXPECT_EQ(Lit(), "00000");
    EXPECT_FALSE(RateEnabled());
    // A tap on the disabled button must not reach the module.
    world.ui.Tap(Node("Panel/Rate"));
    EXPECT_TRUE(module->Ratings.empty());
    EXPECT_TRUE(Node("Panel/Face/Waiting").Owner().ActiveSelf());

    // The later star replaces the earlier one even when it is lower: after 3, star 1 leaves
    // indices 0 and 1 lit, and the rating sent is 1 + 1 = 2.
    Enter(3);
    Enter(1);
    EXPECT_EQ(Lit(), "11000");
    EXPECT_TRUE(RateEnabled());
    EXPECT_TRUE(Node("Panel/Face/Happy").Owner().ActiveSelf());
    EXPECT_FALSE(Node("Panel/Face/Waiting").Owner().ActiveSelf());
    world.ui.Tap(Node("Panel/Rate"));
    EXPECT_EQ(module->Ratings, std::vector<int>{2});
    world.ui.Frames(10);
    EXPECT_FALSE(world.manager->IsShown<Models::RateUs::RateUsModel>());  // rating closes it
}

TEST_F(RateUsDialogTest, EachStarRatesItsCountSoOnlyFourAndFiveAskForAReview) {
    struct Case {
        int star;
        bool review;  // the module's rule: a rating above 3
    };
    const Case cases[] = {{0, false}, {1, false}, {2, false}, {3, true}, {4, true}};
    for (const auto& c : cases) {
        // Rating closes the dialog, so each round has to show it again.
        Show();
        Enter(c.star);
        world.ui.Tap(Node("Panel/Rate"));
        world.ui.Frames(10);
        ASSERT_FALSE(module->Ratings.empty());
        EXPECT_EQ(module->Ratings.back(), c.star + 1);
        EXPECT_EQ(module->Ratings.back() > 3, c.review) << c.star;
    }
}

TEST_F(RateUsDialogTest, TheChoiceStaysLitWhenShownAgainInTheSameWorld) {
    Enter(2);
    // Closing without rating keeps the choice, and no rating is needed for the stars to be lit
    // again.
    world.ui.Tap(Node("Panel/Close"));
    world.ui.Frames(10);
    Show();
    EXPECT_EQ(Lit(), "11100");
    EXPECT_TRUE(RateEnabled());
    world.manager->Bind(model);  // the next world's start binds it again
    // Read without another Show or frame: binding alone must clear the dialog that is already on
    // screen.
    EXPECT_EQ(Lit(), "00000");
    EXPECT_FALSE(RateEnabled());
}

}  // namespace
}  // namespace UI::Screens::RateUs
