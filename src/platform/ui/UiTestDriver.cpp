/*
 * Finds nodes by name or path, turns them into screen points, posts input there and runs a frame,
 * so the effects can be read when the call returns. Aim stands between the lookup and the input:
 * it brings the layout up to date, raycasts the node's centre and throws if the touch would land
 * elsewhere. Press leaves the pointer down, to be lifted by Release at the last position posted.
 */
#include "ui/UiTestDriver.h"

#include "engine/GameObject.h"
#include "errors/Error.h"
#include "ui/Animator.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UiDump.h"
#include "ui/UiSystem.h"

namespace Platform::Ui {

namespace {

// Tests the object itself, then each child's whole subtree in order. An object with the right name
// but no RectTransform does not end the search: its children are still tried.
RectTransform* FindByName(Engine::GameObject& object, std::string_view name) {
    if (object.Name() == name)
        if (RectTransform* node = RectTransform::Of(object)) return node;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (RectTransform* found = FindByName(object.Child(i), name)) return found;
    return nullptr;
}

// The cast of a null graphic gives null, so a node without a graphic and one with a graphic of
// another kind raise the same error.
template <typename T>
const T& Part(const RectTransform& node, const char* what) {
    if (const auto* part = dynamic_cast<const T*>(node.GetGraphic())) return *part;
    throw InvalidOperationError("The node '" + node.Name() + "' has no " + what);
}

}  // namespace

UiTestDriver::UiTestDriver(Engine::Application& app, double frameSeconds) : _app(app), _frameSeconds(frameSeconds) {}

RectTransform& UiTestDriver::CreateCanvas(std::string name, int sortingOrder) {
    RectTransform& root = RectTransform::Create(std::move(name));
    root.Add<Canvas>().SetSortingOrder(sortingOrder);
    return root;
}

void UiTestDriver::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

RectTransform* UiTestDriver::Find(std::string_view idOrPath) const {
    std::size_t slash = idOrPath.find('/');
    for (std::size_t i = 0; i < _app.RootCount(); ++i) {
        Engine::GameObject& root = _app.Root(i);
        if (slash == std::string_view::npos) {
            if (RectTransform* found = FindByName(root, idOrPath)) return found;
        } else if (root.Name() == idOrPath.substr(0, slash)) {
            if (Engine::GameObject* object = root.FindChild(idOrPath.substr(slash + 1)))
                if (RectTransform* node = RectTransform::Of(*object)) return node;
        }
    }
    return nullptr;
}

RectTransform* UiTestDriver::Find(const RectTransform& under, std::string_view idOrPath) const {
    if (idOrPath.find('/') != std::string_view::npos) return under.Find(idOrPath);
    // Starts at the children, so the given node is never its own result, even when its name
    // matches.
    for (std::size_t i = 0; i < under.Owner().ChildCount(); ++i)
        if (RectTransform* found = FindByName(under.Owner().Child(i), idOrPath)) return found;
    return nullptr;
}

RectTransform& UiTestDriver::Get(std::string_view idOrPath) const {
    if (RectTransform* node = Find(idOrPath)) return *node;
    throw KeyNotFoundError("No UI node '" + std::string(idOrPath) + "'");
}

RectTransform& UiTestDriver::Get(const RectTransform& under, std::string_view idOrPath) const {
    if (RectTransform* node = Find(under, idOrPath)) return *node;
    throw KeyNotFoundError("No UI node '" + std::string(idOrPath) + "' under '" + under.Path() + "'");
}

Vector2 UiTestDriver::ScreenPoint(Vector2 uiPoint) const {
    UiSystem& system = UiSystem::Current();
    // Returns in the first pass: the canvas with the lowest sorting order does the conversion.
    // With no canvas to draw, the point is taken as a screen point already.
    for (const Canvas* canvas : system.DrawRoots()) return canvas->CanvasToScreen(uiPoint);
    return uiPoint;
}

Vector2 UiTestDriver::CentreOnScreen(const RectTransform& node) const {
    // Changes made since the last frame may still wait for layout, and the rectangle read below
    // would be out of date.
    UiSystem::Current().FlushLayout();
    Vector2 centre = node.LocalToWorld(node.LocalRect().Center());
    const Canvas* canvas = node.RootCanvas();
    return canvas ? canvas->CanvasToScreen(centre) : centre;
}

Vector2 UiTestDriver::Aim(const RectTransform& node) const {
    if (!node.IsActive()) throw InvalidOperationError("'" + node.Name() + "' is not active");
    Vector2 screen = CentreOnScreen(node);
    const RectTransform* hit = UiSystem::Current().Input().Raycast(screen);
    // The walk starts at the node itself, so a node counts as its own ancestor. A button whose
    // label is hit passes the first test below, since the label's parents lead up to the button.
    auto isAncestor = [](const RectTransform* above, const RectTransform* node) {
        for (const RectTransform* at = node; at; at = at->Parent())
            if (at == above) return true;
        return false;
    };
    if (hit && isAncestor(&node, hit)) return screen;  // the node or a node inside it
    // A node that takes no hit itself passes the touch to the node it lies on.
    const Graphic* graphic = node.GetGraphic();
    // A node that should catch the touch but was not hit gets no allowance for its ancestors: if
    // the hit is its parent, the call still fails and names the parent as what covers it.
    bool catches = graphic && graphic->IsActive() && graphic->RaycastTarget();
    if (hit && !catches && isAncestor(hit, &node)) return screen;
    // Must come before the last throw, which reads the hit's path.
    if (!hit) throw InvalidOperationError("Nothing at '" + node.Name() + "' takes input");
    throw InvalidOperationError("'" + node.Name() + "' is covered by '" + hit->Path() + "'");
}

// Records the position for Release and posts the event, but runs no frame; that is left to the
// callers.
void UiTestDriver::Pointer(Engine::PointerAction action, Vector2 screen) {
    _pointer = screen;
    _app.Events().PostPointer({action, screen.X, screen.Y, Engine::PointerButton::Primary});
}

// Aims once and posts both events with no frame between them, so no animation or layout phase can
// move the node between press and release.
void UiTestDriver::Tap(const RectTransform& node) {
    Vector2 screen = Aim(node);
    Pointer(Engine::PointerAction::Down, screen);
    Pointer(Engine::PointerAction::Up, screen);
    Frame();
}

// Does not go through Aim, so it accepts a point where nothing takes input and does not check what
// lies there.
void UiTestDriver::TapAt(Vector2 uiPoint) {
    Vector2 screen = ScreenPoint(uiPoint);
    Pointer(Engine::PointerAction::Down, screen);
    Pointer(Engine::PointerAction::Up, screen);
    Frame();
}

void UiTestDriver::Press(std::string_view idOrPath) {
    Pointer(Engine::PointerAction::Down, Aim(Get(idOrPath)));
    Frame();
}

void UiTestDriver::Release() {
    Pointer(Engine::PointerAction::Up, _pointer);
    Frame();
}

// Runs a frame for the press, one for each step and one for the release: 7 with the default 5
// steps. The canvas pointer is kept across them, so the canvas must survive the drag.
void UiTestDriver::Drag(std::string_view idOrPath, Vector2 delta, int steps) {
    const RectTransform& node = Get(idOrPath);
    Vector2 start = Aim(node);
    const Canvas* canvas = node.RootCanvas();
    // The delta is in UI units, so the path is worked out in canvas space and each point is
    // converted back to the screen.
    Vector2 startUi = canvas ? canvas->ScreenToCanvas(start) : start;
    Pointer(Engine::PointerAction::Down, start);
    Frame();
    // A count of zero or less becomes one, so the whole delta is still covered and the division is
    // valid.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        // Measured from the start rather than added up, so rounding does not build up. A delta of
        // 100 in 5 steps gives 20, 40, 60, 80 and 100.
        Vector2 at = startUi + delta * (static_cast<float>(i) / static_cast<float>(steps));
        Pointer(Engine::PointerAction::Move, canvas ? canvas->CanvasToScreen(at) : at);
        Frame();
    }
    Release();
}

void UiTestDriver::Wheel(const RectTransform& node, float notches) {
    Vector2 screen = Aim(node);
    // The move also updates the recorded position, so a Release after it lifts the pointer here.
    Pointer(Engine::PointerAction::Move, screen);
    _app.Events().PostScroll({screen.X, screen.Y, 0.0f, notches});
    Frame();
}

void UiTestDriver::PressBack() {
    _app.Events().PostBackKeyPressed();
    Frame();
}

void UiTestDriver::PressEnter() {
    _app.Events().PostKey({Engine::KeyAction::Down, Engine::Key::Enter});
    Frame();
}

std::string UiTestDriver::TextOf(const RectTransform& node) const { return Part<Text>(node, "text").String(); }

// False also when only a parent is inactive; a missing node throws instead of giving false.
bool UiTestDriver::IsActive(std::string_view idOrPath) const { return Get(idOrPath).Owner().ActiveInHierarchy(); }

std::string UiTestDriver::SpriteOf(std::string_view idOrPath) const { return Part<Image>(Get(idOrPath), "image").Sprite(); }

// Accepts any kind of graphic, unlike SpriteOf and FillOf, which need an Image.
Color UiTestDriver::ColorOf(std::string_view idOrPath) const {
    const RectTransform& node = Get(idOrPath);
    if (const Graphic* graphic = node.GetGraphic()) return graphic->Color();
    throw InvalidOperationError("The node '" + node.Name() + "' has no graphic");
}

float UiTestDriver::FillOf(std::string_view idOrPath) const { return Part<Image>(Get(idOrPath), "image").FillAmount(); }

std::string UiTestDriver::StateOf(std::string_view idOrPath) const {
    const RectTransform& node = Get(idOrPath);
    if (const auto* animator = node.Owner().GetComponent<Animator>()) return animator->CurrentState();
    throw InvalidOperationError("The node '" + node.Name() + "' has no animator");
}

std::string UiTestDriver::Dump(std::string_view idOrPath) const {
    if (!idOrPath.empty()) return DumpTree(Get(idOrPath));
    std::string out;
    // A root without a RectTransform is passed over together with any nodes below it.
    for (std::size_t i = 0; i < _app.RootCount(); ++i)
        if (RectTransform* node = RectTransform::Of(_app.Root(i))) out += DumpTree(*node);
    return out;
}

}  // namespace Platform::Ui
