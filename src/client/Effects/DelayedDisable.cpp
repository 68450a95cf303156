#include "Effects/DelayedDisable.h"

#include "engine/GameObject.h"
#include "engine/Waits.h"

namespace Effects {

void DelayedDisable::Show() {
    Owner().SetActive(true);
    if (!Owner().ActiveInHierarchy()) {
        Owner().SetActive(false);
        return;
    }
    _hideRoutine = StartRoutine(HideLater());
}

Platform::Engine::Routine DelayedDisable::HideLater() {
    co_await Platform::Engine::WaitForSeconds(_liveTime);
    _hideRoutine = {};
    Owner().SetActive(false);
}

void DelayedDisable::OnDisable() {
    // Hidden with an ancestor: stay hidden when the ancestor shows again.
    Owner().SetActive(false);
    StopRoutine(_hideRoutine);
    _hideRoutine = {};
}

}  // namespace Effects
