/*
 * Checks the on-screen log: lines written to the engine log or through the facade, from the main
 * or another thread, are held until the next frame and then become one text object each. The
 * fixture attaches a LogView to a canvas and runs a frame, because the view listens from then on.
 * The tests compare the view's own list of lines with the objects under "Lines", and check the
 * limit on how many are kept.
 */
#include "Debug/LogView.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "log/EngineLog.h"
#include "log/Log.h"
#include "ui/RectTransform.h"
#include "ui/UiTestDriver.h"

namespace Debug {
namespace {

class LogViewTest : public testing::Test {
protected:
    LogViewTest() {
        // The console switch is static and outlives the fixture, so the destructor turns it back
        // on for the tests that follow.
        Platform::EngineLog::SetConsoleEnabled(false);
        view = &canvas.Owner().AddComponent<LogView>(LogView::Parts{lines, {}});
        ui.Frame();  // the view starts listening
    }
    ~LogViewTest() override { Platform::EngineLog::SetConsoleEnabled(true); }

    // Counts active children and not all of them, since the objects of dropped lines may still
    // hang under the node until a later frame removes them.
    std::size_t ActiveLines() const {
        std::size_t count = 0;
        for (std::size_t i = 0; i < lines.Owner().ChildCount(); ++i) count += lines.Owner().Child(i).ActiveSelf() ? 1 : 0;
        return count;
    }

    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui{app};
    Platform::Ui::RectTransform& canvas = ui.CreateCanvas();
    Platform::Ui::RectTransform& lines = Platform::Ui::Child("Lines", canvas);
    LogView* view = nullptr;
};

TEST_F(LogViewTest, EveryLineOfBothLogsBecomesOneTextPrefixedWithItsType) {
    Platform::EngineLog::Info("[INIT] started");
    Platform::EngineLog::Warning("low on gold");
    Platform::EngineLog::Error("no balance");
    Platform::Log::Debug("from the facade");
    // Joined at once, so the line is surely written before the frame below and its place at the
    // end of the expected list is fixed.
    std::thread([] { Platform::EngineLog::Error("from another thread"); }).join();
    EXPECT_EQ(ActiveLines(), 0U) << "shown on the main thread, in the next frame";
    ui.Frame();
    // Info and the facade's Debug both show as "[Log]"; warnings and errors have prefixes of their
    // own.
    const std::vector<std::string> expected = {"[Log] [INIT] started", "[Warning] low on gold", "[Error] no balance",
                                               "[Log] from the facade", "[Error] from another thread"};
    EXPECT_EQ(view->Lines(), expected);
    ASSERT_EQ(ActiveLines(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(ui.TextOf(*lines.Owner().Child(i).GetComponent<Platform::Ui::RectTransform>()), expected[i]);

    // Destroyed: it hears nothing more.
    view->Owner().Destroy();
    ui.Frame();
    // Nothing is compared here: the test passes if writing a line after the view's destruction
    // does no harm.
    Platform::EngineLog::Error("after");
}

TEST_F(LogViewTest, KeepsOnlyTheLastFiveHundredLines) {
    for (int i = 0; i < 700; ++i) {
        Platform::EngineLog::Info("line " + std::to_string(i));
        if (i % 100 == 99) ui.Frame();
    }
    for (int i = 0; i < 3; ++i) Platform::Log::Warning("unframed " + std::to_string(i));
    ui.Frame();
    const auto shown = view->Lines();
    ASSERT_EQ(shown.size(), LogView::MaxLines);
    EXPECT_EQ(shown.front(), "[Log] line 203");
    EXPECT_EQ(shown.back(), "[Warning] unframed 2");
    EXPECT_EQ(ActiveLines(), LogView::MaxLines);
    ui.Frame();
    // This takes a second frame: the active count is right after the first, and by now the total
    // child count has come down to it too.
    EXPECT_EQ(lines.Owner().ChildCount(), LogView::MaxLines) << "the dropped lines' objects are gone";
}

}  // namespace
}  // namespace Debug
