/*
 * Checks that a tap on a covering fake is passed on to the handlers of the object below it. The
 * fixture puts a button with a recording component on one canvas and the fake, inactive at first,
 * on a higher one. SetInputFake shows the fake and gives it a target and a completion callback; a
 * tap then forwards the events, calls back and hides the fake. Everything observed lands in one
 * shared list, so the tests compare order as well as content.
 */
#include "Debug/InputFake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "ui/Builders.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiTestDriver.h"

namespace Debug {
namespace {

using Platform::Ui::PointerEventData;
using Platform::Ui::PointerEvents;

// Records the events it is handed.
class Recorder final : public Platform::Ui::UiBehaviour {
public:
    // The mask asks for Down and Click and leaves out Up. OnPointerUp is overridden all the same,
    // so that an event sent against the mask shows up in the list and breaks the comparison.
    explicit Recorder(std::vector<std::string>& calls, std::string name)
        : UiBehaviour(PointerEvents::Down | PointerEvents::Click), _calls(calls), _name(std::move(name)) {}
    void OnPointerDown(const PointerEventData&) override { _calls.push_back(_name + " down"); }
    void OnPointerUp(const PointerEventData&) override { _calls.push_back(_name + " up (not asked for)"); }
    void OnPointerClick(const PointerEventData&) override { _calls.push_back(_name + " click"); }

private:
    // A reference to the fixture's list, which the button's subscription writes to as well; that
    // is what makes the order between the two visible.
    std::vector<std::string>& _calls;
    std::string _name;
};

// A target button on the screen canvas and the fake on an overlay canvas above it, covering it.
class InputFakeTest : public testing::Test {
protected:
    // Both nodes are pinned to the centre: the fake's 400 by 200 covers the button's 300 by 120 on
    // all sides. The fake's image is a raycast target so that it catches the tap, and it starts
    // inactive so that showing it is left to SetInputFake.
    InputFakeTest() {
        auto& target = Platform::Ui::TextButton("Target", screen, {}, "Buy");
        target.Node().Pin({0.5f, 0.5f}, {0, 0}, {300, 120});
        target.Owner().AddComponent<Recorder>(calls, "recorder");
        subscription = target.Clicked().Subscribe([this] { calls.push_back("button click"); });
        targetObject = &target.Owner();
        auto& node = Platform::Ui::Child("Fake", overlay).Pin({0.5f, 0.5f}, {0, 0}, {400, 200});
        node.Add<Platform::Ui::Image>().SetRaycastTarget(true);
        fake = &node.Owner().AddComponent<InputFake>();
        node.Owner().SetActive(false);
        ui.Frame();
    }

    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui{app};
    Platform::Ui::RectTransform& screen = ui.CreateCanvas("Screen", 0);
    Platform::Ui::RectTransform& overlay = ui.CreateCanvas("Overlay", 10);
    std::vector<std::string> calls;
    Platform::Rx::Subscription subscription;
    Platform::Engine::GameObject* targetObject = nullptr;
    InputFake* fake = nullptr;
};

TEST_F(InputFakeTest, ATapOnTheFakeReachesTheTargetsHandlersThenCompletesAndHides) {
    int completed = 0;
    fake->SetInputFake(*targetObject, 0, [&] { ++completed; });
    EXPECT_TRUE(fake->Owner().ActiveSelf());
    EXPECT_EQ(fake->TargetButton(), targetObject->GetComponent<Platform::Ui::Button>());
    ui.Frame();
    // The driver refuses to tap a covered node, so this throw proves that the fake lies on top.
    EXPECT_THROW(ui.Tap("Target"), Platform::InvalidOperationError) << "the overlay's fake covers it";

    ui.Tap("Fake");
    // Button and recorder in component order, each event to those that handle it.
    EXPECT_EQ(calls, (std::vector<std::string>{"recorder down", "button click", "recorder click"}));
    // One tap means one completion, although both a down and a click were passed on.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(fake->Owner().ActiveSelf());

    // Hidden, the target takes its own taps again.
    calls.clear();
    ui.Tap("Target");
    // The same list as through the fake: the target can't tell a forwarded tap from a real one by
    // the events or their order.
    EXPECT_EQ(calls, (std::vector<std::string>{"recorder down", "button click", "recorder click"}));
}

TEST_F(InputFakeTest, ATargetThatIsGoneReceivesNothing) {
    int completed = 0;
    fake->SetInputFake(*targetObject, 0, [&] { ++completed; });
    // Destroyed while the fake is still showing. The tap must complete all the same, or whoever
    // waits for the callback would wait forever, and the target button then reads as null.
    targetObject->Destroy();
    ui.Frame();
    ui.Tap("Fake");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(fake->TargetButton(), nullptr);
}

}  // namespace
}  // namespace Debug
