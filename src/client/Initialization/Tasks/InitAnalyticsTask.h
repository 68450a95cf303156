#pragma once

// InitAnalyticsTask: makes the analytics fan-out (AnalyticsService, reporting to the context's
// ICrashReporter) with its providers in this order: metrics, attribution, social, app analytics,
// each over its sink of Data::AnalyticsSinks (the social one over the context's ISocialService
// and IKeyValueStore) and its service keys; initialises it and binds it in the context for the
// whole run. The metrics provider follows the current application's focus and quit events. The
// requirement on GetUserTrackTask only orders it after the consent.

#include <memory>

#include "Analytics/AnalyticsService.h"
#include "Initialization/Core/IRequireTask.h"
#include "Initialization/Core/SyncInitTask.h"
#include "Initialization/Tasks/GetUserTrackTask.h"

namespace Initialization::Tasks {

class InitAnalyticsTask final : public Core::SyncInitTask, public Core::IRequireTask<GetUserTrackTask> {
public:
    void SetRequirement(GetUserTrackTask&) override {}

    const std::shared_ptr<NewLogic::Analytics::AnalyticsService>& AnalyticsService() const { return _analyticsService; }

protected:
    void OnExecute() override;

private:
    std::shared_ptr<NewLogic::Analytics::AnalyticsService> _analyticsService;
};

}  // namespace Initialization::Tasks
