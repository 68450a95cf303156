/*
 * Two independent steps meet in one flag: the dependency answer sets it, and the routine polls it
 * before leaving the scene. The routine has no time limit, so the game scene loads only once the
 * service has called back.
 */
#include "Initialization/LoadThrough.h"

#include <utility>

#include "engine/Application.h"
#include "engine/Waits.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace Initialization {

using Platform::Services::DependencyStatus;

LoadThrough::LoadThrough(std::shared_ptr<Platform::Services::ICrashReportingService> crashReporting)
    : _crashReporting(Platform::NotNull(std::move(crashReporting), "crashReporting")) {}

void LoadThrough::Start() {
    // The callback may come after this component is destroyed, so it holds a weak reference: the
    // outcome is still logged, but the flag is set only on a living loader.
    Platform::Engine::WeakRef<LoadThrough> self(this);
    _crashReporting->CheckDependencies([self](DependencyStatus status) {
        auto* loader = self.Get();
        if (status != DependencyStatus::Available)
            Platform::EngineLog::Error("Could not resolve all crash reporting dependencies: UnavailableOther");
        else
            Platform::EngineLog::Info("Crash reporting initialized");
        if (loader) loader->_dependenciesReady = true;
    });
    StartRoutine(LoadGameScene());
}

Platform::Engine::Routine LoadThrough::LoadGameScene() {
    co_await Platform::Engine::WaitForRealSeconds(FirstLookSeconds);
    while (!_dependenciesReady) co_await Platform::Engine::WaitForNextFrame();
    _crashReporting->SetCrashCollectionEnabled(true);
    Platform::Engine::Application::Current().Scenes().LoadScene(GameSceneIndex);
}

}  // namespace Initialization
