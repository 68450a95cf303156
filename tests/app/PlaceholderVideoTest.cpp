/*
 * Runs rewarded ads with the placeholder video as their player and checks which outcome reaches
 * the game. A manual clock drives the countdown, so a test moves time itself and then runs a frame
 * before it reads the panel. Closing the panel ends in one entry in the outcome list, either a
 * reward or a close, with the placement's name. The last test shows the panel directly, without
 * the ads, and checks its pixels.
 */
#include "ui/PlaceholderVideo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "errors/Error.h"
#include "support/OverlayTestSupport.h"
#include "time/ManualMonotonicClock.h"

namespace App {
namespace {

using namespace Platform::Services;
using Platform::TimeSpan;
using Platform::Ui::PlaceholderVideo;

// The desktop ads with the placeholder video as their player, over a game screen.
class PlaceholderVideoTest : public Testing::OverlayFixture {
protected:
    // The player is set before Initialize, and both events write to one list, so a test sees their
    // order and any duplicate.
    PlaceholderVideoTest() {
        ads.SetVideoPlayer(PlaceholderVideo::Player(clock));
        ads.Initialize("3a7e0d5b");
        _subscriptions.push_back(ads.RewardEarned().Subscribe([this](const std::string& p) { outcomes.push_back("reward " + p); }));
        _subscriptions.push_back(ads.Closed().Subscribe([this](const std::string& p) { outcomes.push_back("closed " + p); }));
    }
    // Advancing the clock draws nothing by itself; the frame lets the panel catch up with the new
    // time.
    void Wait(double seconds) {
        clock->Advance(TimeSpan::FromSeconds(seconds));
        Ui().Frame();
    }
    std::shared_ptr<Platform::ManualMonotonicClock> clock = std::make_shared<Platform::ManualMonotonicClock>();
    RewardedAds ads;
    std::vector<std::string> outcomes;

private:
    // Declared last, so the subscriptions are destroyed before the list and the ads that their
    // handlers involve.
    std::vector<Platform::Rx::Subscription> _subscriptions;
};

TEST_F(PlaceholderVideoTest, ClosingBeforeTheCountdownEndsIsClosedAndAfterItWatched) {
    StartGame();
    ads.ShowRewardedVideo("x2Boost");
    Ui().Frame();
    EXPECT_EQ(Ui().TextOf("PlaceholderVideo/Screen/Countdown"), "Reward in 5 s");
    // The panel covers the game, so a tap on the button beneath it throws.
    EXPECT_THROW(Ui().Tap("GameButton"), Platform::InvalidOperationError);
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    // The text rounds up: 5 - 4.5 leaves 0.5 s, shown as 1 s, and closing now still earns nothing.
    Wait(4.5);
    EXPECT_EQ(Ui().TextOf("PlaceholderVideo/Screen/Countdown"), "Reward in 1 s");
    Ui().Tap("Close");
    // The back key straight after the close button must not add a second outcome.
    Ui().PressBack();
    EXPECT_EQ(outcomes, std::vector<std::string>{"closed x2Boost"});
    EXPECT_EQ(Ui().Find("PlaceholderVideo"), nullptr);

    outcomes.clear();
    ads.ShowRewardedVideo("AdChest");
    Ui().Frame();
    // Exactly five seconds already counts as watched; no time beyond the countdown is needed.
    Wait(5);
    EXPECT_EQ(Ui().TextOf("PlaceholderVideo/Screen/Countdown"), "Reward earned");
    Ui().PressBack();  // the back key closes as the button does
    Ui().Tap("GameButton");  // the game takes taps again
    EXPECT_EQ(outcomes, std::vector<std::string>{"reward AdChest"});
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
}

// The countdown is long over after 10 s, yet destroying the panel without an answer reports a
// close, not a reward. The ads thus get an answer even when the panel vanishes.
TEST_F(PlaceholderVideoTest, APanelDestroyedUnansweredIsClosed) {
    StartGame();
    ads.ShowRewardedVideo("x2Boost");
    Wait(10);
    Ui().Get("PlaceholderVideo").Owner().Destroy();
    Ui().Frame();
    EXPECT_EQ(outcomes, std::vector<std::string>{"closed x2Boost"});
    // A missing clock is refused when the player is made, before any video is shown.
    EXPECT_THROW(PlaceholderVideo::Player(nullptr), Platform::ArgumentNullError);
}

TEST_F(PlaceholderVideoTest, Screenshot) {
    Testing::Screenshot shot;
    Platform::Ui::UiTestDriver ui(shot.App());
    // This clock hides the fixture's one and drives only the panel drawn in the screenshot host.
    auto clock = std::make_shared<Platform::ManualMonotonicClock>();
    bool answered = false;
    PlaceholderVideo::Show(clock, "x2Boost", [&answered](VideoResult) { answered = true; });
    shot.Frames(2);
    // 5 - 2.2 leaves 2.8 s, which rounds up to the 3 s expected below; the frames after it redraw
    // the text before the capture.
    clock->Advance(TimeSpan::FromSeconds(2.2));
    shot.Frames(2);
    auto picture = shot.Capture(Testing::Screenshot::Folder() / "placeholder-video.png");
    ASSERT_TRUE(picture->IsLoaded());
    EXPECT_EQ(ui.TextOf("PlaceholderVideo/Screen/Countdown"), "Reward in 3 s");

    EXPECT_TRUE(Testing::Near(picture->At(20, 20), 0x101418));  // the whole screen, the game hidden
    EXPECT_GT(Testing::PixelsUnlike(*picture, ui.Get("PlaceholderVideo/Screen/Countdown"), 0x101418), 300);
    const auto& close = ui.Get("PlaceholderVideo/Screen/Close");
    const Platform::Ui::Rect rect = close.WorldRect();
    // WorldRect counts Y upwards from the bottom while picture rows count down from the top, hence
    // the flip. The sample lies 8 pixels inside the button's lower left corner: a Y of 100 gives
    // row Height - 108.
    EXPECT_TRUE(Testing::Near(picture->At(static_cast<int>(rect.X) + 8, Testing::Screenshot::Height - static_cast<int>(rect.Y) - 8),
                              Testing::Rgb(Platform::Ui::SystemOverlay::Decline)));
    // Pixels unlike the button's own colour show that its label is drawn.
    EXPECT_GT(Testing::PixelsUnlike(*picture, close, Testing::Rgb(Platform::Ui::SystemOverlay::Decline)), 200);
    // Drawing the panel and letting time pass must not answer by itself.
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace App
