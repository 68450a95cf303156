/*
 * Chooses from the screen's shape whether the canvas scales by width or height.
 */
#include "UI/Views/Elements/AspectFixer.h"

#include "ui/UiSystem.h"

namespace UI::Views::Elements {

void AspectFixer::Fix() {
    auto* canvas = _canvasScaler.Get();
    auto* system = Platform::Ui::UiSystem::TryCurrent();
    if (!canvas || !system) return;
    const Platform::Ui::Vector2 screen = system->ScreenSize();
    if (screen.X <= 0.0f || screen.Y <= 0.0f) return;  // no window yet: keep the last choice
    // 1080 x 1920 is exactly 0.5625, not above it, so it matches width; 1536 x 2048 gives 0.75 and
    // matches height.
    canvas->SetMatchWidthOrHeight(screen.X / screen.Y > PortraitAspect ? 1.0f : 0.0f);
}

}  // namespace UI::Views::Elements
