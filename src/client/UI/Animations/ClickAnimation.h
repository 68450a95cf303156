#pragma once

// ClickAnimation: the pressed look of a control. Pointer down sets the animator's bool "Pressed"
// and plays the click sound; pointer up and pointer exit clear it.

#include "Sound/SfxId.h"
#include "engine/WeakRef.h"
#include "ui/Animator.h"
#include "ui/UiBehaviour.h"

namespace UI::Animations {

class ClickAnimation final : public Platform::Ui::UiBehaviour {
public:
    static constexpr const char* Pressed = "Pressed";

    explicit ClickAnimation(Platform::Ui::Animator& animator, Sound::SfxId sfxId = Sound::SfxId::ButtonDefault);

    void OnPointerDown(const Platform::Ui::PointerEventData&) override;
    void OnPointerUp(const Platform::Ui::PointerEventData&) override { SetPressed(false); }
    void OnPointerExit(const Platform::Ui::PointerEventData&) override { SetPressed(false); }

private:
    void SetPressed(bool pressed);

    Platform::Engine::WeakRef<Platform::Ui::Animator> _animator;
    Sound::SfxId _sfxId;
};

}  // namespace UI::Animations
