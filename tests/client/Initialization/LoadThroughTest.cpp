#include "Initialization/LoadThrough.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "log/EngineLog.h"
#include "services/FakeCrashReportingService.h"

namespace Initialization {
namespace {

using Platform::Services::DependencyStatus;

// Scene 0 holds the loader; scene 1 only counts its loads. Frames are 0.125 s of real time (exact in
// binary, so four of them are the 0.5 s to the first look).
// Either answer (a failed check too) lets the game scene load.
class LoadThroughTest : public testing::TestWithParam<DependencyStatus> {
protected:
    static constexpr double Step = 0.125;

    void SetUp() override {
        app.Scenes().RegisterScene("First", [this](Platform::Engine::Application&) {
            Platform::Engine::GameObject::Create("LoadThrough").AddComponent<LoadThrough>(crashes);
        });
        app.Scenes().RegisterScene("Game", [this](Platform::Engine::Application&) { ++gameLoads; });
        crashes->SetCrashCollectionEnabled(false);
        app.Scenes().LoadScene(0);
        app.Frame(Step);  // the loader starts and asks
    }

    Platform::ScopedEngineLogCapture log;
    std::shared_ptr<Platform::Services::FakeCrashReportingService> crashes =
        std::make_shared<Platform::Services::FakeCrashReportingService>();
    Platform::Engine::HeadlessApplication app;
    int gameLoads = 0;
};

TEST_P(LoadThroughTest, AnEarlyAnswerLoadsTheGameAtTheFirstLookNotBefore) {
    ASSERT_EQ(crashes->PendingChecks(), 1u);
    crashes->AnswerDependencies(GetParam());
    app.Frames(3, Step);  // 0.375 s after the start
    EXPECT_EQ(gameLoads, 0);
    EXPECT_FALSE(crashes->IsCrashCollectionEnabled());
    app.Frame(Step);  // 0.5 s: the first look; the load happens at the end of this frame
    EXPECT_EQ(gameLoads, 1);
    EXPECT_EQ(app.Scenes().ActiveSceneIndex(), LoadThrough::GameSceneIndex);
    EXPECT_TRUE(crashes->IsCrashCollectionEnabled());
    EXPECT_EQ(log.Contains("Could not resolve all crash reporting dependencies: UnavailableOther"),
              GetParam() == DependencyStatus::UnavailableOther);
}

TEST_P(LoadThroughTest, ALateAnswerLoadsTheGameAtTheNextLook) {
    app.Frames(10, Step);  // 1.25 s, no answer yet
    EXPECT_EQ(gameLoads, 0);
    crashes->AnswerDependencies(GetParam());
    app.Frame(Step);
    EXPECT_EQ(gameLoads, 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, LoadThroughTest,
                         testing::Values(DependencyStatus::Available, DependencyStatus::UnavailableOther),
                         [](const testing::TestParamInfo<DependencyStatus>& info) {
                             return info.param == DependencyStatus::Available ? "Available" : "Unavailable";
                         });

}  // namespace
}  // namespace Initialization
