/*
 * Runs headless frames against the component that turns them into update callbacks, and records
 * what its subscribers receive. Each subscription is a handle held by the test: disposing it ends
 * its calls, and it can still be disposed after the component is gone.
 */
#include "GameLogic/Common/Updater/FrameUpdater.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "engine/Time.h"

namespace {

using GameLogic::Common::Updater::FrameUpdater;
using Platform::Engine::HeadlessApplication;

TEST(FrameUpdaterTest, RaisesOnUpdateThenOnUpdateWithDeltaOncePerFrameWithTheUnscaledTime) {
    HeadlessApplication app;
    FrameUpdater& updater = FrameUpdater::Create();
    EXPECT_EQ(updater.Owner().Name(), "Updatable");

    std::vector<std::string> calls;
    // Subscribed ahead of the plain handlers yet expected last, which shows that the kind of event
    // decides the order between the two, not the time of subscribing.
    auto withDelta = updater.SubscribeOnUpdateWithDelta([&](float dt) { calls.push_back("delta " + std::to_string(dt)); });
    auto first = updater.SubscribeOnUpdate([&] { calls.push_back("first"); });
    auto second = updater.SubscribeOnUpdate([&] { calls.push_back("second"); });

    Platform::Engine::Time::SetTimeScale(0.5);  // the world's tick ignores the time scale
    // A scaled delta would arrive as 0.125.
    app.Frame(0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "delta " + std::to_string(0.25f)}));
    Platform::Engine::Time::SetTimeScale(1.0);

    calls.clear();
    first.Dispose();
    app.Frame(2.0);  // a long frame arrives whole
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "delta " + std::to_string(2.0f)}));
}

TEST(FrameUpdaterTest, SubscriptionsMayOutliveTheComponent) {
    HeadlessApplication app;
    FrameUpdater& updater = FrameUpdater::Create();
    int updates = 0;
    auto subscription = updater.SubscribeOnUpdate([&] { ++updates; });
    app.Frame(0.016);
    updater.Owner().Destroy();
    app.Frame(0.016);  // destroyed at the end of this frame
    app.Frame(0.016);
    subscription.Dispose();  // the sanitizers catch a use of the freed component
    // The first frame counts, and so does the second, since destruction waits for its end; the
    // third no longer reaches the handler.
    EXPECT_EQ(updates, 2);
}

}  // namespace
