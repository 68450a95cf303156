/*
 * Runs a timed start-up as a coroutine and opens the first two screens through the manager. The
 * manager and the loading object are held weakly and looked up again at each use, so one that is
 * destroyed during the wait is skipped.
 */
#include "UI/Core/UIInitializer.h"

#include "UI/Models/CommonScreen/CommonScreenModel.h"
#include "UI/Screens/ProductionScreen/ProductionScreenModel.h"
#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "engine/Waits.h"

namespace UI::Core {

UIInitializer::UIInitializer(Parts parts)
    : _uiManager(&parts.Manager), _loadingScreen(parts.LoadingScreen) {}

Platform::Engine::Routine UIInitializer::AwaitInit() {
    if (auto* manager = _uiManager.Get()) manager->SetActiveAll(false);
    co_await Platform::Engine::WaitForSeconds(InitDelaySeconds);
    co_await Platform::Engine::WaitForEndOfFrame();
    if (auto* loading = _loadingScreen.Get()) loading->SetActive(false);
    // Comes after the loading object is hidden, and undoes for two screens the hiding done at the
    // top of the routine.
    ShowStartScreens();
}

void UIInitializer::ShowStartScreens() {
    auto* manager = _uiManager.Get();
    if (!manager) return;
    manager->Show<Models::CommonScreen::CommonScreenModel>();
    manager->Show<Screens::ProductionScreen::ProductionScreenModel>();
}

void UIInitializer::OnNetErrorClick() { Platform::Engine::Application::Current().Scenes().LoadScene(0); }

}  // namespace UI::Core
