#pragma once

// IAnalyticsProvider: one outside analytics or attribution service. The application implements the
// providers and registers them with AnalyticsService; each decides which events it sends and how.

#include <memory>
#include <string>

#include "Analytics/AbstractAnalyticsEvent.h"

namespace NewLogic::Analytics {

class IParamsFetcher;

class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    virtual void Init() = 0;
    // The fetcher to pass to GetParams from now on (replaced at each world start).
    virtual void SetParamsFetcher(std::shared_ptr<IParamsFetcher> paramsFetcher) = 0;
    // May throw; the fan-out reports the failure and goes on with the other providers.
    virtual void FireEvent(const AnalyticsEventPtr& analyticsEvent) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
};

}  // namespace NewLogic::Analytics
