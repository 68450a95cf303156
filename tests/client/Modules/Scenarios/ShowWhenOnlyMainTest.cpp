/*
 * Checks two scenarios that put a screen up later than the moment they are started: one waits
 * until no more than the main screens are shown, the other waits a single frame. Both run on a
 * real executor, with a fake manager whose Shown names a test edits to open and close dialogs.
 * Frames advance the clock by hand, so a delay is measured as a number of 0.1 s steps.
 */
#include "Modules/Scenarios/ShowWhenOnlyMain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Modules/Scenarios/ShowDialog.h"
#include "Scenarios/ScenarioExecutor.h"
#include "UI/Models/Alert/AlertData.h"
#include "UI/Models/Alert/AlertModel.h"
#include "UI/Models/RateUs/RateUsModel.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "support/FakeRateUsModule.h"
#include "support/FakeUIManager.h"

namespace Modules::Scenarios {
namespace {

using RateUs = UI::Models::RateUs::RateUsModel;
using Call = Support::FakeUIManager::Call;

class ShowWhenOnlyMainTest : public testing::Test {
protected:
    // These two names are the screens that may be up without holding the scenario back; inserting
    // another name blocks it.
    ShowWhenOnlyMainTest() { ui.Shown = {"CommonScreen", "ProductionScreen"}; }
    // Counts whole Call records, name and type together, so other calls made to the manager don't
    // affect the result.
    int Shows() const { return static_cast<int>(std::count(ui.Calls.begin(), ui.Calls.end(), Call{"Show", typeid(RateUs)})); }
    void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) app.Frame(seconds);
    }

    Platform::Engine::HeadlessApplication app;
    Support::FakeUIManager& ui = Platform::Engine::GameObject::Create("Screens").AddComponent<Support::FakeUIManager>();
    ::Scenarios::ScenarioExecutor& executor = Platform::Engine::GameObject::Create("ScenarioExecutor").AddComponent<::Scenarios::ScenarioExecutor>();
};

// It waits while any dialog is up and shows within half a second of the last one closing.
TEST_F(ShowWhenOnlyMainTest, ShowsTheScreenWithinHalfASecondOfOnlyTheMainScreensBeingUp) {
    // Counts runs of the callback given to the scenario; it must end at exactly one, together with
    // the single Show.
    int done = 0;
    ui.Shown.insert("OfferDialogScreen");
    executor.ExecuteScenario(std::make_shared<ShowWhenOnlyMain<RateUs>>(ui.Self(), [&] { ++done; }));
    // Twenty frames of 0.1 s make 2 s, several times the half second allowed below, so a scenario
    // that ignored the dialog would have shown its screen by now.
    Frames(20);
    EXPECT_EQ(Shows(), 0);
    ui.Shown.erase("OfferDialogScreen");
    Frames(5);  // 0.5 s
    EXPECT_EQ(Shows(), 1);
    EXPECT_EQ(done, 1);
    // Another second passes with just the main screens up, which would bring a second Show if the
    // scenario kept checking after its first.
    Frames(10);
    EXPECT_EQ(Shows(), 1);
}

// The first half has nothing blocking the screen, so the zero right after ExecuteScenario proves
// that the first check waits for the next frame.
TEST_F(ShowWhenOnlyMainTest, ItNeverShowsInTheFrameItStartsAndEndsWhenTheManagerIsGone) {
    executor.ExecuteScenario(std::make_shared<ShowWhenOnlyMain<RateUs>>(ui.Self()));
    EXPECT_EQ(Shows(), 0);
    Frames(1);
    EXPECT_EQ(Shows(), 1);

    auto& other = Platform::Engine::GameObject::Create("Gone").AddComponent<Support::FakeUIManager>();
    executor.ExecuteScenario(std::make_shared<ShowWhenOnlyMain<RateUs>>(other.Self()));
    // Destroyed before any frame has run, so the scenario is still waiting when its manager
    // disappears.
    other.Owner().Destroy();
    Frames(10);  // no access to the freed manager (the sanitizers would tell)
}

// The delayed dialog shows its model one frame after it starts.
TEST(ShowDialogTest, ShowsAndBindsItsModelOneFrameLater) {
    Platform::Engine::HeadlessApplication app;
    auto& ui = Platform::Engine::GameObject::Create("Screens").AddComponent<Support::FakeUIManager>();
    auto& executor = Platform::Engine::GameObject::Create("ScenarioExecutor").AddComponent<::Scenarios::ScenarioExecutor>();
    auto model = std::make_shared<UI::Models::Alert::AlertModel>(
        std::make_shared<UI::Models::Alert::AlertData>("Hello", UI::Models::Alert::AlertData::Choice{"OK", {}}));
    executor.ExecuteScenario(std::make_shared<ShowDialog<UI::Models::Alert::AlertModel>>(ui.Self(), model));
    EXPECT_TRUE(ui.ShownModels.empty());
    app.Frame(0.1);
    ASSERT_EQ(ui.ShownModels.size(), 1u);
    // Compares the shared pointers, so the manager must have been given this very model and not an
    // equal one.
    EXPECT_EQ(ui.ShownModels[0], model);
}

}  // namespace
}  // namespace Modules::Scenarios
