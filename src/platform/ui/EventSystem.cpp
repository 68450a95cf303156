/*
 * Turns pointer, scroll and key input into calls on the UI. A pointer position is resolved to the
 * topmost raycast target, and handlers are then searched from there upwards, so a control reacts
 * to a hit on a graphic inside it. Press records the press handler, the drag handler and the
 * starting point; Move decides when the press becomes a drag; Release ends both and clears them.
 * Each of the three updates the hover chain first. Deliver makes the behaviour calls and logs what
 * they throw, so one failing handler does not silence the next.
 */
#include "ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Guarded.h"
#include "errors/Error.h"
#include "errors/ErrorText.h"
#include "log/EngineLog.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"
#include "ui/Mask.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/UiBehaviour.h"
#include "ui/UiSystem.h"

namespace Platform::Ui {

namespace {

// Such a node is a draw root with its own turn in Raycast, so RaycastNode passes over it inside
// its parent's tree.
bool DrawsOnItsOwn(const RectTransform& node) {
    const Canvas* canvas = node.GetCanvas();
    return canvas && canvas->IsActive() && canvas->OverrideSorting();
}

bool LetsRaysThrough(const RectTransform& node) {
    const CanvasGroup* group = node.GetCanvasGroup();
    return group && group->IsActive() && !group->BlocksRaycasts();
}

bool ClipsAway(const RectTransform& node, Vector2 point) {
    const Mask* mask = node.GetMask();
    return mask && mask->IsActive() && !node.ContainsWorldPoint(point);
}

// The topmost raycast target at `point` in the subtree, in reverse draw order.
RectTransform* RaycastNode(RectTransform& node, Vector2 point) {
    // Each of these conditions rules out the whole subtree and not just this node.
    if (!node.IsActive() || LetsRaysThrough(node) || ClipsAway(node, point)) return nullptr;
    const auto& children = node.Children();
    // Later siblings are drawn over earlier ones and children over their parent, so the search
    // runs backwards and leaves the node's own graphic for last.
    for (std::size_t i = children.size(); i-- > 0;) {
        RectTransform& child = *children[i];
        if (DrawsOnItsOwn(child)) continue;
        if (RectTransform* hit = RaycastNode(child, point)) return hit;
    }
    const Graphic* graphic = node.GetGraphic();
    if (graphic && graphic->IsActive() && graphic->RaycastTarget() && node.ContainsWorldPoint(point)) return &node;
    return nullptr;
}

// Whether the nodes above a draw root let the point reach it.
bool AncestorsAllow(const RectTransform& root, Vector2 point) {
    // RaycastNode starts at the root itself, so groups and masks above a nested draw root have to
    // be checked here.
    for (const RectTransform* node = root.Parent(); node; node = node->Parent())
        if (LetsRaysThrough(*node) || ClipsAway(*node, point)) return false;
    return true;
}

bool Handles(const UiBehaviour& behaviour, PointerEvents events) {
    return HasAny(behaviour.HandledEvents(), events) && behaviour.IsActive();
}

// The nearest node from `from` up with an active behaviour handling one of `events`.
RectTransform* FindHandler(RectTransform* from, PointerEvents events) {
    // The nearest handler wins, so a control nested in another one takes the event from it.
    for (RectTransform* node = from; node; node = node->Parent())
        for (const UiBehaviour* behaviour : node->Behaviours())
            if (Handles(*behaviour, events)) return node;
    return nullptr;
}

const char* EventName(PointerEvents event) {
    switch (event) {
        case PointerEvents::Down: return "a press";
        case PointerEvents::Up: return "a release";
        case PointerEvents::Click: return "a click";
        case PointerEvents::Enter: return "an enter";
        case PointerEvents::Exit: return "an exit";
        case PointerEvents::PotentialDrag:
        case PointerEvents::BeginDrag:
        case PointerEvents::Drag:
        case PointerEvents::EndDrag: return "a drag";
        default: return "an event";
    }
}

template <typename Refs>
bool Holds(const Refs& refs, const RectTransform* node) {
    return std::any_of(refs.begin(), refs.end(), [node](const auto& ref) { return ref.Get() == node; });
}

}  // namespace

EventSystem::EventSystem(UiSystem& system) : _system(system) {}

void EventSystem::Attach() {
    auto& events = _system.App().Events();
    // The callbacks capture this, so the subscriptions must not outlive the object; they are held
    // in its members.
    _pointerSubscription = events.PointerInput().Subscribe([this](const Engine::PointerEvent& event) { Process(event); });
    _scrollSubscription = events.ScrollInput().Subscribe([this](const Engine::ScrollEvent& event) { Process(event); });
    _keySubscription = events.KeyInput().Subscribe([this](const Engine::KeyEvent& event) { Process(event); });
}

void EventSystem::Process(const Engine::KeyEvent& event) {
    if (event.Action != Engine::KeyAction::Down) return;
    if (event.Key != Engine::Key::Back && event.Key != Engine::Key::Enter) return;
    if (_keyFilter) {
        // Starts as false, so a filter that fails before answering refuses the key. Without a
        // filter both keys pass.
        bool allowed = false;
        Engine::Detail::Guarded([&] { allowed = _keyFilter(event.Key); });
        if (!allowed) return;
    }
    (event.Key == Engine::Key::Back ? _backPressed : _submitPressed).Raise();
}

// Goes through the draw roots from the top one down and stops at the first hit. The point is
// converted anew for each canvas, and a root that its ancestors block is skipped, leaving the ones
// beneath it reachable.
RectTransform* EventSystem::Raycast(Vector2 screenPosition) {
    const auto& roots = _system.DrawRoots();
    for (std::size_t i = roots.size(); i-- > 0;) {
        Canvas& canvas = *roots[i];
        Vector2 point = canvas.ScreenToCanvas(screenPosition);
        RectTransform& root = canvas.Node();
        if (!AncestorsAllow(root, point)) continue;
        if (RectTransform* hit = RaycastNode(root, point)) return hit;
    }
    return nullptr;
}

// Returns whether some view took the wheel. The search starts at the raycast hit, so over no
// target nothing scrolls.
bool EventSystem::Scroll(Vector2 screenPosition, Vector2 notches) {
    for (RectTransform* node = Raycast(screenPosition); node; node = node->Parent()) {
        // A view that does not scroll that way passes it on.
        auto* scroll = node->Owner().GetComponent<ScrollRect>();
        if (scroll && scroll->Wheel(notches)) return true;
    }
    return false;
}

void EventSystem::Process(const Engine::ScrollEvent& event) {
    Vector2 screen{event.X, event.Y};
    // The filter is asked before any view moves, and it also gets a null hit when the pointer is
    // over nothing.
    if (!Allows(Raycast(screen), InputKind::Scroll)) return;
    Scroll(screen, {event.NotchesX, event.NotchesY});
}

bool EventSystem::Allows(const RectTransform* hit, InputKind kind) {
    if (!_inputFilter) return true;
    // As with keys, a filter that fails before answering counts as a refusal.
    bool allowed = false;
    Engine::Detail::Guarded([&] { allowed = _inputFilter(hit, kind); });
    return allowed;
}

void EventSystem::Process(const Engine::PointerEvent& event) {
    Vector2 screen{event.X, event.Y};
    // Other buttons neither press nor release, though their position still becomes the last one
    // below.
    bool primary = event.Button == Engine::PointerButton::Primary;
    switch (event.Action) {
        case Engine::PointerAction::Down:
            if (primary) Press(screen);
            break;
        case Engine::PointerAction::Up:
            if (primary) Release(screen);
            break;
        case Engine::PointerAction::Move: Move(screen); break;
    }
    // Updated after the handling, so handlers see a Delta measured from the previous event.
    _lastScreen = screen;
}

// Refills and returns the one shared _data, so a handler must not keep the reference past its
// call. Positions use the receiver's root canvas; without one they stay in screen pixels.
PointerEventData& EventSystem::Data(RectTransform& receiver, Vector2 screen) {
    const Canvas* canvas = receiver.RootCanvas();
    auto toUi = [canvas](Vector2 at) { return canvas ? canvas->ScreenToCanvas(at) : at; };
    _data.Button = Engine::PointerButton::Primary;
    _data.ScreenPosition = screen;
    _data.PressScreenPosition = _pressScreen;
    _data.Position = toUi(screen);
    _data.PressPosition = toUi(_pressScreen);
    // Both points are converted before subtracting, which applies the scale and flips y: 10 pixels
    // down at a scale of 2 gives -5.
    _data.Delta = toUi(screen) - toUi(_lastScreen);
    _data.Hit = _lastHit;
    _data.Dragging = _dragging;
    return _data;
}

void EventSystem::Deliver(RectTransform* node, PointerEvents event, Vector2 screen) {
    if (!node || !node->IsActive()) return;
    // The behaviours present now; one added by a handler hears the next event.
    std::size_t count = node->Behaviours().size();
    // The size and the node's activity are tested again before each call, because a handler can
    // remove behaviours or switch the node off.
    for (std::size_t i = 0; i < count && i < node->Behaviours().size() && node->IsActive(); ++i) {
        UiBehaviour* behaviour = node->Behaviours()[i];
        if (!Handles(*behaviour, event)) continue;
        const PointerEventData& data = Data(*node, screen);
        try {
            switch (event) {
                case PointerEvents::Down: behaviour->OnPointerDown(data); break;
                case PointerEvents::Up: behaviour->OnPointerUp(data); break;
                case PointerEvents::Click: behaviour->OnPointerClick(data); break;
                case PointerEvents::Enter: behaviour->OnPointerEnter(data); break;
                case PointerEvents::Exit: behaviour->OnPointerExit(data); break;
                case PointerEvents::PotentialDrag: behaviour->OnPotentialDrag(data); break;
                case PointerEvents::BeginDrag: behaviour->OnBeginDrag(data); break;
                case PointerEvents::Drag: behaviour->OnDrag(data); break;
                case PointerEvents::EndDrag: behaviour->OnEndDrag(data); break;
                default: break;
            }
        } catch (...) {
            EngineLog::Error(std::string("Exception in ") + EventName(event) + " on '" + node->Path() +
                             "': " + ErrorText(std::current_exception()));
        }
    }
}

// The whole path from the hit up to its root counts as hovered. Moving from one child of a button
// to another therefore exits the first child and enters the second, while the button itself hears
// nothing.
void EventSystem::UpdateHover(Vector2 screen, RectTransform* hit) {
    _newHover.clear();
    for (RectTransform* node = hit; node; node = node->Parent()) _newHover.emplace_back(node);
    // Left: deepest first; entered: outermost first.
    for (const NodeRef& ref : _hovered)
        if (RectTransform* node = ref.Get(); node && !Holds(_newHover, node)) Deliver(node, PointerEvents::Exit, screen);
    for (std::size_t i = _newHover.size(); i-- > 0;)
        if (RectTransform* node = _newHover[i].Get(); node && !Holds(_hovered, node)) Deliver(node, PointerEvents::Enter, screen);
    // Swapped last, because the enter test above still needs the old chain. The old list is
    // cleared and reused by the next call.
    _hovered.swap(_newHover);
}

void EventSystem::Press(Vector2 screen) {
    RectTransform* hit = Raycast(screen);
    _lastHit = hit;
    UpdateHover(screen, hit);
    if (_pressed) return;  // a second press before the release
    if (!Allows(hit, InputKind::Press)) return;
    _pressed = true;
    _dragging = false;
    _clickEligible = true;
    _pressScreen = screen;
    // Makes Delta zero in the events this press sends.
    _lastScreen = screen;
    // The two handlers may differ: for a button inside a view that handles drags, the button gets
    // the press and the view the drag.
    _press = FindHandler(hit, PointerEvents::Down | PointerEvents::Click);
    _drag = FindHandler(hit, DragEvents);
    Deliver(_press.Get(), PointerEvents::Down, screen);
    // Sent before any movement, so the drag handler hears of a press even when no drag follows.
    Deliver(_drag.Get(), PointerEvents::PotentialDrag, screen);
}

void EventSystem::Move(Vector2 screen) {
    RectTransform* hit = Raycast(screen);
    _lastHit = hit;
    UpdateHover(screen, hit);
    RectTransform* drag = _drag.Get();
    // With no drag handler the press simply goes on, and however far the pointer strays it can
    // still end in a click.
    if (!_pressed || !drag) return;
    if (!_dragging) {
        const Canvas* canvas = drag->RootCanvas();
        float distance = canvas ? (canvas->ScreenToCanvas(screen) - canvas->ScreenToCanvas(_pressScreen)).Length()
                                : (screen - _pressScreen).Length();
        // Measured in UI units where there is a canvas: at a scale of 2, 30 pixels count as 15.
        // Reaching the threshold exactly starts the drag.
        if (distance < _dragThreshold) return;
        // Set before BeginDrag, so that event already reports Dragging as true.
        _dragging = true;
        Deliver(drag, PointerEvents::BeginDrag, screen);
        // The drag takes the press from another handler: it is released without a click.
        if (RectTransform* press = _press.Get(); press && press != drag) {
            Deliver(press, PointerEvents::Up, screen);
            // Forgotten here so that Release does not send it a second Up.
            _press.Reset();
            _clickEligible = false;
        }
    }
    // The move that starts a drag also sends the first Drag, right after BeginDrag. The handler is
    // fetched again because the calls above may have changed what is there.
    Deliver(_drag.Get(), PointerEvents::Drag, screen);
}

void EventSystem::Release(Vector2 screen) {
    RectTransform* hit = Raycast(screen);
    _lastHit = hit;
    UpdateHover(screen, hit);
    if (!_pressed) return;
    _pressed = false;
    // A click needs the release to resolve to the same handler as the press, not to the same
    // graphic. Up comes first, so a button raises Released before Clicked.
    if (RectTransform* press = _press.Get()) {
        Deliver(press, PointerEvents::Up, screen);
        if (_clickEligible && FindHandler(hit, PointerEvents::Down | PointerEvents::Click) == press)
            Deliver(press, PointerEvents::Click, screen);
    }
    // Sent after Up and Click and before the flag is cleared, so EndDrag still reports Dragging as
    // true.
    if (_dragging) Deliver(_drag.Get(), PointerEvents::EndDrag, screen);
    _dragging = false;
    _press.Reset();
    _drag.Reset();
}

}  // namespace Platform::Ui
