#pragma once

// EventSystem: pointer input for the UI tree, part of the UiSystem. Each pointer event of the
// application (in the input phase) is raycast to the topmost raycast target under it: draw roots
// from the last drawn, in each the nodes in reverse draw order (later siblings and children are
// on top), skipping inactive nodes, subtrees under a canvas group that does not block raycasts,
// and what a mask clips away. The events go to the nearest node, from the hit up, whose active
// behaviours handle them:
//   - press (primary button down): Down to the press handler (the nearest node handling Down or
//     Click), PotentialDrag to the drag handler (the nearest handling a drag event);
//   - moving: Exit and Enter as the hovered chain of nodes changes; once the pointer is
//     DragThreshold away (UI units) from where it was pressed, BeginDrag and then Drag to the
//     drag handler, and the press handler, if another node, gets Up and loses its click;
//   - release: Up to the press handler, Click when released over the same press handler, and
//     EndDrag after a drag.
// The wheel (the application's scroll events) moves the nearest scroll view, from the node hit
// up, that scrolls that way: ScrollRect::WheelStep UI units a notch.
// The input filter sees the node hit by each press and each scroll (empty over nothing) with the
// kind of input, and may drop it: a dropped press gives no Down, drag or click, a dropped scroll
// moves nothing; moves and releases go on as usual. The back key of ApplicationEvents is raised
// again as BackPressed and the Enter key as SubmitPressed, each when the key filter lets it through
// (the game hears those keys only here, so a filter that drops them silences them everywhere).
//
// A handler that throws is logged to the engine log with the event and the node's path
// ("Exception in a click on 'UIRoot/Screens/Shop/Buy': ..."), and the other handlers go on.
//
// A handler may destroy or hide nodes: destruction waits for the end of the frame, and an event
// is never delivered to a node that is gone or inactive.

#include <functional>
#include <vector>

#include "engine/InputEvents.h"
#include "engine/WeakRef.h"
#include "ui/RectTransform.h"
#include "rx/Event.h"
#include "rx/Subscription.h"
#include "ui/PointerEventData.h"

namespace Platform::Ui {

class UiSystem;

class EventSystem final {
public:
    enum class InputKind { Press, Scroll };
    using InputFilter = std::function<bool(const RectTransform* hit, InputKind kind)>;
    using KeyFilter = std::function<bool(Engine::Key key)>;

    explicit EventSystem(UiSystem& system);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    float DragThreshold() const { return _dragThreshold; }

    // An empty filter lets every press and scroll through.
    void SetInputFilter(InputFilter filter) { _inputFilter = std::move(filter); }

    // An empty filter lets the back key and Enter through.
    void SetKeyFilter(KeyFilter filter) { _keyFilter = std::move(filter); }

    Rx::Event<>& BackPressed() { return _backPressed; }
    Rx::Event<>& SubmitPressed() { return _submitPressed; }

    // The topmost raycast target at a screen position, or empty.
    RectTransform* Raycast(Vector2 screenPosition);

    RectTransform* Hovered() const { return _hovered.empty() ? nullptr : _hovered.front().Get(); }
    RectTransform* PressTarget() const { return _press.Get(); }
    bool IsDragging() const { return _dragging; }

    // Handles one pointer event (the UI system feeds the application's events).
    void Process(const Engine::PointerEvent& event);
    // Handles one scroll event: through the filter, then Scroll.
    void Process(const Engine::ScrollEvent& event);
    // Starts following the application's input events (until the event system goes).
    void Attach();

private:
    using NodeRef = Engine::WeakRef<RectTransform>;

    bool Allows(const RectTransform* hit, InputKind kind);
    void Process(const Engine::KeyEvent& event);
    // Scrolls the scroll view under a screen position by wheel notches (positive: towards the
    // content's top or left, as a wheel turned away from the player does). Whether one moved.
    bool Scroll(Vector2 screenPosition, Vector2 notches);
    void Press(Vector2 screen);
    void Move(Vector2 screen);
    void Release(Vector2 screen);
    void UpdateHover(Vector2 screen, RectTransform* hit);
    void Deliver(RectTransform* node, PointerEvents event, Vector2 screen);
    PointerEventData& Data(RectTransform& receiver, Vector2 screen);

    UiSystem& _system;
    float _dragThreshold = 10.0f;
    InputFilter _inputFilter;
    KeyFilter _keyFilter;
    Rx::Event<> _backPressed{"BackPressed"};
    Rx::Event<> _submitPressed{"SubmitPressed"};
    Rx::Subscription _pointerSubscription;
    Rx::Subscription _scrollSubscription;
    Rx::Subscription _keySubscription;

    bool _pressed = false;
    bool _dragging = false;
    bool _clickEligible = false;
    Vector2 _pressScreen;
    Vector2 _lastScreen;
    NodeRef _press;
    NodeRef _drag;
    std::vector<NodeRef> _hovered;  // the hit first, then its ancestors
    std::vector<NodeRef> _newHover;
    RectTransform* _lastHit = nullptr;
    PointerEventData _data;
};

}  // namespace Platform::Ui
