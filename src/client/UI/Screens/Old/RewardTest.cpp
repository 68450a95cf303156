/*
 * Calls Show on the weakly held view, or does nothing once it is gone.
 */
#include "UI/Screens/Old/RewardTest.h"

#include "log/EngineLog.h"

namespace UI::Screens::Old {

void RewardTest::TestShow() {
    if (auto* background = _background.Get()) background->Show(false, [] { Platform::EngineLog::Info("Shown"); });
}

}  // namespace UI::Screens::Old
