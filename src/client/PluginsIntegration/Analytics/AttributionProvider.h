#pragma once

// AttributionProvider: sends the records the attribution service wants, as text values, to its
// sink; the common parameters are not sent. A null event is ignored.
//   RankUp -> "progress" {"Level"}; RewardedEnd -> "rv_finish" {"Placement"} and, for a count of
//   at most 20 that is a multiple of 5, "<count>_rew"; IAPEvent -> "af_purchase" {"af_currency",
//   "af_revenue" (the price times PriceFactor), "af_quantity" "1", "af_content_id", "SKU",
//   "TRANSACTION_ID"}; FirstIAP -> "unique_pu"; PlayTime -> "timer" {"time"}.
// Numbers are written without the locale ("4.2415"). The developer key and app id are kept for
// the service and never logged.

#include <memory>
#include <string>

#include "Analytics/IAnalyticsProvider.h"
#include "services/IAnalyticsSink.h"

namespace PluginsIntegration::Analytics {

class AttributionProvider final : public NewLogic::Analytics::IAnalyticsProvider {
public:
    static constexpr double PriceFactor = 0.85;

    // Throws ArgumentNullError for an empty sink.
    AttributionProvider(std::shared_ptr<Platform::Services::IAnalyticsSink> sink, std::string devKey, std::string appId);

    void Init() override;
    void SetParamsFetcher(std::shared_ptr<NewLogic::Analytics::IParamsFetcher> paramsFetcher) override;
    void FireEvent(const NewLogic::Analytics::AnalyticsEventPtr& analyticsEvent) override;
    void SetUserId(const std::string& userId) override;

private:
    std::shared_ptr<Platform::Services::IAnalyticsSink> _sink;
    std::string _devKey;
    std::string _appId;
    std::shared_ptr<NewLogic::Analytics::IParamsFetcher> _paramsFetcher;
};

}  // namespace PluginsIntegration::Analytics
