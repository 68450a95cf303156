/*
 * Checks that there is one tracker per process, that it pauses and resumes with the application's
 * focus, and that stopping ends a started track.
 */
#include "PluginsIntegration/Analytics/PlaytimeTracker.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"

namespace PluginsIntegration::Analytics {
namespace {

TEST(PlaytimeTrackerTest, OneTrackerFollowsTheFocus) {
    Platform::Engine::HeadlessApplication app;
    PlaytimeTracker& tracker = PlaytimeTracker::Instance();
    EXPECT_EQ(&PlaytimeTracker::Instance(), &tracker);
    EXPECT_EQ(tracker.Owner().Name(), "playtime_tracker");
    EXPECT_FALSE(tracker.TrackingPaused());

    app.Events().PostFocusChanged(false);
    // The posted focus change is checked only after a frame has run, so the frame comes before
    // each check.
    app.Frames(1, 0.016);
    EXPECT_TRUE(tracker.TrackingPaused());
    app.Events().PostFocusChanged(true);
    app.Frames(1, 0.016);
    EXPECT_FALSE(tracker.TrackingPaused());
    tracker.StartTrack();
    tracker.StopTrack();
    EXPECT_FALSE(tracker.TrackingStarted());
}

}  // namespace
}  // namespace PluginsIntegration::Analytics
