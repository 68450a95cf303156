/*
 * Exercises the upper panel's block: the buy-amount button, the boost button with its locked hint,
 * and the countdown that takes turns with the tooltip bubble. The fixture initialises the block
 * from a fake panel, and the tests then change the panel's ad values or tap nodes and read the
 * resulting labels and active flags. Some changes are read at once, others only after frames have
 * run.
 */
#include "UI/Screens/ProductionScreen/WallBlock.h"

#include <gtest/gtest.h>

#include "GameLogic/Modules/IFeaturesModule.h"
#include "UI/Screens/ProductionScreen/ProductionViewFakes.h"
#include "ui/Button.h"

namespace UI::Screens::ProductionScreen {
namespace {

using namespace ProductionScreenTests;

class WallBlockTest : public testing::Test {
protected:
    // The body runs after all member initialisers, so panel and block both exist by the time Init
    // connects them.
    WallBlockTest() { block.Init(panel); }

    // Declaration order matters: multiplier resolves its module from screen's world, panel takes
    // multiplier, and block is found in screen.
    ScreenParts screen{{{"production.boost", "x2 Boost"}}};
    MultiplierData multiplier{screen.world.Resolve<GameLogic::Modules::IFeaturesModule>()};
    FakeUpperPanel panel{multiplier};
    WallBlock& block = screen.View<WallBlock>("UpperPanel");
};

TEST_F(WallBlockTest, TheAmountButtonShowsEachBuyAmountInTurn) {
    std::vector<std::string> texts{screen.TextOf("UpperPanel/Amount/Label")};
    // The label before the first tap plus four taps gives five texts, the last proving that the
    // cycle wraps from max back to x1.
    for (int i = 0; i < 4; ++i) {
        screen.Tap("UpperPanel/Amount");
        texts.push_back(screen.TextOf("UpperPanel/Amount/Label"));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"x1", "10%", "50%", "max", "x1"}));
}

TEST_F(WallBlockTest, ALockedBoostTapShowsTheHintForAMomentAndOpensNothing) {
    panel.ads.enabled.Set(false);
    screen.Tap("UpperPanel/Boost");
    EXPECT_EQ(panel.ads.shown, 0);
    EXPECT_TRUE(screen.Active("LockedHint"));
    EXPECT_TRUE(screen.Active("UpperPanel/Tooltip"));
    // Enough frames for the hint to run out by itself, with no further tap.
    screen.world.ui.Frames(25);
    EXPECT_FALSE(screen.Active("LockedHint"));

    panel.ads.enabled.Set(true);
    screen.Tap("UpperPanel/Boost");
    EXPECT_EQ(panel.ads.shown, 1);
    EXPECT_FALSE(screen.Active("LockedHint"));
    EXPECT_FALSE(screen.Active("UpperPanel/Tooltip")) << "the bubble goes with the tap";
}

TEST_F(WallBlockTest, TheCountdownShowsOnlyWhileABoostRunsAndTheBubbleOnlyWhileNone) {
    EXPECT_FALSE(screen.Active("UpperPanel/Timer"));
    EXPECT_TRUE(screen.Active("UpperPanel/Tooltip"));
    panel.ads.left.Set(TypedEntities::TimeStamp(90.0));
    screen.world.ui.Frame();
    EXPECT_TRUE(screen.Active("UpperPanel/Timer"));
    EXPECT_FALSE(screen.TextOf("UpperPanel/Timer/Label").empty());
    EXPECT_FALSE(screen.Active("UpperPanel/Tooltip"));
    panel.ads.left.Set(std::nullopt);
    screen.world.ui.Frame();
    EXPECT_FALSE(screen.Active("UpperPanel/Timer"));
    EXPECT_TRUE(screen.Active("UpperPanel/Tooltip"));
}

TEST_F(WallBlockTest, TheBoostButtonTakesTapsWhileABoostCanBeAddedAndAGoneBlockIsLeftAlone) {
    auto& boost = *screen.Node("UpperPanel/Boost").Owner().GetComponent<Platform::Ui::Button>();
    EXPECT_TRUE(boost.Interactable());
    panel.ads.canAdd.Set(false);
    EXPECT_FALSE(boost.Interactable());
    // The panel's values outlive the block, so they can still notify after it is gone. The boost
    // reference is not used past this point, and reaching the end is the whole check.
    screen.Node("UpperPanel").Owner().Destroy();
    screen.world.ui.Frame();
    panel.ads.canAdd.Set(true);  // a destroyed block (and button) must not be written to
    panel.ads.enabled.Set(false);
    SUCCEED();
}

}  // namespace
}  // namespace UI::Screens::ProductionScreen
