#pragma once

// StatEvent: the base of every event of the catalogue. GetParams makes an empty map, lets the event
// write its own parameters (PatchParams), then lets the fetcher add the common ones.

#include "Analytics/AbstractAnalyticsEvent.h"
#include "Analytics/EventParams.h"

namespace NewLogic::Analytics {

class StatEvent : public AbstractAnalyticsEvent {
public:
    EventParams GetParams(IParamsFetcher* paramsFetcher) const final;

protected:
    // Writes the event's own parameters; events without parameters keep this empty one.
    virtual void PatchParams(EventParams& evtParams) const;
};

}  // namespace NewLogic::Analytics
