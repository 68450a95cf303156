#pragma once

// AbstractAnalyticsEvent: one analytics event. Each kind of happening is a class of its own, so a
// provider that maps some kinds specially recognises them by type (dynamic_cast) and reads their
// fields; every provider may read the name and the parameters.

#include <memory>
#include <string>

#include "Analytics/EventParams.h"

namespace NewLogic::Analytics {

class IParamsFetcher;

class AbstractAnalyticsEvent {
public:
    virtual ~AbstractAnalyticsEvent() = default;
    // The event name the providers send.
    virtual std::string Name() const = 0;
    // The event's parameters, with the fetcher's common parameters added when a fetcher is given.
    virtual EventParams GetParams(IParamsFetcher* paramsFetcher) const = 0;
};

// Events are shared, immutable once made: the fan-out hands the same record to every provider.
using AnalyticsEventPtr = std::shared_ptr<const AbstractAnalyticsEvent>;

}  // namespace NewLogic::Analytics
