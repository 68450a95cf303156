/*
 * Assembles the analytics service from its providers, initialises it and publishes it. The sinks,
 * service keys and platform services come from the context, so they must be bound before this task
 * runs. The finished service is shared two ways: through the task's own field and through the
 * context.
 */
#include "Initialization/Tasks/InitAnalyticsTask.h"

#include "Initialization/Data/AnalyticsSinks.h"
#include "PluginsIntegration/Analytics/AppAnalyticsProvider.h"
#include "PluginsIntegration/Analytics/AttributionProvider.h"
#include "PluginsIntegration/Analytics/MetricsAnalyticsProvider.h"
#include "PluginsIntegration/CrashReporting/ICrashReporter.h"
#include "PluginsIntegration/Social/SocialProvider.h"
#include "engine/Application.h"
#include "services/IDeviceInfo.h"
#include "services/IKeyValueStore.h"
#include "services/ISocialService.h"
#include "services/ServiceKeys.h"

namespace Initialization::Tasks {

namespace Analytics = PluginsIntegration::Analytics;

void InitAnalyticsTask::OnExecute() {
    const auto sinks = _context->Resolve<Data::AnalyticsSinks>();
    const auto keys = _context->Resolve<Platform::Services::ServiceKeys>();
    // Taken from the running application, which therefore has to exist by now; the metrics
    // provider receives its focus and quit events.
    auto& events = Platform::Engine::Application::Current().Events();

    auto service = std::make_shared<NewLogic::Analytics::AnalyticsService>(
        _context->Resolve<PluginsIntegration::CrashReporting::ICrashReporter>());
    service->AddProvider(std::make_shared<Analytics::MetricsAnalyticsProvider>(
        sinks->Metrics, keys->Get("APP_KEY"), keys->Get("APP_SECRET"),
        _context->Resolve<Platform::Services::IDeviceInfo>()->Version(), events.FocusChanged(), events.Quitting()));
    service->AddProvider(
        std::make_shared<Analytics::AttributionProvider>(sinks->Attribution, keys->Get("DevKey"), keys->Get("AppId")));
    service->AddProvider(std::make_shared<PluginsIntegration::Social::SocialProvider>(
        _context->Resolve<Platform::Services::ISocialService>(), _context->Resolve<Platform::Services::IKeyValueStore>()));
    service->AddProvider(std::make_shared<PluginsIntegration::AppAnalytics::AppAnalyticsProvider>(sinks->App));
    // Comes after the four providers are added and before the service is shared, so users do not
    // meet a half-built one.
    service->Init();

    // Copied before the next line moves the local pointer away; in the other order the field would
    // be null.
    _analyticsService = service;
    _context->BindInstance<NewLogic::Analytics::AnalyticsService>(std::move(service));
}

}  // namespace Initialization::Tasks
