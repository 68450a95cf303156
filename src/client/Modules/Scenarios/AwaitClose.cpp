/*
 * Checks once per frame whether the back key was pressed and starts the exit question when the
 * shown screens allow it.
 */
#include "Modules/Scenarios/AwaitClose.h"

#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "Modules/Scenarios/AlertScenario.h"
#include "engine/Application.h"
#include "engine/Waits.h"

namespace Modules::Scenarios {

Platform::Engine::Routine AwaitClose::Execute() {
    static const std::vector<std::string> names{"ProductionScreen", "CommonScreen"};
    auto pressed = std::make_shared<bool>(false);
    auto watch = Platform::Engine::Application::Current().Events().BackKeyPressed().Subscribe([pressed] { *pressed = true; });
    while (true) {
        co_await Platform::Engine::WaitForEndOfFrame();
        // Reads and clears the flag before the other conditions, so a press made while another
        // screen is open is dropped, not kept for later, and several presses in one frame count
        // once.
        const bool back = std::exchange(*pressed, false);
        auto* ui = _uiManager.Get();
        if (!back || !ui || !_scenarioExecutor || !ui->IsShownOnly(names)) continue;
        if (auto* tutorial = _tutorial.Get(); tutorial && tutorial->IsPlaying()) continue;
        _scenarioExecutor->ExecuteScenario(std::make_shared<ExitGameScenario>(_uiManager));
    }
}

}  // namespace Modules::Scenarios
