/*
 * Sends pointer input to a small canvas and checks which node hears which event, and in what
 * order. The tests build panels at known rectangles and either raycast a point directly or post a
 * press, move or release and run a frame to have it handled. Recording behaviours append to one
 * log shared through the fixture, so a single comparison covers both the receivers and their order
 * across nodes. Button tests count raised events instead. Because the log keeps growing, a test
 * with several phases clears it between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "errors/Error.h"
#include "log/EngineLog.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "ui/Mask.h"
#include "ui/Text.h"

namespace Platform::Ui {
namespace {

using Log = std::vector<std::string>;

// Records the pointer events it handles as "Node:Event".
class PointerLog final : public UiBehaviour {
public:
    PointerLog(Log& log, PointerEvents events) : UiBehaviour(events), _log(log) {}
    // Optional hook run after an event has been recorded, with the event's name. Tests use it to
    // destroy or hide the node from inside its own handler.
    std::function<void(const std::string&)> Then;

    void OnPointerDown(const PointerEventData&) override { Record("Down"); }
    void OnPointerUp(const PointerEventData&) override { Record("Up"); }
    void OnPointerClick(const PointerEventData&) override { Record("Click"); }
    void OnPointerEnter(const PointerEventData&) override { Record("Enter"); }
    void OnPointerExit(const PointerEventData&) override { Record("Exit"); }
    void OnPotentialDrag(const PointerEventData&) override { Record("PotentialDrag"); }
    void OnBeginDrag(const PointerEventData&) override { Record("BeginDrag"); }
    void OnDrag(const PointerEventData&) override { Record("Drag"); }
    void OnEndDrag(const PointerEventData&) override { Record("EndDrag"); }

private:
    // The entry is stored before the hook runs, so an event whose hook destroys or hides the node
    // still appears in the log.
    void Record(const char* what) {
        _log.push_back(Owner().Name() + ":" + what);
        if (Then) Then(what);
    }
    // Held by reference, so several recorders write one interleaved sequence; the vector must
    // outlive the events sent to them.
    Log& _log;
};

// Leaves out Enter and Exit, so moving the pointer onto a node adds no hover entries to logs that
// compare taps.
constexpr PointerEvents Taps = PointerEvents::Down | PointerEvents::Up | PointerEvents::Click;

class EventSystemTest : public Testing::UiFixture {
protected:
    EventSystem& Input() { return UiSystem::Current().Input(); }
    // Raycasts without posting input, so no press or hover state is involved. A miss comes back as
    // null and is turned into the word "nothing", which lets hits and misses share one table of
    // expected names.
    std::string HitAt(Vector2 point) {
        RectTransform* hit = Input().Raycast(ui.ScreenPoint(point));
        return hit ? hit->Name() : "nothing";
    }
    // Takes a canvas point, converts it to screen coordinates and runs one frame per action. Down,
    // Move and Up therefore reach the event system in separate frames, and the state between them
    // can be checked.
    void Post(Engine::PointerAction action, Vector2 point) {
        Vector2 screen = ui.ScreenPoint(point);
        app.Events().PostPointer({action, screen.X, screen.Y, Engine::PointerButton::Primary});
        ui.Frame();
    }
    Log log;
};

struct HitCase {
    Vector2 Point;
    const char* Expected;
};

// Front covers 100 to 300 on both axes and Back covers 0 to 500, so {150, 150} lies in both and
// the sibling order decides. The label fills 100 to 150 inside Front, which puts {120, 120} on it.
TEST_F(EventSystemTest, RaycastFindsTheTopmostTargetBySortingAndSiblingOrder) {
    auto& back = Panel("Back", canvas, {0, 0, 500, 500});
    Panel("BackChild", back, {300, 300, 100, 100});
    auto& front = Panel("Front", canvas, {100, 100, 200, 200});
    auto& label = RectTransform::Create("Label", &front).Pin({0, 0}, {0, 0}, {50, 50});
    label.Add<Text>("x").SetRaycastTarget(false);
    const HitCase cases[] = {
        {{150, 150}, "Front"},      // the later sibling is on top
        {{120, 120}, "Front"},      // a label that is no raycast target lets the press through
        {{350, 350}, "BackChild"},  // a child is on top of its parent
        {{50, 50}, "Back"},
        {{500, 500}, "Back"},       // edges count
        {{700, 700}, "nothing"},
    };
    for (const HitCase& c : cases) EXPECT_EQ(HitAt(c.Point), c.Expected) << c.Point.X << "," << c.Point.Y;

    front.Owner().SetActive(false);
    EXPECT_EQ(HitAt({150, 150}), "Back");
    // Reactivated first, so that the second miss can only come from the canvas group and not from
    // the node being inactive.
    front.Owner().SetActive(true);
    front.Add<CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt({150, 150}), "Back");
}

TEST_F(EventSystemTest, CanvasesAreHitInSortingOrderAndMasksClipWhatTheyHide) {
    Panel("Base", canvas, {0, 0, 1080, 1920});
    auto& overlay = ui.CreateCanvas("Overlay", 1);
    Panel("OverlayPanel", overlay, {0, 0, 200, 200});
    auto& below = ui.CreateCanvas("Below", -1);
    Panel("BelowPanel", below, {0, 0, 1080, 1920});
    EXPECT_EQ(HitAt({100, 100}), "OverlayPanel");
    EXPECT_EQ(HitAt({300, 300}), "Base");
    // Moves the overlay from above the base canvas to below it, even under the canvas at -1. The
    // same point {100, 100} then answers with Base, which shows that the order is read anew and
    // not fixed at creation.
    overlay.GetCanvas()->SetSortingOrder(-2);
    EXPECT_EQ(HitAt({100, 100}), "Base");

    // A nested canvas that overrides sorting is hit in its own turn.
    auto& window = Box("Window", canvas, {400, 400, 300, 300});
    auto& nested = Panel("Nested", window, {0, 0, 100, 100});
    // A canvas alone changes nothing: Nested and Cover fill the same square from 400 to 500, and
    // Cover still wins as the later sibling's content. Only the override and order 5 below lift
    // Nested above it.
    Canvas& nestedCanvas = nested.Add<Canvas>();
    Panel("Cover", canvas, {400, 400, 100, 100});
    EXPECT_EQ(HitAt({450, 450}), "Cover");
    nestedCanvas.SetOverrideSorting(true);
    nestedCanvas.SetSortingOrder(5);
    EXPECT_EQ(HitAt({450, 450}), "Nested");

    auto& viewport = Box("Viewport", canvas, {600, 0, 100, 100});
    viewport.Add<Mask>();
    // Inside spans 650 to 850 across and 50 to 250 up, while the viewport ends at 700 and 100.
    // {660, 60} is in both; {720, 120} is in the panel but outside the mask.
    Panel("Inside", viewport, {50, 50, 200, 200});
    EXPECT_EQ(HitAt({660, 60}), "Inside");
    EXPECT_EQ(HitAt({720, 120}), "Base");  // clipped away
    // The mask above a nested draw root clips it too.
    window.Add<Mask>();
    // Nested now spans 350 to 450 across, and its window starts at 400. The point at 370 is inside
    // Nested but outside the window's mask, so the hit falls through to Base although Nested sorts
    // higher.
    nested.Pin({0, 0}, {-50, 0}, {100, 100});
    EXPECT_EQ(HitAt({370, 450}), "Base");
}

TEST_F(EventSystemTest, ATapClicksTheNearestHandlerAboveWhatWasHit) {
    auto& buttonNode = Panel("Buy", canvas, {100, 100, 300, 100});
    auto& button = buttonNode.Add<Button>();
    auto& label = RectTransform::Create("Label", &buttonNode).Stretch();
    label.Add<Text>("Buy").SetRaycastTarget(true);  // the hit is the label, the handler the button above
    int clicks = 0, presses = 0, releases = 0;
    auto s1 = button.Clicked().Subscribe([&] { ++clicks; });
    auto s2 = button.Pressed().Subscribe([&] { ++presses; });
    auto s3 = button.Released().Subscribe([&] { ++releases; });
    ui.Tap("Label");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);

    // Released elsewhere: no click.
    Post(Engine::PointerAction::Down, {150, 150});
    Post(Engine::PointerAction::Move, {800, 800});
    Post(Engine::PointerAction::Up, {800, 800});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(releases, 2);

    // Not interactable: it still takes the tap and raises nothing; the panel below hears nothing.
    auto& under = Panel("Under", canvas, {0, 0, 1080, 1920});
    // A panel created last would lie on top and take the tap itself; as first sibling it sits
    // beneath the button and would hear the tap only if the button let it through.
    under.Owner().SetAsFirstSibling();
    under.Add<PointerLog>(log, Taps);
    button.SetInteractable(false);
    ui.Tap("Buy");
    EXPECT_EQ(clicks, 1);
    // The two presses are the first tap and the one released elsewhere; the tap on the disabled
    // button adds none.
    EXPECT_EQ(presses, 2);
    EXPECT_TRUE(log.empty());
}

struct DragCase {
    float Distance;
    bool Clicks;
    bool Drags;
};

// The row handles taps and its parent list handles drags, as in a scrolling list. The threshold is
// inclusive: a move of 9.5 still clicks, while a move of exactly 10 drags.
TEST_F(EventSystemTest, AMoveOfTheDragThresholdTurnsThePressIntoADrag) {
    auto& list = Panel("List", canvas, {0, 0, 1080, 1000});
    list.Add<PointerLog>(log, PointerEvents::PotentialDrag | DragEvents);
    auto& row = Panel("Row", list, {0, 0, 1080, 200});
    row.Add<PointerLog>(log, Taps);
    ASSERT_EQ(Input().DragThreshold(), 10.0f);
    const DragCase cases[] = {{0, true, false}, {9.5f, true, false}, {10, false, true}, {40, false, true}};
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.Distance);
        log.clear();
        Post(Engine::PointerAction::Down, {500, 100});
        Post(Engine::PointerAction::Move, {500, 100 + c.Distance});
        Post(Engine::PointerAction::Up, {500, 100 + c.Distance});
        Log expected{"Row:Down", "List:PotentialDrag"};
        // Crossing the threshold starts the drag on the list, then sends Up to the row to end its
        // press without a click, and delivers the first Drag, all within the one Move. The release
        // brings only EndDrag.
        if (c.Drags) expected.insert(expected.end(), {"List:BeginDrag", "Row:Up", "List:Drag", "List:EndDrag"});
        else expected.insert(expected.end(), {"Row:Up", "Row:Click"});
        EXPECT_EQ(log, expected);
    }
    Post(Engine::PointerAction::Down, {500, 100});
    EXPECT_EQ(Input().PressTarget(), &row);
    EXPECT_EQ(Input().Hovered(), &row);
    // The point at 300 is above the row, which ends at 200, but still on the list. Being 200 away
    // from the press, it starts the drag.
    Post(Engine::PointerAction::Move, {500, 300});
    EXPECT_TRUE(Input().IsDragging());
    EXPECT_EQ(Input().PressTarget(), nullptr);  // the drag took it
    Post(Engine::PointerAction::Up, {500, 300});
    EXPECT_FALSE(Input().IsDragging());

    // Without a drag handler a move never takes the press.
    list.Owner().GetComponent<PointerLog>()->Destroy();
    // Lets the destruction of the list's recorder complete before the next press looks for a drag
    // handler.
    ui.Frame();
    log.clear();
    Post(Engine::PointerAction::Down, {500, 100});
    // A move of 80 is far past the threshold, yet stays inside the row, so the release can still
    // click it.
    Post(Engine::PointerAction::Move, {500, 180});
    Post(Engine::PointerAction::Up, {500, 180});
    EXPECT_EQ(log, (Log{"Row:Down", "Row:Up", "Row:Click"}));
}

TEST_F(EventSystemTest, ThePressFilterDropsPressesButNotTheReleaseOfAnEarlierOne) {
    Panel("Allowed", canvas, {0, 0, 100, 100}).Add<PointerLog>(log, Taps);
    Panel("Locked", canvas, {200, 0, 100, 100}).Add<PointerLog>(log, Taps);
    std::vector<std::string> seen;
    Post(Engine::PointerAction::Down, {250, 50});  // pressed before the lock
    // The filter is asked once per new press and gets a null hit when the press lands on empty
    // space, so it must check before reading the name. It is not asked about the release that
    // follows, because that press began before the filter was set.
    Input().SetInputFilter([&](const RectTransform* hit, EventSystem::InputKind kind) {
        EXPECT_EQ(kind, EventSystem::InputKind::Press);
        seen.push_back(hit ? hit->Name() : "nothing");
        return hit && hit->Name() == "Allowed";
    });
    Post(Engine::PointerAction::Up, {250, 50});
    ui.Tap("Locked");
    ui.TapAt({500, 500});
    ui.Tap("Allowed");
    EXPECT_EQ(log, (Log{"Locked:Down", "Locked:Up", "Locked:Click", "Allowed:Down", "Allowed:Up", "Allowed:Click"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"Locked", "nothing", "Allowed"}));
    // A null filter lets all presses through again, and it also drops the lambda that refers to
    // the local list.
    Input().SetInputFilter(nullptr);
    ui.Tap("Locked");
    EXPECT_EQ(log.back(), "Locked:Click");
}

// Only the difference between the old and new chain is reported. Going from Left to Right leaves
// and enters the children while Panel, their common parent, hears nothing. Entering runs from the
// outer node to the inner one, and the exit comes before the enter.
TEST_F(EventSystemTest, EnterAndExitFollowTheHoveredChain) {
    auto& panel = Panel("Panel", canvas, {0, 0, 600, 600});
    panel.Add<PointerLog>(log, PointerEvents::Enter | PointerEvents::Exit);
    Panel("Left", panel, {0, 0, 100, 100}).Add<PointerLog>(log, PointerEvents::Enter | PointerEvents::Exit);
    Panel("Right", panel, {300, 0, 100, 100}).Add<PointerLog>(log, PointerEvents::Enter | PointerEvents::Exit);
    Post(Engine::PointerAction::Move, {50, 50});
    Post(Engine::PointerAction::Move, {350, 50});
    Post(Engine::PointerAction::Move, {350, 300});
    Post(Engine::PointerAction::Move, {900, 900});
    EXPECT_EQ(log, (Log{"Panel:Enter", "Left:Enter", "Left:Exit", "Right:Enter", "Right:Exit", "Panel:Exit"}));
}

TEST_F(EventSystemTest, ANodeDestroyedOrHiddenByItsOwnHandlerHearsNoMore) {
    auto& doomed = Panel("Doomed", canvas, {0, 0, 100, 100});
    auto& recorder = doomed.Add<PointerLog>(log, Taps);
    // A weak reference shows when the node really goes: still alive inside the click handler, gone
    // once the tap's frames have run.
    Engine::WeakRef<RectTransform> ref(&doomed);
    recorder.Then = [&](const std::string& what) {
        if (what == "Click") {
            doomed.Owner().Destroy();
            EXPECT_TRUE(ref.IsAlive());  // until the end of the frame
        }
    };
    ui.Tap("Doomed");
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(log, (Log{"Doomed:Down", "Doomed:Up", "Doomed:Click"}));

    log.clear();
    auto& shy = Panel("Shy", canvas, {0, 0, 100, 100});
    // Hiding the node on Down ends its press, so the later release brings neither Up nor Click
    // even though it lands on the same spot.
    shy.Add<PointerLog>(log, Taps).Then = [&](const std::string& what) {
        if (what == "Down") shy.Owner().SetActive(false);
    };
    Post(Engine::PointerAction::Down, {50, 50});
    Post(Engine::PointerAction::Up, {50, 50});
    EXPECT_EQ(log, (Log{"Shy:Down"}));
}

TEST_F(EventSystemTest, CanvasGroupsDisableControlsBelowAndTheBackKeyIsRaised) {
    auto& dialog = Box("Dialog", canvas, {0, 0, 500, 500});
    auto& group = dialog.Add<CanvasGroup>();
    auto& node = Panel("Ok", dialog, {0, 0, 200, 100});
    auto& button = node.Add<Button>();
    int clicks = 0;
    auto subscription = button.Clicked().Subscribe([&] { ++clicks; });
    // The group sits on the parent, so the button turns Disabled, tint included, without its own
    // setting being touched.
    group.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(button.State(), SelectionState::Disabled);
    EXPECT_EQ(node.GetGraphic()->Tint(), button.Colors().Disabled);
    ui.Tap("Ok");
    EXPECT_EQ(clicks, 0);
    group.SetInteractable(true);
    EXPECT_EQ(node.GetGraphic()->Tint(), button.Colors().Highlighted);  // the pointer still rests on it
    ui.Tap("Ok");
    EXPECT_EQ(clicks, 1);

    int backs = 0;
    auto back = Input().BackPressed().Subscribe([&] { ++backs; });
    ui.PressBack();
    EXPECT_EQ(backs, 1);
}

// One throwing handler must not stop those subscribed after it: the error is caught per handler
// and logged with the event name, the node's full path and the error text.
TEST_F(EventSystemTest, AFailingClickHandlerIsLoggedWithTheButtonsPath) {
    auto& panel = Box("Shop", canvas, {0, 0, 500, 500});
    auto& button = Panel("Buy", panel, {0, 0, 200, 100}).Add<Button>();
    int later = 0;
    auto failing = button.Clicked().Subscribe([] { throw InvalidOperationError("sold out"); });
    auto next = button.Clicked().Subscribe([&] { ++later; });
    // Must exist before the tap to catch the line. Inside this test the name hides the fixture's
    // own event log.
    ScopedEngineLogCapture log;
    ui.Tap("Buy");
    EXPECT_EQ(later, 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Text, "A handler of event 'Clicked' of 'Canvas/Shop/Buy' failed: sold out");
}

}  // namespace
}  // namespace Platform::Ui
