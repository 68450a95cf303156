#pragma once

// AnalyticsService: hands every analytics event to every registered provider, in registration order.
//
// FireEvent never fails because of a provider: a provider that throws is reported to the crash
// reporter as one non-fatal report, "Exception when sending <event name> to <provider class>", and
// the next provider still gets the event. Nothing is queued or retried. SetUserId is guarded the
// same way ("Exception when setting user id to <provider class>"), so one failing provider does not
// stop sign-in. Init and SetParamsFetcher are not guarded: a provider's exception ends the call and
// reaches the caller.
//
// Main thread only. One instance, bound in the application's root container.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Analytics/AbstractAnalyticsEvent.h"
#include "Analytics/IAnalyticsProvider.h"
#include "Analytics/IParamsFetcher.h"
#include "PluginsIntegration/CrashReporting/ICrashReporter.h"

namespace NewLogic::Analytics {

class AnalyticsService final {
public:
    // ArgumentNullError without a crash reporter.
    explicit AnalyticsService(std::shared_ptr<PluginsIntegration::CrashReporting::ICrashReporter> crashReporter);

    // Appends the provider (no duplicate check). ArgumentNullError for an empty pointer.
    void AddProvider(std::shared_ptr<IAnalyticsProvider> provider);

    void Init();
    void SetUserId(const std::string& userId);
    void SetParamsFetcher(const std::shared_ptr<IParamsFetcher>& fetcher);
    // ArgumentNullError for an empty event.
    void FireEvent(const AnalyticsEventPtr& analyticsEvent);

    // The class name used in failure reports: the provider's dynamic type without its namespaces.
    static std::string ProviderClassName(const IAnalyticsProvider& provider);

private:
    // Runs one provider call; an exception from it becomes one non-fatal report with this message.
    void ReportFailure(const std::function<void()>& call, const std::string& message);

    std::shared_ptr<PluginsIntegration::CrashReporting::ICrashReporter> _crashReporter;
    std::vector<std::shared_ptr<IAnalyticsProvider>> _providers;
};

}  // namespace NewLogic::Analytics
