/*
 * Runs one restartable wait that ends by hiding the tooltip.
 */
#include "UI/Tooltips/TooltipHideTimer.h"

#include "engine/Waits.h"

namespace UI::Tooltips {

namespace {
Platform::Engine::Routine HideLater(Platform::Engine::WeakRef<TooltipView> tooltip, float seconds) {
    co_await Platform::Engine::WaitForSeconds(seconds);
    // Resolved only after the wait, since the tooltip may be gone by then.
    if (auto* view = tooltip.Get()) view->Hide();
}
}  // namespace

void TooltipHideTimer::OnEnable() {
    // Otherwise an earlier wait could hide the tooltip too soon.
    StopRoutine(_routine);
    _routine = StartRoutine(HideLater(_tooltip, _shotTime));
}

}  // namespace UI::Tooltips
