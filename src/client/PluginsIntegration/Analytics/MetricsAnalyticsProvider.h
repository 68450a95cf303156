#pragma once

// MetricsAnalyticsProvider: sends the game's records to the metrics service's sink.
//   Init (only the first time in the process): the app version and the start, and from then on
//   the sink is flushed on every focus change and on quit.
//   FireEvent: PlayTime is not sent; IAPEvent is a real payment {"payment_id", "price" (as a
//   float, its shortest text), "product", "currency"} and nothing more; TutorialStart,
//   TutorialComplete and TutorialStep are tutorial steps -1, -2 and the completed count; a
//   RewardedEnd count of at most 20 that is a multiple of 5 is also "<count>_rew"; then every
//   record is a custom event of its own name with its parameters and the common ones: null and
//   empty texts become "null", integers and doubles stay numbers, texts stay texts, anything else
//   becomes its text. A null event is an ArgumentNullError (the fan-out reports it).
// The app key and secret are kept for the service and never logged.

#include <memory>
#include <string>

#include "Analytics/IAnalyticsProvider.h"
#include "rx/Event.h"
#include "rx/Subscription.h"
#include "services/IAnalyticsSink.h"

namespace PluginsIntegration::Analytics {

class MetricsAnalyticsProvider final : public NewLogic::Analytics::IAnalyticsProvider {
public:
    // Throws ArgumentNullError for an empty sink.
    MetricsAnalyticsProvider(std::shared_ptr<Platform::Services::IAnalyticsSink> sink, std::string appKey,
                             std::string appSecret, std::string appVersion, Platform::Rx::Event<bool>& focusChanged,
                             Platform::Rx::Event<>& quitting);

    void Init() override;
    void SetParamsFetcher(std::shared_ptr<NewLogic::Analytics::IParamsFetcher> paramsFetcher) override;
    void FireEvent(const NewLogic::Analytics::AnalyticsEventPtr& analyticsEvent) override;
    void SetUserId(const std::string& userId) override;

    // The service was initialised in this process.
    static bool IsServiceInitialized() { return _initialized; }
    // Forgets that the service was initialised, as in a new process. For tests, which share one
    // process: each starts from a service nobody has initialised.
    static void ResetServiceForTests() { _initialized = false; }

private:
    static inline bool _initialized = false;

    std::shared_ptr<Platform::Services::IAnalyticsSink> _sink;
    std::string _appKey;
    std::string _appSecret;
    std::string _appVersion;
    Platform::Rx::Event<bool>& _focusChanged;
    Platform::Rx::Event<>& _quitting;
    Platform::Rx::Subscription _focusSubscription;
    Platform::Rx::Subscription _quitSubscription;
    std::shared_ptr<NewLogic::Analytics::IParamsFetcher> _paramsFetcher;
};

}  // namespace PluginsIntegration::Analytics
