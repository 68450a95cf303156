/*
 * Scrolls a content node inside its viewport by writing the content's anchored position. Drags,
 * the wheel and the normalized setters move it directly, while Step runs over time: it springs
 * back, applies inertia, or measures the speed of a drag. ContentBounds supplies the extent in the
 * viewport's space, and CalculateOffset turns it into the correction that covers the view again.
 * The drag handlers and Step share _dragging, _velocity and _previousPosition, so a drag hands its
 * measured speed over to inertia when it ends.
 */
#include "ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "errors/Error.h"
#include "ui/RectTransform.h"
#include "ui/UiSystem.h"

namespace Platform::Ui {

namespace {

constexpr Axis Axes[] = {Axis::Horizontal, Axis::Vertical};
// Below this speed (UI units per second) inertia stops.
constexpr float StopSpeed = 1.0f;
// An elastic return ends when this close to the edge.
constexpr float Settled = 0.01f;

// How far content dragged `overshoot` beyond the edge of a view `viewSize` long is shown beyond
// it: nearly all of a small overshoot, never more than the view's size.
float RubberDelta(float overshoot, float viewSize) {
    // Avoids dividing by zero. Otherwise, in a view 100 long, an overshoot of 10 is shown as about
    // 5.2 and one of 100 as about 35.5, with the sign kept.
    if (viewSize <= 0.0f) return overshoot;
    float shown = (1.0f - 1.0f / (std::abs(overshoot) * 0.55f / viewSize + 1.0f)) * viewSize;
    return overshoot < 0.0f ? -shown : shown;
}

// A critically damped spring from `current` towards `target`: reaches it in about `smoothTime`
// without overshooting.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds) {
    // Keeps omega finite when the smooth time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * seconds;
    // Approximates exp(-x) and stays between 0 and 1 for any step, so a long frame cannot make the
    // spring blow up.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * seconds;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the result has reached or passed the target: going from 0 to 10, a result of 10.4
    // becomes 10 and the spring stops.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

}  // namespace

ScrollRect::ScrollRect(RectTransform& content, RectTransform* viewport)
    : UiBehaviour(PointerEvents::PotentialDrag | DragEvents), _content(&content), _viewport(viewport ? viewport : &Node()) {
    // ContentBounds uses the content's local matrix as its map into the viewport, which is right
    // for a direct child alone.
    if (content.Parent() != _viewport.Get())
        throw ArgumentError("The content '" + content.Name() + "' of a scroll view must be a child of its viewport");
    _previousPosition = content.AnchoredPosition();
}

Rect ScrollRect::ContentBounds(Vector2 moved) const {
    RectTransform& view = *_viewport;
    // The content is the viewport's child: its own placement maps it into the viewport's space.
    const Matrix2D& placement = _content->LocalMatrix();
    const Rect& rect = _content->LocalRect();
    auto [min, max] = CornerExtent({placement.Apply(rect.Min()), placement.Apply({rect.X, rect.Y + rect.Height}),
                                    placement.Apply(rect.Max()), placement.Apply({rect.X + rect.Width, rect.Y})});
    min += moved;
    max += moved;
    Vector2 viewSize = view.LocalRect().Size();
    Vector2 pivot = _content->Pivot();
    for (Axis axis : Axes) {
        // Content shorter than the view is padded to the view's length, shared out by its pivot.
        // In a view 300 high, content 100 high with its pivot at the top gets all 200 below it, so
        // it rests against the top edge.
        float extra = viewSize[axis] - (max[axis] - min[axis]);
        if (extra > 0.0f) {
            min[axis] -= extra * pivot[axis];
            max[axis] += extra * (1.0f - pivot[axis]);
        }
    }
    return Rect::FromMinMax(min, max);
}

// The correction needed after the content moves by `delta`: if its bounds would span 20..520 over
// a view of 0..300, the result is -20. The bounds are never shorter than the view, so at most one
// edge shows a gap.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movement == MovementType::Unrestricted) return offset;
    Rect bounds = ContentBounds(delta);
    const Rect& view = _viewport->LocalRect();
    for (Axis axis : Axes) {
        if (!_enabled[static_cast<int>(axis)]) continue;
        float viewMin = view.Min()[axis], viewMax = view.Max()[axis];
        if (bounds.Min()[axis] > viewMin) offset[axis] = viewMin - bounds.Min()[axis];
        else if (bounds.Max()[axis] < viewMax) offset[axis] = viewMax - bounds.Max()[axis];
    }
    return offset;
}

float ScrollRect::NormalizedPosition(Axis axis) {
    // Pending layout could still change the content's size, so it is settled before measuring.
    if (UiSystem* system = UiSystem::TryCurrent()) system->FlushLayout();
    Rect bounds = ContentBounds();
    const Rect& view = _viewport->LocalRect();
    float room = bounds.Size()[axis] - view.Size()[axis];
    if (room <= 0.0f) return bounds.Min()[axis] > view.Min()[axis] ? 1.0f : 0.0f;
    // 0 is the left or bottom end, 1 the right or top. Bounds of -200..600 over a view of 0..300
    // leave room for 500 and give 0.4. An elastic overshoot gives values outside 0..1.
    return (view.Min()[axis] - bounds.Min()[axis]) / room;
}

Vector2 ScrollRect::NormalizedPosition() { return {NormalizedPosition(Axis::Horizontal), NormalizedPosition(Axis::Vertical)}; }

void ScrollRect::SetNormalizedPosition(Axis axis, float position) {
    if (UiSystem* system = UiSystem::TryCurrent()) system->FlushLayout();
    Rect bounds = ContentBounds();
    const Rect& view = _viewport->LocalRect();
    float room = bounds.Size()[axis] - view.Size()[axis];
    if (room <= 0.0f) return;
    // The inverse of NormalizedPosition: 0.4 of a room of 500 puts the lower edge of the bounds
    // 200 before the view's.
    float target = view.Min()[axis] - std::clamp(position, 0.0f, 1.0f) * room;
    Vector2 moved = _content->AnchoredPosition();
    moved[axis] += target - bounds.Min()[axis];
    SetContentPosition(moved);
    // Keeps this jump out of the speed that Step measures during a drag.
    _previousPosition = moved;
}

// The axes are set one after the other, so listeners can hear two changes, the first with the
// vertical axis still at its old place.
void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(Axis::Horizontal, position.X);
    SetNormalizedPosition(Axis::Vertical, position.Y);
}

void ScrollRect::SetContentPosition(Vector2 position) {
    if (position == _content->AnchoredPosition()) return;
    _content->SetAnchoredPosition(position);
    // Reading the normalized position flushes layout, so it is skipped when nobody listens.
    // Handlers run before this returns and may move the content again.
    if (_valueChanged.HandlerCount() > 0) _valueChanged.Raise(NormalizedPosition());
}

bool ScrollRect::Wheel(Vector2 notches) {
    if (!IsActive() || _dragging) return false;
    // A positive Y notch moves the content down, showing what lies above. The move is not limited
    // here; Step brings the content back if the movement type calls for it.
    Vector2 move{_enabled[0] ? notches.X * WheelStep : 0.0f, _enabled[1] ? -notches.Y * WheelStep : 0.0f};
    if (move.X == 0.0f && move.Y == 0.0f) return false;
    StopMovement();
    _content->SetAnchoredPosition(_content->AnchoredPosition() + move);
    return true;
}

void ScrollRect::OnPotentialDrag(const PointerEventData&) { _velocity = {}; }

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    _dragging = true;
    // From where the finger went down, so that the content follows it exactly.
    _pointerStart = _viewport->WorldToLocal(data.PressPosition);
    _contentStart = _content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!_dragging) return;
    // Measured from the start of the drag instead of adding up movements, so the rubber effect of
    // one event does not feed into the next.
    Vector2 delta = _viewport->WorldToLocal(data.Position) - _pointerStart;
    Vector2 position = _content->AnchoredPosition();
    for (Axis axis : Axes)
        if (_enabled[static_cast<int>(axis)]) position[axis] = _contentStart[axis] + delta[axis];
    Vector2 offset = CalculateOffset(position - _content->AnchoredPosition());
    // Puts the content exactly at the edge. Elastic then gives part of the overshoot back: dragged
    // 100 too far in a view of 100, the offset is -100 and about 35.5 remains visible.
    position += offset;
    if (_movement == MovementType::Elastic) {
        Vector2 viewSize = _viewport->LocalRect().Size();
        for (Axis axis : Axes)
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { _dragging = false; }

void ScrollRect::Step(double seconds) {
    // Written as a negation so that NaN is refused too; a zero step would divide by zero in the
    // drag speed below.
    if (!(seconds > 0.0) || !_content || !_viewport) return;
    float dt = static_cast<float>(seconds);
    Vector2 position = _content->AnchoredPosition();
    if (!_dragging) {
        Vector2 offset = CalculateOffset({});
        for (Axis axis : Axes) {
            int index = static_cast<int>(axis);
            if (!_enabled[index]) {
                _velocity[axis] = 0.0f;
                continue;
            }
            // The spring takes precedence over inertia and starts from the current speed, so a
            // fling past the edge slows down, turns and returns.
            if (_movement == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = _velocity[axis];
                float target = position[axis] + offset[axis];
                position[axis] = SmoothDamp(position[axis], target, speed, _elasticity, dt);
                // The spring only creeps closer, so the last bit is snapped.
                if (std::abs(target - position[axis]) < Settled) {
                    position[axis] = target;
                    speed = 0.0f;
                }
                _velocity[axis] = speed;
            } else if (_inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.25, a speed of 800 is 400 after half a second and 200 after one.
                _velocity[axis] *= static_cast<float>(std::pow(static_cast<double>(_decelerationRate), seconds));
                if (std::abs(_velocity[axis]) < StopSpeed) _velocity[axis] = 0.0f;
                position[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0.0f;
            }
        }
        if (_movement == MovementType::Clamped) position += CalculateOffset(position - _content->AnchoredPosition());
        SetContentPosition(position);
    } else if (_inertia) {
        // While dragged, the velocity follows the drag's, smoothed over about a tenth of a second.
        Vector2 dragVelocity = (position - _previousPosition) / dt;
        _velocity = Vector2::Lerp(_velocity, dragVelocity, std::min(1.0f, dt * 10.0f));
    }
    // Read back from the node, because a change handler may have moved it meanwhile.
    _previousPosition = _content->AnchoredPosition();
}

void ScrollRect::OnEnable() {
    UiSystem::Current()._scrollRects.Add(this);
    // Movement made while disabled must not count as drag speed.
    if (_content) _previousPosition = _content->AnchoredPosition();
}

void ScrollRect::OnDisable() {
    if (UiSystem* system = UiSystem::TryCurrent()) system->_scrollRects.Remove(this);
    // The end of the drag may not arrive once disabled; with the flag cleared, OnDrag ignores what
    // is left of it.
    _dragging = false;
    _velocity = {};
}

}  // namespace Platform::Ui
