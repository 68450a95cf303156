/*
 * Builds the ads adapter from context services, initialises it with the consent received
 * beforehand, and publishes it.
 */
#include "Initialization/Tasks/InitAdsTask.h"

#include "Initialization/Data/AnalyticsSinks.h"
#include "services/ServiceKeys.h"

namespace Initialization::Tasks {

void InitAdsTask::OnExecute() {
    const auto keys = _context->Resolve<Platform::Services::ServiceKeys>();
    _adsProvider = std::make_shared<PluginsIntegration::Ads::AdsMediationProvider>(
        _context->Resolve<Platform::Services::IRewardedAds>(), _context->Resolve<Data::AnalyticsSinks>()->App,
        keys->Get(AppIdKey));
    _adsProvider->Init(_canTrackUser);
    // Bound after Init, so whoever resolves either type from here on gets the initialised adapter.
    _context->BindInstance<PluginsIntegration::Ads::AdsMediationProvider, PluginsIntegration::Ads::IAdsProvider>(
        _adsProvider);
}

}  // namespace Initialization::Tasks
