/*
 * Checks that coroutines started from anywhere share one host object, which is created on demand
 * and kept across scene loads. The tests start an endless counting routine through Run, move the
 * application on frame by frame and compare the counter with the frames that passed. The host is
 * found by scanning the root objects for the runner component.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Utils/CoroutineRunner.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "engine/Waits.h"

namespace Utils {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::HeadlessApplication;
using Platform::Engine::Routine;

// Never finishes by itself, so it counts one step at the start and one for each frame until it is
// stopped.
Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await Platform::Engine::WaitForNextFrame();
    }
}

std::size_t HostCount(const HeadlessApplication& app) {
    std::size_t hosts = 0;
    for (std::size_t i = 0; i < app.RootCount(); ++i) hosts += app.Root(i).GetComponent<CoroutineRunner>() != nullptr;
    return hosts;
}

TEST(CoroutineRunnerTest, TwoRunsMakeOneHostThatSurvivesASceneLoad) {
    HeadlessApplication app;
    app.Scenes().RegisterScene("Game", [](Platform::Engine::Application&) { GameObject::Create("Screen"); });
    int first = 0;
    int second = 0;
    CoroutineRunner::Run(CountFrames(first));
    CoroutineRunner::Run(CountFrames(second));
    EXPECT_EQ(first, 1);  // the first step runs inside Run
    EXPECT_EQ(HostCount(app), 1u);
    EXPECT_EQ(app.Root(0).Name(), "CoroutineRunner");

    app.Scenes().LoadScene("Game");
    app.Frames(3, 0.1);
    // One step inside Run plus three frames makes 4, so the scene load neither stopped nor
    // restarted the routines.
    EXPECT_EQ(first, 4);
    EXPECT_EQ(second, 4);
    EXPECT_EQ(HostCount(app), 1u);
}

TEST(CoroutineRunnerTest, AGoneHostOrANewApplicationGetsANewHost) {
    int frames = 0;
    {
        HeadlessApplication app;
        CoroutineRunner& host = CoroutineRunner::Instance();
        host.Owner().Destroy();
        EXPECT_NE(&CoroutineRunner::Instance(), &host);  // a dying host starts nothing
        app.Frame(0.1);
        EXPECT_EQ(HostCount(app), 1u);
    }
    // The first application is gone by now, so a host remembered from it must not be reused.
    HeadlessApplication next;
    auto handle = CoroutineRunner::Run(CountFrames(frames));
    EXPECT_EQ(HostCount(next), 1u);
    next.Frame(0.1);
    CoroutineRunner::Stop(handle);
    next.Frame(0.1);
    // One step in Run and one in the first frame; Stop comes before the second frame, which adds
    // nothing.
    EXPECT_EQ(frames, 2);
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
}  // namespace Utils
