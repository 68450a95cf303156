#pragma once

// Selectable: the base of controls (Button, Toggle). It follows the pointer (pressed, hovered)
// and shows its state: Disabled when it is not interactable (its own flag, or a canvas group
// above), Pressed while pressed with the pointer over it, Highlighted while hovered, otherwise
// Normal. The transition shows the state by tinting the target graphic (its own graphic unless
// set) with the state's colour, or by setting the animator trigger named for the state (those
// the animator has; the others' triggers are reset). A control that is not interactable still
// takes the pointer's events, and ignores them.

#include <string>

#include "engine/WeakRef.h"
#include "ui/Animator.h"
#include "ui/Color.h"
#include "ui/Graphic.h"
#include "ui/UiBehaviour.h"

namespace Platform::Ui {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
enum class SelectableTransition { None, ColorTint, Animation };

struct ColorBlock final {
    Color Normal = Color::White();
    Color Highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Color Pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color Disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

struct AnimationTriggers final {
    std::string Normal = "Normal";
    std::string Highlighted = "Highlighted";
    std::string Pressed = "Pressed";
    std::string Disabled = "Disabled";
};

class Selectable : public UiBehaviour {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Its own flag and the canvas groups above.
    bool IsInteractable() const;

    SelectableTransition Transition() const { return _transition; }
    void SetTransition(SelectableTransition transition);
    // Empty: the graphic of its own node.
    void SetTargetGraphic(Graphic* graphic);
    Graphic* TargetGraphic() const;
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    // Empty: the animator of its own object.
    void SetAnimator(Animator* animator);
    const AnimationTriggers& Triggers() const { return _triggers; }
    void SetTriggers(AnimationTriggers triggers);

    SelectionState State() const;
    bool IsPressed() const { return _pressed; }
    // Shows the current state (canvas groups call it when they change).
    void RefreshState();

protected:
    // Handles Down, Up, Enter and Exit, and `more`.
    explicit Selectable(PointerEvents more = PointerEvents::None);

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { RefreshState(); }

private:
    void Apply(SelectionState state);
    void Follow(bool& flag, bool value);

    bool _interactable = true;
    bool _pressed = false;
    bool _hovered = false;
    SelectableTransition _transition = SelectableTransition::ColorTint;
    ColorBlock _colors;
    AnimationTriggers _triggers;
    Engine::WeakRef<Graphic> _targetGraphic;
    Engine::WeakRef<Animator> _animator;
};

}  // namespace Platform::Ui
