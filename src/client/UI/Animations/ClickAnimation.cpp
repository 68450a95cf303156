/*
 * Turns pointer events into an animator flag and a sound; press and release both go through
 * SetPressed.
 */
#include "UI/Animations/ClickAnimation.h"

#include "Sound/SoundController.h"

namespace UI::Animations {

using Platform::Ui::PointerEvents;

ClickAnimation::ClickAnimation(Platform::Ui::Animator& animator, Sound::SfxId sfxId)
    : UiBehaviour(PointerEvents::Down | PointerEvents::Up | PointerEvents::Exit), _animator(&animator), _sfxId(sfxId) {}

void ClickAnimation::OnPointerDown(const Platform::Ui::PointerEventData&) {
    SetPressed(true);
    Sound::SoundController::PlaySfx(_sfxId);
}

void ClickAnimation::SetPressed(bool pressed) {
    // The animator is held weakly: once it is gone the flag is skipped, while a press still plays
    // its sound.
    if (auto* animator = _animator.Get()) animator->SetBool(Pressed, pressed);
}

}  // namespace UI::Animations
