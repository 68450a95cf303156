#include "UI/Tooltips/TooltipHideTimer.h"

#include "engine/Waits.h"

namespace UI::Tooltips {

void TooltipHideTimer::OnEnable() {
    StopRoutine(_routine);
    _routine = StartRoutine(HideLater());
}

Platform::Engine::Routine TooltipHideTimer::HideLater() {
    co_await Platform::Engine::WaitForSeconds(_shotTime);
    if (auto* tooltip = _tooltip.Get()) tooltip->Hide();
}

}  // namespace UI::Tooltips
