/*
 * Checks scene loading with two registered scenes whose setup functions each create one recording
 * object. LoadScene notes a request that a frame carries out: at its start when asked for between
 * frames, at its end when asked for during Update. The log shows the old scene being torn down
 * before the new one is built.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineTestSupport.h"
#include "engine/Waits.h"
#include "errors/Error.h"

namespace Platform::Engine {
namespace {

using Testing::CallLog;
using Testing::Recorder;

class SceneManagerTest : public ::testing::Test {
protected:
    CallLog log;
    HeadlessApplication app;
    SceneManager& scenes = app.Scenes();

    // Order matters: indices follow registration, so "First" is 0 and "Game" is 1.
    void SetUp() override {
        scenes.RegisterScene("First", [this](Application&) {
            GameObject::Create("Loader").AddComponent<Recorder>(log, "Loader");
        });
        scenes.RegisterScene("Game", [this](Application&) {
            GameObject::Create("World").AddComponent<Recorder>(log, "World");
        });
    }
};

TEST_F(SceneManagerTest, LoadBetweenFramesHappensAtTheStartOfTheNextFrame) {
    EXPECT_FALSE(scenes.ActiveSceneIndex().has_value());
    scenes.LoadScene(0);
    EXPECT_TRUE(log.empty());
    app.Frame(0.1);
    EXPECT_EQ(log, (CallLog{"Loader:Awake", "Loader:OnEnable", "Loader:Start", "Loader:Update", "Loader:LateUpdate"}));
    EXPECT_EQ(scenes.ActiveSceneIndex(), 0);
    EXPECT_EQ(scenes.ActiveSceneName(), "First");
}

TEST_F(SceneManagerTest, LoadDestroysAllButDontDestroyOnLoadObjects) {
    scenes.LoadScene("First");
    app.Frame(0.1);
    auto& persistent = GameObject::Create("Persistent");
    persistent.DontDestroyOnLoad();
    auto& host = persistent.AddComponent<Recorder>(log, "Persistent");
    bool stillRunning = false;
    host.StartRoutine([&]() -> Routine {
        for (;;) {
            co_await WaitForNextFrame();
            stillRunning = true;
        }
    });
    // Loader is still root 0 here because it was created before Persistent; after the load
    // Persistent has moved up to that place.
    auto& loader = *app.Root(0).GetComponent<Recorder>();
    loader.OnUpdate = [&](Recorder&) { scenes.LoadScene("Game"); };  // from inside the old scene
    log.clear();
    app.Frame(0.1);
    // World ends the frame with Awake and OnEnable but no Start, so it was built after that
    // frame's updates.
    EXPECT_EQ(std::vector<std::string>(log.end() - 4, log.end()),
              (CallLog{"Loader:OnDisable", "Loader:OnDestroy", "World:Awake", "World:OnEnable"}));
    ASSERT_EQ(app.RootCount(), 2u);
    EXPECT_EQ(app.Root(0).Name(), "Persistent");
    EXPECT_EQ(app.Root(1).Name(), "World");
    // Cleared after the load, so that the next frame proves the routine survived it.
    stillRunning = false;
    app.Frame(0.1);
    EXPECT_TRUE(stillRunning);
    EXPECT_EQ(scenes.ActiveSceneName(), "Game");
}

TEST_F(SceneManagerTest, UnknownScenesAndDuplicatesAreRefused) {
    // With two scenes registered, 2 is the first index past the end.
    EXPECT_THROW(scenes.LoadScene(2), ArgumentOutOfRangeError);
    EXPECT_THROW(scenes.LoadScene(-1), ArgumentOutOfRangeError);
    EXPECT_THROW(scenes.LoadScene("Missing"), ArgumentError);
    EXPECT_THROW(scenes.RegisterScene("Game", [](Application&) {}), ArgumentError);
    EXPECT_THROW(scenes.RegisterScene("Empty", nullptr), ArgumentNullError);
    EXPECT_FALSE(scenes.IsLoadPending());
}

}  // namespace
}  // namespace Platform::Engine
