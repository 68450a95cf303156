/*
 * Translates a handful of game events into the record names and text values the attribution
 * service takes, and logs them to the injected sink. FireEvent matches the concrete class, fills
 * one JSON object and sends it under a fixed name; a class without a branch sends nothing. Init
 * records the start, and FireEvent does not check that it ran.
 */
#include "PluginsIntegration/Analytics/AttributionProvider.h"

#include "Analytics/Events/GameEvents/AdsEvents.h"
#include "Analytics/Events/GameEvents/IapEvents.h"
#include "Analytics/Events/GameEvents/ProgressEvents.h"
#include "PluginsIntegration/Analytics/ProviderRules.h"
#include "errors/Error.h"
#include "log/Log.h"
#include "text/NumberText.h"

namespace PluginsIntegration::Analytics {

namespace Events = NewLogic::Analytics::Events::GameEvents;
using Platform::Json::Document;

AttributionProvider::AttributionProvider(std::shared_ptr<Platform::Services::IAnalyticsSink> sink, std::string devKey,
                                         std::string appId)
    : _sink(std::move(sink)), _devKey(std::move(devKey)), _appId(std::move(appId)) {
    if (!_sink) throw Platform::ArgumentNullError("sink");
}

void AttributionProvider::Init() {
    // The stand-in needs no keys: it records only whether the service was given them.
    Document values = Document::object();
    // Both values must be given: a key with an empty app id still records false.
    values["keyed"] = !_devKey.empty() && !_appId.empty();
    _sink->Log("init", "start", values);
}

void AttributionProvider::SetParamsFetcher(std::shared_ptr<NewLogic::Analytics::IParamsFetcher> paramsFetcher) {
    _paramsFetcher = std::move(paramsFetcher);
}

void AttributionProvider::SetUserId(const std::string& userId) {
    Document values = Document::object();
    values["customer_user_id"] = userId;
    _sink->Log("user", "customer_user_id", values);
}

void AttributionProvider::FireEvent(const NewLogic::Analytics::AnalyticsEventPtr& analyticsEvent) {
    const auto* event = analyticsEvent.get();
    if (event == nullptr) return;
    Document values = Document::object();
    if (const auto* rankUp = dynamic_cast<const Events::RankUp*>(event)) {
        values["Level"] = std::to_string(rankUp->Rank());
        _sink->Log("event", "progress", values);
    } else if (const auto* rewarded = dynamic_cast<const Events::RewardedEnd*>(event)) {
        values["Placement"] = rewarded->Placement();
        _sink->Log("event", "rv_finish", values);
        // The count record is separate and carries no placement: a total of 20 sends "rv_finish"
        // and then "20_rew", while 25 sends only the first.
        if (const auto countEvent = RewardedCountEventName(rewarded->TotalCount())) {
            _sink->Log("event", *countEvent, Document::object());
        }
    } else if (const auto* purchase = dynamic_cast<const Events::IAPEvent*>(event)) {
        std::string line = "[ANALYTICS] Attribution purchase of ";
        line += Platform::Text::FormatGeneral(purchase->Price());
        line += ' ';
        line += purchase->Currency();
        Platform::Log::Debug(line);
        values["af_currency"] = purchase->Currency();
        // The service gets 85% of the price: 4.99 * 0.85 goes out as "4.2415", while the debug
        // line above shows the full 4.99. The multiplication is done on the number, before it is
        // turned into text.
        values["af_revenue"] = Platform::Text::FormatGeneral(purchase->Price() * PriceFactor);
        values["af_quantity"] = "1";
        // The product id goes out under both this key and "SKU", so the two must stay equal.
        values["af_content_id"] = purchase->IapID();
        values["SKU"] = purchase->IapID();
        values["TRANSACTION_ID"] = purchase->Transaction();
        _sink->Log("event", "af_purchase", values);
    } else if (dynamic_cast<const Events::FirstIAP*>(event) != nullptr) {
        _sink->Log("event", "unique_pu", values);
    } else if (const auto* playTime = dynamic_cast<const Events::PlayTime*>(event)) {
        values["time"] = std::to_string(playTime->Minutes());
        _sink->Log("event", "timer", values);
    }
}

}  // namespace PluginsIntegration::Analytics
