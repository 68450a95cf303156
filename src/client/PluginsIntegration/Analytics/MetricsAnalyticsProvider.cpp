/*
 * Forwards game events to the metrics service, some as special records and most under their own
 * names. FireEvent first deals with the two classes that end early, PlayTime and IAPEvent, then
 * adds tutorial or reward-count records where they apply, and last sends the event itself with its
 * parameters passed through CustomValue. Init must run for the sink to be flushed on focus changes
 * and on quit; FireEvent does not check for it.
 */
#include "PluginsIntegration/Analytics/MetricsAnalyticsProvider.h"

#include <type_traits>
#include <variant>

#include "Analytics/Events/GameEvents/AdsEvents.h"
#include "Analytics/Events/GameEvents/IapEvents.h"
#include "Analytics/Events/GameEvents/ProgressEvents.h"
#include "Analytics/Events/GameEvents/TutorialEvents.h"
#include "PluginsIntegration/Analytics/ProviderRules.h"
#include "text/NumberText.h"
#include "errors/Error.h"

namespace PluginsIntegration::Analytics {

namespace Events = NewLogic::Analytics::Events::GameEvents;
using Platform::Json::Document;

namespace {

// The types are compared exactly, so a bool does not slip into the integer branches: 5 stays the
// number 5, true becomes "True", and an empty text becomes "null". Because of if constexpr, each
// alternative compiles only its own branch, so the other branches need not be valid for its type.
Document CustomValue(const NewLogic::Analytics::ParamValue& value) {
    return std::visit(
        [](const auto& v) -> Document {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, NewLogic::Analytics::ParamNull>) {
                return "null";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v.empty() ? Document("null") : Document(v);
            } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
                                 std::is_same_v<T, double>) {
                return v;
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<T, Scripts::Utils::MathUtils::BigDouble>) {
                return v.ToString();
            } else {
                // Whatever type is left goes out as the text of its JSON, so the custom event
                // holds a plain string here and no nested value.
                return Document(v).dump();
            }
        },
        value);
}

}  // namespace

// The focus and quit events are held by reference, so both must outlive this object.
MetricsAnalyticsProvider::MetricsAnalyticsProvider(std::shared_ptr<Platform::Services::IAnalyticsSink> sink,
                                                   std::string appKey, std::string appSecret, std::string appVersion,
                                                   Platform::Rx::Event<bool>& focusChanged,
                                                   Platform::Rx::Event<>& quitting)
    : _sink(std::move(sink)),
      _appKey(std::move(appKey)),
      _appSecret(std::move(appSecret)),
      _appVersion(std::move(appVersion)),
      _focusChanged(focusChanged),
      _quitting(quitting) {
    if (!_sink) throw Platform::ArgumentNullError("sink");
}

void MetricsAnalyticsProvider::Init() {
    // The flag is static and shared by all instances, so a second Init, even on another instance,
    // logs nothing and subscribes to nothing.
    if (_initialized) return;
    _initialized = true;
    Document version = Document::object();
    version["app_version"] = _appVersion;
    _sink->Log("init", "app_version", version);
    // The stand-in needs no keys: it records only whether the service was given them.
    Document start = Document::object();
    start["keyed"] = !_appKey.empty() && !_appSecret.empty();
    _sink->Log("init", "start", start);
    _focusSubscription = _focusChanged.Subscribe([this](bool) { _sink->Flush(); });
    _quitSubscription = _quitting.Subscribe([this] { _sink->Flush(); });
}

void MetricsAnalyticsProvider::SetParamsFetcher(std::shared_ptr<NewLogic::Analytics::IParamsFetcher> paramsFetcher) {
    _paramsFetcher = std::move(paramsFetcher);
}

void MetricsAnalyticsProvider::SetUserId(const std::string& userId) {
    Document values = Document::object();
    values["user_id"] = userId;
    _sink->Log("user", "user_id", values);
}

void MetricsAnalyticsProvider::FireEvent(const NewLogic::Analytics::AnalyticsEventPtr& analyticsEvent) {
    const auto* event = analyticsEvent.get();
    if (event == nullptr) throw Platform::ArgumentNullError("analyticsEvent");
    // This must stay ahead of the general send at the end, which would otherwise log the event
    // under its own name.
    if (dynamic_cast<const Events::PlayTime*>(event) != nullptr) return;
    if (const auto* purchase = dynamic_cast<const Events::IAPEvent*>(event)) {
        Document values = Document::object();
        values["payment_id"] = purchase->Transaction();
        // Narrowing to float drops the noise of double arithmetic: 4.989999999999999 becomes the
        // float nearest to 4.99 and is written as "4.99".
        values["price"] = Platform::Text::FormatShortest(static_cast<float>(purchase->Price()));
        values["product"] = purchase->IapID();
        values["currency"] = purchase->Currency();
        _sink->Log("payment", "real_payment", values);
        return;
    }
    const auto tutorialStep = [this](int step) {
        Document values = Document::object();
        values["step"] = step;
        _sink->Log("tutorial", "step", values);
    };
    // Start and completion use negative numbers, which keeps them apart from a completed count of
    // zero or more. These checks do not return, so the same event also goes out as a custom event
    // below.
    if (dynamic_cast<const Events::TutorialStart*>(event) != nullptr) tutorialStep(-1);
    if (dynamic_cast<const Events::TutorialComplete*>(event) != nullptr) tutorialStep(-2);
    if (const auto* step = dynamic_cast<const Events::TutorialStep*>(event)) tutorialStep(step->CompletedCount());
    if (const auto* rewarded = dynamic_cast<const Events::RewardedEnd*>(event)) {
        if (const auto countEvent = RewardedCountEventName(rewarded->TotalCount())) {
            _sink->Log("event", *countEvent, Document::object());
        }
    }
    Document values = Document::object();
    // The fetcher is handed over as a bare pointer, which is null until SetParamsFetcher has been
    // given one. If a key came twice, the later value would replace the earlier one.
    for (const auto& [key, value] : event->GetParams(_paramsFetcher.get())) values[key] = CustomValue(value);
    _sink->Log("event", event->Name(), values);
}

}  // namespace PluginsIntegration::Analytics
