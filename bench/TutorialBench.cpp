// The tutorial executor's per-frame pass over the shipped main world when no scenario can start:
// 24 scenarios waiting on a rank, a finished scenario or an element that is not on screen, the
// usual start conditions of the tutorial's files. It runs in every frame of play.
// Goal: under 5 µs.

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Analytics/AnalyticsService.h"
#include "GameLogic/Common/Updater/FrameUpdater.h"
#include "GameLogic/Modules/GameModules.h"
#include "GameLogic/StateFactory.h"
#include "SilentCrashReporter.h"
#include "Tutorial/TutorialBlockTemplate.h"
#include "Tutorial/TutorialExecutor.h"
#include "Tutorial/TutorialScenarioReader.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "time/ManualClock.h"
#include "ui/UiTestDriver.h"

namespace {

using BenchScreens::SilentCrashReporter;

// Makes scenario k's JSON, with k % 3 choosing its start condition: a level, a finished scenario
// or a UI element. In the second case the awaited id is that of scenario k - 1. For example, k = 4
// gives "lvl6-step" waiting on "lvl5-step", which is k = 3 and itself waits on level 43, so the
// one blocks the other.
std::string ScenarioText(int k) {
    const std::string id = "lvl" + std::to_string(k + 2) + "-step";
    std::string start;
    switch (k % 3) {
    case 0: start = R"({"Level": {"Level": )" + std::to_string(k + 40) + "}}"; break;
    case 1: start = R"({"TutorialCompleted": {"TutorialId": "lvl)" + std::to_string(k + 1) + R"(-step"}})"; break;
    default: start = R"({"HaveUiElement": {"UiId": "absent_)" + std::to_string(k) + R"("}, "OnlyMainScreen": {}})"; break;
    }
    return R"({"Id": ")" + id + R"(", "StartCondition": )" + start + R"(, "CompleteCondition": {}, "Steps": [
        {"SetArrow": {"UiId": "buy"}, "ShowSpetch": {"PlaceId": "spetch_top", "Locale": "tutor.hello", "WaitClick": true}}]})";
}

void BM_TutorialFramePassWithNothingToStart(benchmark::State& state) {
    std::ifstream file(BRINDLEMOOR_BENCH_RESOURCES "/Balance/main.json", std::ios::binary);
    if (!file) {
        // SkipWithError only marks the run as failed and does not leave the function, hence the
        // return.
        state.SkipWithError("resources/Balance/main.json not found");
        return;
    }
    std::stringstream text;
    text << file.rdbuf();
    auto balance = std::make_shared<Balance::GameBalance>(Balance::GameBalance::FromJson(text.str()));

    Platform::Engine::HeadlessApplication app;
    auto clock = std::make_shared<Platform::ManualClock>(Platform::DateTime(2026, 3, 2, 9, 0, 0, Platform::DateTimeKind::Utc));
    auto parent = std::make_shared<Platform::Di::Container>();
    // The analytics service and the clock are bound before the world is made, as the world gets
    // this container as its parent.
    parent->BindInstance<NewLogic::Analytics::AnalyticsService>(
        std::make_shared<NewLogic::Analytics::AnalyticsService>(std::make_shared<SilentCrashReporter>()));
    parent->BindInstance<Platform::IClock>(std::shared_ptr<Platform::IClock>(clock));
    // The new state takes its time from the same manual clock that the world resolves, so both
    // start at one fixed moment in every run.
    auto save = std::make_shared<PlayerState::State>(GameLogic::StateFactory::CreateNewState(*balance, *clock));
    auto world = std::make_unique<GameLogic::Modules::GameModules>(
        parent, balance, save, std::make_shared<Balance::Events::EventsConfig>(), save->MainWorld,
        GameLogic::Common::Updater::FrameUpdater::Create());
    world->Start();

    Platform::Ui::UiTestDriver ui(app, 1.0 / 60.0);
    auto& block = Tutorial::TutorialBlockTemplate::Build(ui.CreateCanvas());
    // The catalog needs the block's speech points, so the block is built first; the reader then
    // gets the catalog with each scenario's text.
    const auto catalog = Tutorial::ScenarioCatalog::Of(*balance, block.GetSpeechPoints());
    std::vector<std::shared_ptr<Tutorial::TutorialScenario>> scenarios;
    for (int k = 0; k < 24; ++k) scenarios.push_back(Tutorial::TutorialScenarioReader::Read(ScenarioText(k), catalog));
    auto& executor = Platform::Engine::GameObject::Create("TutorialExecutor").AddComponent<Tutorial::TutorialExecutor>();
    executor.Init(block, Tutorial::TutorialExecutor::ContextFrom(*world->Container()), std::move(scenarios));
    // One whole frame runs before the check, so a scenario whose condition already holds shows up
    // here and not inside the measurement.
    ui.Frame();
    // A playing scenario would make the loop time something other than the idle pass, so the run
    // is reported as failed.
    if (executor.IsPlaying()) {
        state.SkipWithError("a scenario started");
        return;
    }

    // The pass is called directly and not through a frame of the app, which keeps layout and event
    // dispatch out of the time.
    for (auto _ : state) executor.FramePass();
    benchmark::DoNotOptimize(executor.IsPlaying());
    world->Dispose();
}
BENCHMARK(BM_TutorialFramePassWithNothingToStart);

}  // namespace
