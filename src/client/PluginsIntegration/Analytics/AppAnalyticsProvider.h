#pragma once

// AppAnalyticsProvider: sends a few records to the app-analytics service's sink (the same sink
// the ads adapter logs impressions to), without the common parameters. A null event is ignored.
//   IAPEvent -> "purchase" {"transaction_id", "value" (double), "currency"};
//   FirstIAP -> "unique_pu"; RewardedEnd -> "rv_finish" {"placement"} and, for a count of at most
//   20 that is a multiple of 5, "<count>_rew"; RankUp -> "progress" {"Level" (integer)}.

#include <memory>
#include <string>

#include "Analytics/IAnalyticsProvider.h"
#include "services/IAnalyticsSink.h"

namespace PluginsIntegration::AppAnalytics {

class AppAnalyticsProvider final : public NewLogic::Analytics::IAnalyticsProvider {
public:
    static constexpr std::string_view PurchaseEvent = "purchase";

    // Throws ArgumentNullError for an empty sink.
    explicit AppAnalyticsProvider(std::shared_ptr<Platform::Services::IAnalyticsSink> sink);

    void Init() override;
    // Ignored: this service gets no common parameters.
    void SetParamsFetcher(std::shared_ptr<NewLogic::Analytics::IParamsFetcher>) override {}
    void FireEvent(const NewLogic::Analytics::AnalyticsEventPtr& analyticsEvent) override;
    void SetUserId(const std::string& userId) override;

    bool IsInited() const { return _inited; }

private:
    std::shared_ptr<Platform::Services::IAnalyticsSink> _sink;
    bool _inited = false;
};

}  // namespace PluginsIntegration::AppAnalytics
