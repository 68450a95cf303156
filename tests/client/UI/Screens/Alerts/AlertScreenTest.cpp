/*
 * Shows alerts in a small test world and checks the dialog as a player meets it: texts, visible
 * buttons, colours and taps. Show wraps the data in a model, lets the screen manager bind it and
 * runs some frames, after which the helpers read the dialog by path. Button actions write into the
 * fixture's list, which tells which entry a tap reached.
 */
#include "UI/Screens/Alerts/AlertScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/Models/Alert/AlertData.h"
#include "UI/Screens/Alerts/AlertStyle.h"
#include "UI/Screens/Alerts/AlertTemplates.h"
#include "UI/Views/Elements/StateColorView.h"
#include "log/EngineLog.h"
#include "support/ScreenTestWorld.h"

namespace UI::Screens::Alerts {
namespace {

using Models::Alert::AlertBtn;
using Models::Alert::AlertData;

class AlertScreenTest : public testing::Test {
protected:
    void Show(std::shared_ptr<const Models::Alert::IAlertData> data) {
        model = std::make_shared<Models::Alert::AlertModel>(std::move(data));
        world.manager->ShowAndBind(model);
        // Frames are run before returning so that the checks see the dialog after it has been
        // updated.
        world.ui.Frames(5);
    }
    // Looked up afresh on each use, so no reference is kept to a dialog that may have closed.
    Platform::Ui::RectTransform& Dialog() { return world.ui.Get(AlertScreen::TemplateName); }
    // Reads the object's own active flag, which does not depend on its parents. The path must
    // exist even for a hidden button.
    bool Active(const std::string& path) { return world.ui.Get(Dialog(), path).Owner().ActiveSelf(); }
    std::string Text(const std::string& path) { return world.ui.TextOf(world.ui.Get(Dialog(), path)); }
    Platform::Ui::Color Colour(const std::string& path) {
        return world.ui.Get(Dialog(), path).Owner().GetComponent<Platform::Ui::Image>()->Color();
    }

    // The callback registers the alert's template, from which the manager builds the dialog.
    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Plain, {}, AlertTemplates::Register};
    std::shared_ptr<Models::Alert::AlertModel> model;
    std::vector<std::string> taps;
};

TEST_F(AlertScreenTest, OneEntryShowsOneGreenButtonWhichRunsItsActionAndCloses) {
    // This form names no colour for its button; the check below expects green.
    Show(std::make_shared<AlertData>("No story to watch right now.", AlertData::Choice{"OK", [this] { taps.push_back("ok"); }}));
    EXPECT_EQ(Text("Panel/Message"), "No story to watch right now.");
    EXPECT_TRUE(Active("Panel/Buttons/Button0"));
    EXPECT_FALSE(Active("Panel/Buttons/Button1"));
    EXPECT_EQ(Text("Panel/Buttons/Button0/Label"), "OK");
    EXPECT_EQ(Colour("Panel/Buttons/Button0"), AlertStyle::ButtonColors[static_cast<int>(AlertBtn::Green)]);

    world.ui.Tap(world.ui.Get(Dialog(), "Panel/Buttons/Button0"));
    EXPECT_EQ(taps, std::vector<std::string>{"ok"});
    // The action has already run within the tap, but the dialog is only expected to be gone after
    // these frames.
    world.ui.Frames(5);
    EXPECT_FALSE(world.manager->IsShown<Models::Alert::AlertModel>());
}

TEST_F(AlertScreenTest, MoreEntriesThanButtonsLogTheWarningAndShowTheFirstOnes) {
    // Must be in place before Show, because the warning is logged while the alert is being bound
    // and shown.
    Platform::ScopedEngineLogCapture log;
    Show(std::make_shared<AlertData>("Leave?", std::vector<Models::Alert::AlertButton>{
                                                   {AlertBtn::Yellow, "Stay", [this] { taps.push_back("stay"); }},
                                                   {AlertBtn::Red, "Leave", [this] { taps.push_back("leave"); }},
                                                   {AlertBtn::Gray, "Later", [this] { taps.push_back("later"); }}}));
    // Three entries meet two buttons: the first two are shown in order and "Later" gets no button.
    EXPECT_TRUE(log.Contains("Too many button datas! 3 expected 2"));
    EXPECT_TRUE(Active("Panel/Buttons/Button0"));
    EXPECT_TRUE(Active("Panel/Buttons/Button1"));
    EXPECT_EQ(Text("Panel/Buttons/Button1/Label"), "Leave");
    EXPECT_EQ(Colour("Panel/Buttons/Button0"), AlertStyle::ButtonColors[static_cast<int>(AlertBtn::Yellow)]);
    EXPECT_EQ(Colour("Panel/Buttons/Button1"), AlertStyle::ButtonColors[static_cast<int>(AlertBtn::Red)]);
    // Tapping the second button must run the second entry's action alone, which proves that label,
    // colour and action are matched by the same position.
    world.ui.Tap(world.ui.Get(Dialog(), "Panel/Buttons/Button1"));
    EXPECT_EQ(taps, std::vector<std::string>{"leave"});
}

}  // namespace
}  // namespace UI::Screens::Alerts
