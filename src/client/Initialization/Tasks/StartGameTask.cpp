#include "Initialization/Tasks/StartGameTask.h"

#include "UI/Core/IUIManager.h"
#include "UI/Models/CommonScreen/CommonScreenModel.h"
#include "UI/Screens/ProductionScreen/ProductionScreenModel.h"
#include "UI/Screens/WorldPanel/WorldPanelModel.h"
#include "Utils/WatchSegment.h"
#include "errors/NotNull.h"
#include "time/SystemMonotonicClock.h"

namespace Initialization::Tasks {

void StartGameTask::OnExecute() {
    auto& ui = *Platform::NotNull(_uiContainer, "uiContainer");
    auto clock = _context->TryResolve<Platform::IMonotonicClock>();
    if (!clock) clock = std::make_shared<Platform::SystemMonotonicClock>();
    { Utils::WatchSegment segment("[INIT] Start modules", clock); }
    {
        Utils::WatchSegment segment("[INIT] Show screens", clock);
        auto screens = ui.Resolve<UI::Core::IUIManager>();
        screens->Show<UI::Models::CommonScreen::CommonScreenModel>();
        // The production screen only with its model (bound with the reward presentation): shown
        // without one it would be an empty screen. Without it the stand-in panel is shown, so the
        // player is never left without a screen.
        using UI::Screens::ProductionScreen::ProductionScreenModel;
        if (ui.TryResolve<ProductionScreenModel>()) screens->Show<ProductionScreenModel>();
        if (!screens->IsShown<ProductionScreenModel>())
            screens->Show<UI::Screens::WorldPanel::WorldPanelModel>();
    }
    { Utils::WatchSegment segment("[INIT] Start scenario", clock); }
}

}  // namespace Initialization::Tasks
