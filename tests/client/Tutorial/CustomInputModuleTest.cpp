/*
 * Checks how an input lock filters presses, wheel notches and the back and enter keys on a
 * headless canvas. The fixture builds buttons and two lists, some under a marker, and subscribes
 * counters to the clicks and key events. A test puts ids in the lock, drives input through the UI
 * driver and reads back the click map, the counters or the list positions. LockId names what stays
 * usable: while ids are held, an element passes if its nearest marker is held or is the NeverLock
 * one. Ids and key counts build up within a test, so the order of calls matters.
 */
#include "Tutorial/CustomInputModule.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Tutorial/TutorialUiIds.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/Mask.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/UiSystem.h"
#include "ui/UiTestDriver.h"

namespace Tutorial {
namespace {

using Platform::Ui::RectTransform;

// Buttons laid out from the canvas's bottom-left; each counts its clicks. "Panel" carries the
// marker "panel" and holds "Inside" (no marker of its own) and "Nested" (marker "other").
class CustomInputModuleTest : public testing::Test {
protected:
    CustomInputModuleTest() {
        Button("Allowed", {50, 1700}, "allowed");
        Button("Blocked", {400, 1700}, "blocked");
        Button("Free", {750, 1700});
        Button("Never", {50, 1500}, TutorialUiIds::NeverLock);
        auto& panel = Box("Panel", canvas, {400, 1300}, {600, 400});
        panel.Add<UiIdMarker>("panel");
        Button("Inside", {20, 20}, {}, &panel);
        Button("Nested", {320, 20}, "other", &panel);
        lockedList = &List("LockedList", {50, 100}, {});
        allowedList = &List("AllowedList", {550, 100}, "list");
        input = &RectTransform::Create("Input", &canvas).Add<CustomInputModule>();
        subscriptions += Events().BackPressed().Subscribe([this] { ++backs; });
        subscriptions += Events().SubmitPressed().Subscribe([this] { ++enters; });
        ui.Frame();
    }

    static Platform::Ui::EventSystem& Events() { return Platform::Ui::UiSystem::Current().Input(); }

    // Places the box from the parent's bottom-left corner. "Free" at {750, 1700} with size 250 x
    // 150 therefore has its centre at {875, 1775}, the point one test below releases over.
    static RectTransform& Box(const char* name, RectTransform& parent, Platform::Ui::Vector2 at, Platform::Ui::Vector2 size) {
        auto& node = RectTransform::Create(name, &parent).Pin({0, 0}, at, size);
        node.Add<Platform::Ui::Image>();
        return node;
    }
    void Button(const char* name, Platform::Ui::Vector2 at, std::string id = {}, RectTransform* parent = nullptr) {
        auto& node = Box(name, parent ? *parent : canvas, at, {250, 150});
        if (!id.empty()) node.Add<UiIdMarker>(id);
        // The handler keeps the bare name pointer, so callers must pass text that outlives the
        // subscription, as the string literals in the constructor do.
        subscriptions += node.Add<Platform::Ui::Button>().Clicked().Subscribe([this, name] { ++clicks[name]; });
    }
    // A vertical list 400 x 600 whose content is 3000 high.
    RectTransform& List(const char* name, Platform::Ui::Vector2 at, std::string id) {
        auto& view = Box(name, canvas, at, {400, 600});
        view.Add<Platform::Ui::Mask>();
        auto& content = RectTransform::Create("Content", &view);
        // Anchors and pivot on the top edge hang the content from the top of the view, so its Y
        // starts at 0 and grows as the list scrolls down. With 3000 of content in a view of 600
        // there is 2400 left to travel.
        content.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 3000});
        auto& scroll = view.Add<Platform::Ui::ScrollRect>(content);
        scroll.SetHorizontal(false);
        if (!id.empty()) view.Add<UiIdMarker>(id);
        return content;
    }
    // These are the ids that stay usable. "LockedList" has no marker at all, so it is refused
    // along with "Blocked" and "Free".
    void Lock() {
        input->LockId("allowed");
        input->LockId("panel");
        input->LockId("list");
    }
    // The map starts empty and a refused tap adds no key, so the result holds just the names that
    // clicked. Comparing whole maps catches an unwanted click as well as a missing one.
    std::map<std::string, int> TapAll() {
        clicks.clear();
        for (const char* name : {"Allowed", "Blocked", "Free", "Never", "Inside", "Nested"}) ui.Tap(name);
        return clicks;
    }

    Platform::Engine::HeadlessApplication app;
    Platform::Ui::UiTestDriver ui{app, 0.1};
    RectTransform& canvas = ui.CreateCanvas();
    CustomInputModule* input = nullptr;
    RectTransform* lockedList = nullptr;
    RectTransform* allowedList = nullptr;
    std::map<std::string, int> clicks;
    int backs = 0;
    int enters = 0;
    // Declared last so that it is destroyed first: the handlers capture this and write to the
    // counters above.
    Platform::Rx::DisposableList subscriptions;
};

TEST_F(CustomInputModuleTest, TheNearestMarkerDecidesWhichPressesPassWhileTheLockIsOn) {
    const std::map<std::string, int> all{{"Allowed", 1}, {"Blocked", 1}, {"Free", 1}, {"Never", 1}, {"Inside", 1}, {"Nested", 1}};
    EXPECT_EQ(TapAll(), all);

    Lock();
    // No marker above "Free"; "Nested" has its own marker inside the allowed panel.
    EXPECT_EQ(TapAll(), (std::map<std::string, int>{{"Allowed", 1}, {"Never", 1}, {"Inside", 1}}));

    // "allowed" and "list" are still held, so the lock stays on and "Inside" is now refused as
    // well.
    input->UnlockId("panel");
    EXPECT_EQ(TapAll(), (std::map<std::string, int>{{"Allowed", 1}, {"Never", 1}}));

    input->UnlockAll();
    EXPECT_FALSE(input->IsLocked());
    EXPECT_EQ(TapAll(), all);
}

TEST_F(CustomInputModuleTest, APressHeldFromBeforeTheLockIsReleasedOverItsElementOrElsewhere) {
    ui.Press("Blocked");
    Lock();
    ui.Release();  // over the element: it clicks
    EXPECT_EQ(clicks["Blocked"], 1);

    input->UnlockAll();
    ui.Press("Blocked");
    Lock();
    const auto free = ui.ScreenPoint({875, 1775});  // the centre of "Free"
    // Raw pointer events carry the held press away from its element before the release. "Blocked"
    // must not click because the release is elsewhere, nor "Free" because the press did not begin
    // there.
    app.Events().PostPointer({Platform::Engine::PointerAction::Move, free.X, free.Y});
    app.Events().PostPointer({Platform::Engine::PointerAction::Up, free.X, free.Y});
    ui.Frame();
    EXPECT_EQ(clicks["Blocked"], 1);
    EXPECT_EQ(clicks["Free"], 0);
    EXPECT_EQ(Events().PressTarget(), nullptr);  // the press ended: nothing is stuck

    input->UnlockAll();
    ui.Tap("Blocked");
    EXPECT_EQ(clicks["Blocked"], 2);
}

TEST_F(CustomInputModuleTest, AWheelNotchMovesOnlyAListThatMayBePressed) {
    Lock();
    // Both lists are built alike and get the same notch, so only the marker can explain a
    // difference in how far they move.
    ui.Scroll("LockedList", -1);
    ui.Scroll("AllowedList", -1);
    ui.Frame();
    EXPECT_FLOAT_EQ(lockedList->AnchoredPosition().Y, 0.0f);
    EXPECT_FLOAT_EQ(allowedList->AnchoredPosition().Y, Platform::Ui::ScrollRect::WheelStep);

    input->UnlockAll();
    ui.Scroll("LockedList", -1);
    ui.Frame();
    EXPECT_FLOAT_EQ(lockedList->AnchoredPosition().Y, Platform::Ui::ScrollRect::WheelStep);
}

TEST_F(CustomInputModuleTest, TheBackKeyAndEnterAreDroppedOnlyWhileLocked) {
    ui.PressBack();
    ui.PressEnter();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(enters, 1);

    Lock();
    ui.PressBack();
    ui.PressEnter();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(enters, 1);

    input->UnlockAll();
    ui.PressBack();
    ui.PressEnter();
    EXPECT_EQ(backs, 2);
    EXPECT_EQ(enters, 2);
}

TEST_F(CustomInputModuleTest, ADisabledModuleLocksNothing) {
    Lock();
    // Switching the owner off suspends the lock without emptying it: once it is active again
    // "Blocked" is refused with no new call to Lock.
    input->Owner().SetActive(false);
    EXPECT_EQ(TapAll()["Blocked"], 1);
    ui.PressBack();
    EXPECT_EQ(backs, 1);
    input->Owner().SetActive(true);
    EXPECT_EQ(TapAll()["Blocked"], 0);
}

}  // namespace
}  // namespace Tutorial
