#pragma once

// UiTestDriver: drives UI trees headless for tests. It steps the application's frames, finds
// nodes, sends pointer input through the application's events (so the event system raycasts it,
// and what covers a node takes its taps), presses the back key, and reads what nodes show.
//
// Nodes are found by id or path: a name without '/' is the first node of that name depth first
// in every root object's tree (inactive ones too); "Canvas/Shop/Buy" is a path of names from a
// root object. The forms that take a node look below it instead: an id is the first node of that
// name under it, a path starts at its children ("Row/Buy").
//
// The pointer acts at the centre of the node's rectangle, after the layout has run, and only as
// a finger could: the point is raycast as the event system does, and unless what it hits is the
// node, a node inside it, or (when the node takes no hit itself) a node it lies on, the action
// throws InvalidOperationError naming what covers it: "'Close' is covered by
// 'UIRoot/Screens/ProductionScreen/List'" (or that nothing there takes input, or that the node is
// inactive).
//
//     HeadlessApplication app;
//     UiTestDriver ui(app);
//     auto& canvas = ui.CreateCanvas();
//     registry.Instantiate("ShopScreen", &canvas);
//     ui.Tap("Buy");
//     EXPECT_EQ(ui.TextOf("Price"), "1,500");

#include <string>
#include <string_view>

#include "engine/Application.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

namespace Platform::Ui {

class RectTransform;

class UiTestDriver final {
public:
    explicit UiTestDriver(Engine::Application& app, double frameSeconds = 1.0 / 60.0);

    // A root object with a root canvas at the reference resolution.
    RectTransform& CreateCanvas(std::string name = "Canvas", int sortingOrder = 0);

    void Frame() { _app.Frame(_frameSeconds); }
    void Frames(int count);
    void Frame(double seconds) { _app.Frame(seconds); }

    RectTransform* Find(std::string_view idOrPath) const;
    RectTransform* Find(const RectTransform& under, std::string_view idOrPath) const;
    // Throws KeyNotFoundError when there is no such node.
    RectTransform& Get(std::string_view idOrPath) const;
    RectTransform& Get(const RectTransform& under, std::string_view idOrPath) const;

    // Each pointer action is followed by a frame. Throws KeyNotFoundError for a missing node and
    // InvalidOperationError for one a finger cannot reach (see above).
    void Tap(std::string_view idOrPath) { Tap(Get(idOrPath)); }
    void Tap(const RectTransform& node);
    void TapAt(Vector2 uiPoint);
    void Press(std::string_view idOrPath);
    void Release();
    // Presses at the node, moves by `delta` (UI units) in `steps` frames, releases.
    void Drag(std::string_view idOrPath, Vector2 delta, int steps = 5);
    // Turns the mouse wheel over the node by `notches` (positive: towards the content's top): a
    // scroll event at the node's centre, through the event system and its filter.
    void Scroll(std::string_view idOrPath, float notches) { Wheel(Get(idOrPath), notches); }
    void Wheel(std::string_view idOrPath, float notches) { Wheel(Get(idOrPath), notches); }
    void Wheel(const RectTransform& node, float notches);
    void PressBack();
    void PressEnter();

    // Each throws KeyNotFoundError for a missing node, InvalidOperationError when the node does
    // not have what is read.
    std::string TextOf(std::string_view idOrPath) const { return TextOf(Get(idOrPath)); }
    std::string TextOf(const RectTransform& node) const;
    bool IsActive(std::string_view idOrPath) const;
    std::string SpriteOf(std::string_view idOrPath) const;
    Color ColorOf(std::string_view idOrPath) const;
    float FillOf(std::string_view idOrPath) const;
    std::string StateOf(std::string_view idOrPath) const;
    // The tree below a node, or every root object's tree with an empty id (see DumpTree).
    std::string Dump(std::string_view idOrPath = {}) const;

    // Where a point of UI space is on the screen.
    Vector2 ScreenPoint(Vector2 uiPoint) const;

private:
    void Pointer(Engine::PointerAction action, Vector2 screen);
    Vector2 CentreOnScreen(const RectTransform& node) const;
    // Where a finger touches the node on the screen; throws when it cannot.
    Vector2 Aim(const RectTransform& node) const;

    Engine::Application& _app;
    double _frameSeconds;
    Vector2 _pointer;
};

}  // namespace Platform::Ui
