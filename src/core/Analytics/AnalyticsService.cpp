/*
 * Fans each call out to the registered providers, one after another on the caller's stack. Set-up
 * calls are not remembered: a provider added after Init, SetUserId or SetParamsFetcher does not
 * receive them, so providers are to be added first.
 */
#include "Analytics/AnalyticsService.h"

#include <functional>
#include <typeinfo>
#include <utility>

#include "di/TypeName.h"
#include "errors/Error.h"

namespace NewLogic::Analytics {

AnalyticsService::AnalyticsService(std::shared_ptr<PluginsIntegration::CrashReporting::ICrashReporter> crashReporter)
    : _crashReporter(std::move(crashReporter)) {
    // Tests the member because the parameter has already been moved from. ReportFailure relies on
    // this check when it uses the reporter.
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
    // Sign-in goes on when one provider cannot take the id: the others still get it.
    const auto providers = _providers;
    for (const auto& provider : providers) {
        ReportFailure([&] { provider->SetUserId(userId); }, "Exception when setting user id to " + ProviderClassName(*provider));
    }
}

// With no guard here, a provider that throws leaves the later ones without the new fetcher.
void AnalyticsService::SetParamsFetcher(const std::shared_ptr<IParamsFetcher>& fetcher) {
    const auto providers = _providers;
    for (const auto& provider : providers) provider->SetParamsFetcher(fetcher);
}

void AnalyticsService::FireEvent(const AnalyticsEventPtr& analyticsEvent) {
    if (!analyticsEvent) throw Platform::ArgumentNullError("analyticsEvent");
    // The copy fixes the recipients: a provider added during this event first gets the next one.
    const auto providers = _providers;
    for (const auto& provider : providers) {
        // The failure text is built before the call and outside the guard, so the event's Name()
        // runs even when the provider succeeds.
        ReportFailure([&] { provider->FireEvent(analyticsEvent); },
                      "Exception when sending " + analyticsEvent->Name() + " to " + ProviderClassName(*provider));
    }
}

// The call finishes before this returns, which is why callers may capture their locals by
// reference. Catching everything also covers exceptions not derived from std::exception.
void AnalyticsService::ReportFailure(const std::function<void()>& call, const std::string& message) {
    try {
        call();
    } catch (...) {
        _crashReporter->ReportNonFatal(message, std::current_exception());
    }
}

std::string AnalyticsService::ProviderClassName(const IAnalyticsProvider& provider) {
    return Platform::Di::ShortTypeName(typeid(provider));
}

}  // namespace NewLogic::Analytics
