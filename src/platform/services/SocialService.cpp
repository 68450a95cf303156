/*
 * Forwards app events and purchases to one shared analytics sink and answers a login at once with
 * a fixed failure, running callbacks before the call returns.
 */
#include "services/SocialService.h"

#include "errors/Error.h"

namespace Platform::Services {

SocialService::SocialService(std::shared_ptr<IAnalyticsSink> sink) : _sink(std::move(sink)) {
    // The logging methods use the sink unchecked, so an empty one is refused here.
    if (!_sink) throw ArgumentNullError("sink");
}

void SocialService::Initialize(std::function<void()> done) {
    // Set first, so the callback already sees the service as initialised.
    _initialized = true;
    if (done) done();
}

void SocialService::ActivateApp() { _sink->Log("app", "activate", Json::Document::object()); }

void SocialService::LogIn(std::function<void(const SocialLoginResult&)> done) {
    SocialLoginResult result;
    result.Error = "Login is not available on the desktop";
    result.RawResult = "{\"error\":\"Login is not available on the desktop\"}";
    if (done) done(result);
}

void SocialService::LogAppEvent(const std::string& name, const Json::Document& parameters) {
    _sink->Log("event", name, parameters);
}

void SocialService::LogPurchase(double price, const std::string& currency, const Json::Document& parameters) {
    Json::Document values = Json::Document::object();
    values["price"] = price;
    values["currency"] = currency;
    // Nested under a name of their own, so the caller's parameters cannot overwrite the price or
    // currency.
    values["parameters"] = parameters;
    _sink->Log("purchase", "purchase", values);
}

}  // namespace Platform::Services
