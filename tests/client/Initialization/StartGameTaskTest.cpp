#include "Initialization/Tasks/StartGameTask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Launch.h"
#include "Localization/LocalizationFacade.h"
#include "LoopbackBackend.h"
#include "UI/Models/CommonScreen/CommonScreenModel.h"
#include "UI/Screens/ProductionScreen/ProductionScreenModel.h"
#include "UI/Screens/WorldPanel/WorldPanelModel.h"
#include "engine/HeadlessApplication.h"
#include "log/EngineLog.h"
#include "support/TableLocalesProvider.h"
#include "time/IMonotonicClock.h"

namespace Initialization {
namespace {

using Support::FakeUIManager;

// A monotonic clock that marks each reading in the screen manager's calls, so a test sees which
// screens were shown between the two readings of one timed segment.
class MarkingClock final : public Platform::IMonotonicClock {
public:
    Platform::TimeSpan Elapsed() const override {
        if (screens) screens->Calls.push_back({"Clock"});
        return Platform::TimeSpan::FromMilliseconds(++_reads);
    }
    FakeUIManager* screens = nullptr;

private:
    mutable int _reads = 0;
};

// The main world's start-up over the in-process backend (its screen container always holds the
// production screen's model: the world binds its own reward presentation), with the production
// screen shown or not (the fake manager reports a screen shown only when the test says so).
class StartGameScreensTest : public testing::Test {
protected:
    // The screen manager's shows and the clock's readings during the start of play.
    std::vector<FakeUIManager::Call> StartOfPlay(bool productionShown) {
        launch = std::make_unique<Testing::Launch>(services, backend.Address());
        auto clock = std::make_shared<MarkingClock>();
        launch->root->BindInstance<Platform::IMonotonicClock>(clock);
        if (productionShown) launch->screens->ShownTypes.insert(typeid(UI::Screens::ProductionScreen::ProductionScreenModel));
        clock->screens = launch->screens;
        EXPECT_TRUE(Testing::StepUntil(app, services, [&] { return launch->worldsStarted == 1; }));
        // The shows, with the three clock readings on either side (other tasks read the clock too).
        const auto& all = launch->screens->Calls;
        std::vector<FakeUIManager::Call> calls;
        for (const auto& call : all)
            if (call.Name == "Clock" || call.Name == "Show") calls.push_back(call);
        const auto isShow = [](const FakeUIManager::Call& call) { return call.Name == "Show"; };
        const auto first = std::find_if(calls.begin(), calls.end(), isShow);
        const auto last = std::find_if(calls.rbegin(), calls.rend(), isShow).base();
        if (first == calls.end() || first - calls.begin() < 3 || calls.end() - last < 3) return calls;
        return {first - 3, last + 3};
    }

    Platform::Engine::HeadlessApplication app;
    Platform::ScopedEngineLogCapture log;
    Localization::ScopedLocalizationFacade localization{Support::LoadedStore({})};
    Testing::LoopbackBackend backend;
    Testing::AppServices services;
    std::unique_ptr<Testing::Launch> launch;
};

TEST_F(StartGameScreensTest, ShowsTheCommonScreenThenTheProductionScreenInsideTheirSegment) {
    const FakeUIManager::Call clock{"Clock"};
    const FakeUIManager::Call common{"Show", typeid(UI::Models::CommonScreen::CommonScreenModel)};
    const FakeUIManager::Call production{"Show", typeid(UI::Screens::ProductionScreen::ProductionScreenModel)};
    const FakeUIManager::Call panel{"Show", typeid(UI::Screens::WorldPanel::WorldPanelModel)};
    struct Case {
        bool productionShown;
        std::vector<FakeUIManager::Call> expected;  // the three segments, two readings each
    };
    const Case cases[] = {
        {true, {clock, clock, clock, common, production, clock, clock, clock}},
        // A model without a screen that shows: the stand-in keeps the player from an empty screen.
        {false, {clock, clock, clock, common, production, panel, clock, clock, clock}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.productionShown);
        EXPECT_EQ(StartOfPlay(c.productionShown), c.expected);
        std::vector<std::string> segments;
        for (const auto& line : log.Lines())
            if (line.Text.starts_with("[INIT] ") && line.Text.ends_with("ms]")) segments.push_back(line.Text);
        ASSERT_GE(segments.size(), 3u);
        EXPECT_EQ(segments[segments.size() - 3], "[INIT] Start modules : [1ms]");
        EXPECT_EQ(segments[segments.size() - 2], "[INIT] Show screens : [1ms]");
        EXPECT_EQ(segments[segments.size() - 1], "[INIT] Start scenario : [1ms]");
        launch.reset();
        app.Frame(0.05);
    }
}

}  // namespace
}  // namespace Initialization
