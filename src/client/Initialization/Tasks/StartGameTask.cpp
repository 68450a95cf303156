#include "Initialization/Tasks/StartGameTask.h"

#include "UI/Core/IUIManager.h"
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
        ui.Resolve<UI::Core::IUIManager>()->Show<UI::Screens::WorldPanel::WorldPanelModel>();
    }
    { Utils::WatchSegment segment("[INIT] Start scenario", clock); }
}

}  // namespace Initialization::Tasks
