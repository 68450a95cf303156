#pragma once

// InitAdsTask: makes the rewarded-ads adapter over the context's Platform::Services::IRewardedAds,
// with the app-analytics sink (Data::AnalyticsSinks) and the "APP_ID" service key, initialises it
// with the tracking consent of GetUserTrackTask and binds it in the context under its own type and
// IAdsProvider, for the whole run.

#include <memory>

#include "Initialization/Core/IRequireTask.h"
#include "Initialization/Core/SyncInitTask.h"
#include "Initialization/Tasks/GetUserTrackTask.h"
#include "PluginsIntegration/Ads/AdsMediationProvider.h"

namespace Initialization::Tasks {

class InitAdsTask final : public Core::SyncInitTask, public Core::IRequireTask<GetUserTrackTask> {
public:
    static constexpr std::string_view AppIdKey = "APP_ID";

    void SetRequirement(GetUserTrackTask& task) override { _canTrackUser = task.CanTrackUser(); }

    const std::shared_ptr<PluginsIntegration::Ads::AdsMediationProvider>& AdsProvider() const { return _adsProvider; }

protected:
    void OnExecute() override;

private:
    bool _canTrackUser = false;
    std::shared_ptr<PluginsIntegration::Ads::AdsMediationProvider> _adsProvider;
};

}  // namespace Initialization::Tasks
