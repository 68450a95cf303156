/*
 * Turns pointer events and settings into a shown state. The pointer handlers only record flags
 * through Follow, and State derives the state afresh from those flags and the interactable checks,
 * so it is never stored. Nearly every change ends in RefreshState, which hands the derived state
 * to Apply to tint a graphic or drive an animator. A flag or setting must therefore be written
 * before the refresh that reads it.
 */
#include "ui/Selectable.h"

#include "ui/Animator.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"
#include "ui/RectTransform.h"

namespace Platform::Ui {

Selectable::Selectable(PointerEvents more)
    : UiBehaviour(PointerEvents::Down | PointerEvents::Up | PointerEvents::Enter | PointerEvents::Exit | more) {}

void Selectable::SetInteractable(bool interactable) {
    // Setting the same value again stops here, so the animator triggers are not set a second time.
    if (_interactable == interactable) return;
    _interactable = interactable;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    // Without a node there are no canvas groups to ask, and the control's own flag decides alone.
    const RectTransform* rect = TryNode();
    return _interactable && (!rect || CanvasGroup::AllowsInteraction(*rect));
}

void Selectable::SetTransition(SelectableTransition transition) {
    _transition = transition;
    RefreshState();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
    RefreshState();
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* graphic = _targetGraphic.Get()) return graphic;
    const RectTransform* rect = TryNode();
    return rect ? rect->GetGraphic() : nullptr;
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    RefreshState();
}

void Selectable::SetAnimator(Animator* animator) {
    _animator = animator;
    RefreshState();
}

void Selectable::SetTriggers(AnimationTriggers triggers) {
    _triggers = std::move(triggers);
    RefreshState();
}

SelectionState Selectable::State() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // Both flags are needed: pressing and then sliding off gives Normal, and sliding back before
    // release gives Pressed again, because _pressed lasts until the pointer is up.
    if (_pressed && _hovered) return SelectionState::Pressed;
    if (_hovered) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::RefreshState() { Apply(State()); }

void Selectable::Apply(SelectionState state) {
    switch (_transition) {
        case SelectableTransition::None: break;
        case SelectableTransition::ColorTint:
            if (Graphic* graphic = TargetGraphic()) {
                const ColorBlock& c = _colors;
                graphic->SetTint(state == SelectionState::Normal        ? c.Normal
                                 : state == SelectionState::Highlighted ? c.Highlighted
                                 : state == SelectionState::Pressed     ? c.Pressed
                                                                        : c.Disabled);
            }
            break;
        case SelectableTransition::Animation: {
            Animator* animator = _animator.Get();
            if (!animator) animator = Owner().GetComponent<Animator>();
            if (!animator) break;
            // The order must match the enumerators of SelectionState, since the loop compares the
            // index with the state: Pressed is 2, so the third name is set and the other three are
            // reset.
            const std::string* names[] = {&_triggers.Normal, &_triggers.Highlighted, &_triggers.Pressed, &_triggers.Disabled};
            for (int i = 0; i < 4; ++i) {
                if (!animator->HasParameter(*names[i])) continue;
                if (i == static_cast<int>(state)) animator->SetTrigger(*names[i]);
                else animator->ResetTrigger(*names[i]);
            }
            break;
        }
    }
}

void Selectable::Follow(bool& flag, bool value) {
    flag = value;
    RefreshState();
}

void Selectable::OnPointerDown(const PointerEventData&) { Follow(_pressed, true); }
void Selectable::OnPointerUp(const PointerEventData&) { Follow(_pressed, false); }
void Selectable::OnPointerEnter(const PointerEventData&) { Follow(_hovered, true); }
void Selectable::OnPointerExit(const PointerEventData&) { Follow(_hovered, false); }

void Selectable::OnEnable() { RefreshState(); }

void Selectable::OnDisable() {
    // Both flags are cleared so that a press or hover cut short by disabling does not show when
    // the control is enabled again.
    _pressed = false;
    _hovered = false;
    RefreshState();
}

}  // namespace Platform::Ui
