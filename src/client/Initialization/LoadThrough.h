#pragma once

// LoadThrough: the first scene's loader. At its start it asks the crash-reporting service to check
// its dependencies; whatever the answer (a failure is logged), the dependencies count as ready.
// A routine waits 0.5 s of real time, then looks once per frame: once they are ready it enables
// crash-report collection and loads the game scene (GameSceneIndex). So an answer that comes
// before 0.5 s still loads at the first look, and a failed check loads too.

#include <memory>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "services/ICrashReportingService.h"

namespace Initialization {

class LoadThrough final : public Platform::Engine::Component {
public:
    static constexpr double FirstLookSeconds = 0.5;
    static constexpr int GameSceneIndex = 1;

    // Throws ArgumentNullError for an empty service.
    explicit LoadThrough(std::shared_ptr<Platform::Services::ICrashReportingService> crashReporting);

    bool DependenciesReady() const { return _dependenciesReady; }

protected:
    void Start() override;

private:
    Platform::Engine::Routine LoadGameScene();

    std::shared_ptr<Platform::Services::ICrashReportingService> _crashReporting;
    bool _dependenciesReady = false;
};

}  // namespace Initialization
