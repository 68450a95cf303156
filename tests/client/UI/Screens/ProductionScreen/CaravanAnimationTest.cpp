/*
 * Checks the marker that crosses the screen while a drop runs out. The test owns the progress
 * value and CaravanAnimation follows it from show to hide, so setting progress moves the marker
 * with no frame in between. Frames are stepped where the two seconds after a hide matter.
 */
#include "UI/Screens/ProductionScreen/CaravanAnimation.h"

#include <gtest/gtest.h>

#include "UI/Screens/ProductionScreen/ProductionScreenStyle.h"
#include "UI/Screens/ProductionScreen/ProductionViewFakes.h"

namespace UI::Screens::ProductionScreen {
namespace {

using namespace ProductionScreenTests;

class CaravanAnimationTest : public testing::Test {
protected:
    float MarkerX() { return screen.Node("Caravan/Marker").AnchoredPosition().X; }

    ScreenParts screen;
    CaravanAnimation& caravan = screen.View<CaravanAnimation>("Caravan");
    Property<float> progress{1.0f};
};

TEST_F(CaravanAnimationTest, TheMarkerMovesFromItsStartToPastTheLeftEdgeAsTheDropRunsOut) {
    caravan.ShowCaravanAnimation(progress);
    EXPECT_TRUE(screen.Active("Caravan"));
    EXPECT_FLOAT_EQ(MarkerX(), 0.0f);
    // The marker starts at 0 and ends 1080 plus Marker.X to the left. Progress 0.5 gives half of
    // that, so the move is linear.
    const float end = -(1080.0f + ProductionScreenStyle::Marker.X);
    progress.Set(0.5f);
    EXPECT_FLOAT_EQ(MarkerX(), end / 2);
    progress.Set(0.0f);
    EXPECT_FLOAT_EQ(MarkerX(), end);
}

TEST_F(CaravanAnimationTest, ADropShownAgainWithinTwoSecondsOfAHideStaysShown) {
    caravan.ShowCaravanAnimation(progress);
    caravan.HideCaravanAnimation();
    EXPECT_FALSE(screen.Active("Caravan"));
    // These 5 frames keep the second show inside the two seconds after the hide; the 25 below run
    // past them, when a leftover of that hide would strike.
    screen.world.ui.Frames(5);
    caravan.ShowCaravanAnimation(progress);
    screen.world.ui.Frames(25);
    EXPECT_TRUE(screen.Active("Caravan"));
    EXPECT_TRUE(caravan.IsCaravanShown());

    // A hide alone keeps the marker hidden, also after the second hide.
    caravan.HideCaravanAnimation();
    screen.world.ui.Frames(25);
    EXPECT_FALSE(screen.Active("Caravan"));
    progress.Set(0.2f);  // released: nothing follows it any more
    EXPECT_FLOAT_EQ(MarkerX(), 0.0f);
}

}  // namespace
}  // namespace UI::Screens::ProductionScreen
