/*
 * Picks out the few game events this service wants and writes each to the sink as a named record
 * with a small JSON object. FireEvent finds the concrete event class by dynamic_cast and ignores a
 * class it has no branch for. Nothing is remembered from one event to the next.
 */
#include "PluginsIntegration/Analytics/AppAnalyticsProvider.h"

#include "Analytics/Events/GameEvents/AdsEvents.h"
#include "Analytics/Events/GameEvents/IapEvents.h"
#include "Analytics/Events/GameEvents/ProgressEvents.h"
#include "PluginsIntegration/Analytics/ProviderRules.h"
#include "errors/Error.h"

namespace PluginsIntegration::AppAnalytics {

namespace Events = NewLogic::Analytics::Events::GameEvents;
using Platform::Json::Document;

AppAnalyticsProvider::AppAnalyticsProvider(std::shared_ptr<Platform::Services::IAnalyticsSink> sink)
    : _sink(std::move(sink)) {
    if (!_sink) throw Platform::ArgumentNullError("sink");
}

// The sink is the service's one app instance, so it always exists.
void AppAnalyticsProvider::Init() { _inited = true; }

void AppAnalyticsProvider::SetUserId(const std::string& userId) {
    Document values = Document::object();
    values["user_id"] = userId;
    _sink->Log("user", "user_id", values);
}

// The tests run in order and the first match wins, so a class derived from one already tested
// would need its branch earlier.
void AppAnalyticsProvider::FireEvent(const NewLogic::Analytics::AnalyticsEventPtr& analyticsEvent) {
    const auto* event = analyticsEvent.get();
    if (event == nullptr) return;
    Document values = Document::object();
    if (const auto* purchase = dynamic_cast<const Events::IAPEvent*>(event)) {
        values["transaction_id"] = purchase->Transaction();
        values["value"] = purchase->Price();
        values["currency"] = purchase->Currency();
        _sink->Log("event", PurchaseEvent, values);
    } else if (dynamic_cast<const Events::FirstIAP*>(event) != nullptr) {
        _sink->Log("event", "unique_pu", values);
    } else if (const auto* rewarded = dynamic_cast<const Events::RewardedEnd*>(event)) {
        values["placement"] = rewarded->Placement();
        _sink->Log("event", "rv_finish", values);
        // A total of 15 sends "rv_finish" and then "15_rew" with an empty object; a total of 12
        // sends only "rv_finish".
        if (const auto countEvent = Analytics::RewardedCountEventName(rewarded->TotalCount())) {
            _sink->Log("event", *countEvent, Document::object());
        }
    } else if (const auto* rankUp = dynamic_cast<const Events::RankUp*>(event)) {
        // The cast fixes the stored type as a 64-bit JSON integer; AttributionProvider sends the
        // same rank as text.
        values["Level"] = static_cast<std::int64_t>(rankUp->Rank());
        _sink->Log("event", "progress", values);
    }
}

}  // namespace PluginsIntegration::AppAnalytics
