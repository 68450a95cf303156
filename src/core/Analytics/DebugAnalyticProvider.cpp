/*
 * Writes analytics calls to the debug log, keeping the last user id and the fetcher that FireEvent
 * uses to complete an event's parameters.
 */
#include "Analytics/DebugAnalyticProvider.h"

#include <utility>

#include "Utils/Logger/Log.h"

namespace NewLogic::Analytics {

void DebugAnalyticProvider::Init() { Logic::Platform::Logger::Log::Debug("[ANALYTIC] Init"); }

void DebugAnalyticProvider::SetParamsFetcher(std::shared_ptr<IParamsFetcher> paramsFetcher) {
    _paramsFetcher = std::move(paramsFetcher);
}

// The event must not be null. Before SetParamsFetcher the fetcher pointer is null, and the log
// then shows the event's own parameters only.
void DebugAnalyticProvider::FireEvent(const AnalyticsEventPtr& analyticsEvent) {
    const EventParams params = analyticsEvent->GetParams(_paramsFetcher.get());
    Logic::Platform::Logger::Log::Debug("[ANALYTIC] fire event " + analyticsEvent->Name() + " \n " +
                                        ToJson(params).dump(2));
}

void DebugAnalyticProvider::SetUserId(const std::string& userId) {
    _userId = userId;
    Logic::Platform::Logger::Log::Debug("[ANALYTIC] set userId: " + userId);
}

}  // namespace NewLogic::Analytics
