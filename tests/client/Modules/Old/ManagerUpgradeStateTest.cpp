/*
 * Steps the manager upgrade animation frame by frame and checks each stage: fade in, count from
 * the old value to the new, wait for the button, fade out. Init hands over the data and Show
 * starts the run; from then on frames and one tap move it forward until IsDone. At 0.1 s a frame,
 * the 0.3 s fade takes three frames and the one-second count about ten.
 */
#include "Modules/Old/ManagerUpgradeState.h"

#include <gtest/gtest.h>

#include "Logic/Game/Science/ScienceManager.h"
#include "UI/Text/Formatter.h"
#include "engine/HeadlessApplication.h"
#include "support/LegacyWorld.h"
#include "ui/Builders.h"
#include "ui/UiTestDriver.h"

namespace Modules::Old {
namespace {

using Platform::Ui::Color;
using Platform::Ui::Text;

class ManagerUpgradeStateTest : public testing::Test {
protected:
    // Uses members declared further down, such as the canvas and the game, which works because the
    // body runs after the members are initialised.
    ManagerUpgradeStateTest() {
        using namespace Platform::Ui;
        auto& panel = Child("Panel", canvas);
        state = &panel.Add<ManagerUpgradeState>(ManagerUpgradeState::Parts{
            .CanvasGroup = panel.Add<CanvasGroup>(),
            .TargetIcon = Icon("Target", panel, ""),
            .LblValue = Label("Value", panel, {}),
            .StatIcon = Icon("Stat", panel, ""),
            .LblStatName = Label("StatName", panel, {}),
            .LblName = Label("Name", panel, {}),
            .BtnContinue = TextButton("Continue", panel, {}, "Continue"),
            .FadeTime = 0.3f,
            .CountUpTime = 1.0f,
            .DefaultColor = Color::White(),
            .UpdatedColor = green,
        });
        // The panel starts inactive, so it is Show that has to bring it up.
        panel.Owner().SetActive(false);
        data->Manager = (*game->ScienceManager()->Researchers())[0];
        data->OldValue = std::make_shared<Logic::Game::BigNumber>(100);
        data->NewValue = std::make_shared<Logic::Game::BigNumber>(200);
    }

    Text& Value() { return *ui.Get(canvas, "Panel/Value").Owner().GetComponent<Text>(); }
    float Alpha() { return ui.Get(canvas, "Panel").Owner().GetComponent<Platform::Ui::CanvasGroup>()->Alpha(); }
    // Asks about the whole hierarchy, so the button also counts as hidden while its panel is
    // inactive.
    bool ContinueShown() { return ui.Get(canvas, "Panel/Continue").Owner().ActiveInHierarchy(); }

    const Color green{0.2f, 0.9f, 0.3f, 1.0f};
    LegacyTests::LegacyWorld legacy;
    // Comes from the legacy world above and must stay below it; the driver and the canvas depend
    // on the application in the same way.
    std::shared_ptr<Logic::Game::GameState> game = legacy.Setup();
    std::shared_ptr<UI::Screens::Old::ManagerUpData> data = std::make_shared<UI::Screens::Old::ManagerUpData>();
    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui{app, 0.1};
    Platform::Ui::RectTransform& canvas = ui.CreateCanvas();
    ManagerUpgradeState* state = nullptr;
};

TEST_F(ManagerUpgradeStateTest, FadesInCountsUpWaitsForContinueAndFadesOut) {
    state->Init(data);
    state->Show();
    EXPECT_EQ(Value().String(), "100");
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(ContinueShown());
    EXPECT_EQ(Value().Color(), Color::White());

    ui.Frames(3);  // faded in
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    ui.Frames(5);  // half way through the count
    // Five frames are about half of the count. Checking for a number strictly between 100 and 200
    // avoids relying on an exact step.
    const double shown = std::stod(Value().String());
    EXPECT_GT(shown, 100);
    EXPECT_LT(shown, 200);
    EXPECT_FALSE(ContinueShown());

    ui.Frames(8);  // the count's last frame, with the sum of frame times just under 1 s
    EXPECT_EQ(Value().String(), "200");
    EXPECT_EQ(Value().Color(), green);
    ASSERT_TRUE(ContinueShown());
    // Half a second is longer than the fade, so a fade-out that started by itself would have
    // finished by now.
    ui.Frames(5);
    EXPECT_FALSE(state->IsDone()) << "waits for continue";

    ui.Tap(ui.Get(canvas, "Panel/Continue"));
    // One frame lets the state react to the tap: the button goes at once, before the panel has
    // faded.
    ui.Frame();
    EXPECT_FALSE(ContinueShown());
    ui.Frames(5);
    EXPECT_TRUE(state->IsDone());
    EXPECT_FALSE(state->Owner().ActiveSelf());
}

TEST_F(ManagerUpgradeStateTest, ASecondShowStartsOverInTheDefaultColour) {
    state->Init(data);
    state->Show();
    // 1.5 s covers the fade and the count, 1.3 s together, and leaves the state waiting for the
    // button. The second Show thus interrupts an unfinished run and must reset the value, the
    // colour and the button.
    ui.Frames(15);
    ASSERT_EQ(Value().Color(), green);
    state->Init(data);
    state->Show();
    EXPECT_FALSE(state->IsDone());
    EXPECT_EQ(Value().String(), "100");
    EXPECT_EQ(Value().Color(), Color::White());
    EXPECT_FALSE(ContinueShown());
}

}  // namespace
}  // namespace Modules::Old
