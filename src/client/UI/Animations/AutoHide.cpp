/*
 * Shows an object briefly: Show starts the HideLater coroutine, which waits, then hides it.
 */
#include "UI/Animations/AutoHide.h"

#include "engine/GameObject.h"
#include "engine/Waits.h"

namespace UI::Animations {

void AutoHide::Show() {
    Owner().SetActive(true);
    StartRoutine(HideLater());
}

Platform::Engine::Routine AutoHide::HideLater() {
    co_await Platform::Engine::WaitForSeconds(_duration);
    Owner().SetActive(false);
    // Raised after deactivation, so handlers find the object already inactive.
    _finished.Raise();
}

}  // namespace UI::Animations
