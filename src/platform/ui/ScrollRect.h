#pragma once

// ScrollRect: a scroll view. Its content node (a child of its viewport, the scroll view's own
// node unless given) is moved by dragging along the enabled axes, keeps moving after release
// with inertia (its velocity decays by DecelerationRate per second), and stays within the
// viewport by the movement type: Unrestricted, Clamped (never beyond), or Elastic (drags beyond
// the edge give less and less, and the content springs back within about Elasticity seconds).
// A content smaller than the viewport rests on its pivot's side (a pivot at the top: the top).
// The normalized position is 0 to 1 per axis: horizontally 0 the content's left edge at the
// viewport's, vertically 1 its top edge at the viewport's. The template gives the viewport a
// Mask. Movement runs in the layout phase, after layout, on real (unscaled) time.

#include "engine/WeakRef.h"
#include "ui/RectTransform.h"
#include "rx/Event.h"
#include "ui/Geometry.h"
#include "ui/UiBehaviour.h"

namespace Platform::Ui {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect final : public UiBehaviour {
public:
    // UI units a wheel notch moves the content.
    static constexpr float WheelStep = 120.0f;

    // Throws ArgumentError when the content is not a child of the viewport (its own node when
    // empty).
    explicit ScrollRect(RectTransform& content, RectTransform* viewport = nullptr);

    RectTransform& Content() const { return *_content; }
    RectTransform& Viewport() const { return *_viewport; }

    bool Horizontal() const { return _enabled[0]; }
    void SetHorizontal(bool enabled) { _enabled[0] = enabled; }
    bool Vertical() const { return _enabled[1]; }
    void SetVertical(bool enabled) { _enabled[1] = enabled; }
    MovementType Movement() const { return _movement; }
    void SetMovement(MovementType movement) { _movement = movement; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }

    // UI units per second.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }
    // Moves the content by wheel notches (positive: towards its top or left) along the enabled
    // axes; the next step brings it back within bounds. False, and nothing moved, while the view
    // is inactive or dragged or does not scroll that way.
    bool Wheel(Vector2 notches);

    // Runs the layout first, so that this frame's content size counts.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    float NormalizedPosition(Axis axis);
    void SetNormalizedPosition(Axis axis, float position);

    // Raised with the normalized position whenever the content moves.
    Rx::Event<Vector2>& ValueChanged() { return _valueChanged; }

    // One step of movement (the UI system runs it each frame after layout).
    void Step(double seconds);

protected:
    void OnPotentialDrag(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The content's bounds in the viewport's space, widened to the viewport's size when smaller.
    Rect ContentBounds(Vector2 moved = {}) const;
    // What to add to the content's position, moved by `delta`, to bring it within the viewport.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);

    Engine::WeakRef<RectTransform> _content;
    Engine::WeakRef<RectTransform> _viewport;
    bool _enabled[2] = {true, true};
    MovementType _movement = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;

    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _previousPosition;
    Rx::Event<Vector2> _valueChanged{"ValueChanged"};
};

}  // namespace Platform::Ui
