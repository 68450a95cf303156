/*
 * Fills one map in two steps, the event first, so the fetcher's common values win; without a
 * fetcher only the event's own remain.
 */
#include "Analytics/StatEvent.h"

#include "Analytics/IParamsFetcher.h"

namespace NewLogic::Analytics {

EventParams StatEvent::GetParams(IParamsFetcher* paramsFetcher) const {
    EventParams evtParams;
    PatchParams(evtParams);
    if (paramsFetcher != nullptr) paramsFetcher->FillParams(evtParams);
    return evtParams;
}

void StatEvent::PatchParams(EventParams&) const {}

}  // namespace NewLogic::Analytics
