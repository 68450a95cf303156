#include "Analytics/AnalyticsService.h"

#include <typeinfo>
#include <utility>

#include "di/TypeName.h"
#include "errors/Error.h"

namespace NewLogic::Analytics {

AnalyticsService::AnalyticsService(std::shared_ptr<PluginsIntegration::CrashReporting::ICrashReporter> crashReporter)
    : _crashReporter(std::move(crashReporter)) {
    if (!_crashReporter) throw Platform::ArgumentNullError("crashReporter");
}

void AnalyticsService::AddProvider(std::shared_ptr<IAnalyticsProvider> provider) {
    if (!provider) throw Platform::ArgumentNullError("provider");
    _providers.push_back(std::move(provider));
}

void AnalyticsService::Init() {
    // A provider may register or init others from inside; walk a copy so the loop stays valid.
    const auto providers = _providers;
    for (const auto& provider : providers) provider->Init();
}

void AnalyticsService::SetUserId(const std::string& userId) {
    const auto providers = _providers;
    for (const auto& provider : providers) provider->SetUserId(userId);
}

void AnalyticsService::SetParamsFetcher(const std::shared_ptr<IParamsFetcher>& fetcher) {
    const auto providers = _providers;
    for (const auto& provider : providers) provider->SetParamsFetcher(fetcher);
}

void AnalyticsService::FireEvent(const AnalyticsEventPtr& analyticsEvent) {
    if (!analyticsEvent) throw Platform::ArgumentNullError("analyticsEvent");
    const auto providers = _providers;
    for (const auto& provider : providers) {
        try {
            provider->FireEvent(analyticsEvent);
        } catch (...) {
            const std::exception_ptr cause = std::current_exception();
            _crashReporter->ReportNonFatal(
                "Exception when sending " + analyticsEvent->Name() + " to " + ProviderClassName(*provider), cause);
        }
    }
}

std::string AnalyticsService::ProviderClassName(const IAnalyticsProvider& provider) {
    return Platform::Di::ShortTypeName(typeid(provider));
}

}  // namespace NewLogic::Analytics
