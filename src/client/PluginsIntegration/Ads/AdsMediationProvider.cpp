/*
 * Shows rewarded videos through the mediation service and turns its separate events into one
 * answer per request. ShowRewardedVideo stores the caller's callback, and the reward, closed and
 * failed events all lead to Answer, which takes it out and calls it. That single slot is also the
 * mark of a running show. Impressions take their own path to analytics and never touch the
 * callback. Init must run first, since no video counts as available before it.
 */
#include "PluginsIntegration/Ads/AdsMediationProvider.h"

#include <exception>
#include <utility>

#include "errors/Error.h"
#include "log/Log.h"
#include "text/NumberText.h"

namespace PluginsIntegration::Ads {

AdsMediationProvider::AdsMediationProvider(std::shared_ptr<Platform::Services::IRewardedAds> ads,
                                           std::shared_ptr<Platform::Services::IAnalyticsSink> appAnalytics,
                                           std::string appId)
    : _ads(std::move(ads)), _appAnalytics(std::move(appAnalytics)), _appId(std::move(appId)) {
    if (!_ads) throw Platform::ArgumentNullError("ads");
    if (!_appAnalytics) throw Platform::ArgumentNullError("appAnalytics");
}

void AdsMediationProvider::Init(bool consent) {
    if (_initialized) return;
    // Subscribing before Initialize means events raised during start-up are not missed. When a
    // reward is followed by the closed event, the reward answers true and the close finds no
    // callback left.
    _rewardSubscription = _ads->RewardEarned().Subscribe([this](const std::string&) { Answer(true, std::nullopt); });
    _closedSubscription = _ads->Closed().Subscribe([this](const std::string&) { Answer(false, std::nullopt); });
    _failedSubscription = _ads->ShowFailed().Subscribe([this](const std::string&, const std::string& reason) {
        Answer(false, reason.empty() ? std::string("The ad failed to show") : reason);
    });
    _impressionSubscription = _ads->ImpressionSucceeded().Subscribe(
        [this](const Platform::Services::AdImpressionData& data) { OnImpressionSuccess(data); });
    _ads->SetMetaData(std::string(CacheFlagKey), "VIDEO");
    _ads->Initialize(_appId);
    _ads->ValidateIntegration();
    _ads->SetConsent(consent);
    // Set last, so if a step above throws, a later Init goes through all of them again.
    _initialized = true;
}

void AdsMediationProvider::ShowInterstitial(const ::TypedEntities::AdPlacement&) {
    throw Platform::NotImplementedError("not implemented");
}

void AdsMediationProvider::ShowOfferWall(const ::TypedEntities::AdPlacement&) {
    throw Platform::NotImplementedError("not implemented");
}

bool AdsMediationProvider::HaveRewardedVideo() const { return _initialized && _ads->IsRewardedVideoAvailable(); }

void AdsMediationProvider::ShowRewardedVideo(const ::TypedEntities::AdPlacement& placement, RewardedCallback callback) {
    // Tested before availability, so a second request during a show hears that an ad is showing,
    // not that there are none.
    if (_rewardCallback) {
        if (callback) callback(false, std::string("Ad is already showing"));
        return;
    }
    if (!HaveRewardedVideo()) {
        if (callback) callback(false, std::string("no ads"));
        return;
    }
    // Stored before the service is called, so an event raised inside that call already finds its
    // callback.
    _rewardCallback = std::move(callback);
    _ads->ShowRewardedVideo(placement.ToString());
}

void AdsMediationProvider::Answer(bool success, const std::optional<std::string>& error) {
    // The slot is emptied before the call, so the callback may itself request the next video
    // without being refused as already showing.
    RewardedCallback callback = std::exchange(_rewardCallback, nullptr);
    if (callback) callback(success, error);
}

void AdsMediationProvider::OnImpressionSuccess(const Platform::Services::AdImpressionData& data) {
    try {
        const std::string network = data.AdNetwork.value_or("No ad_network");
        const std::string instance = data.InstanceName.value_or("No instance_name");
        const std::string unit = data.AdUnit.value_or("No ad_unit");
        const double revenue = data.Revenue.value_or(0.0);
        Platform::Json::Document values = Platform::Json::Document::object();
        values["ad_platform"] = std::string(AdPlatform);
        values["ad_source"] = network;
        values["ad_unit_name"] = instance;
        values["ad_format"] = unit;
        values["value"] = revenue;
        values["currency"] = "USD";
        _appAnalytics->Log("event", "custom_ad_impression", values);

        std::string text = "custom_ad_impression\nad_platform: ";
        text += AdPlatform;
        text += "\nad_source: ";
        text += network;
        text += "\nad_unit_name: ";
        text += instance;
        text += "\nad_format: ";
        text += unit;
        text += "\nvalue: ";
        text += Platform::Text::FormatGeneral(revenue);
        text += "\ncurrency: USD";
        Platform::Log::Debug(text);
    } catch (const std::exception& error) {
        std::string message = "The ad impression was not logged: ";
        message += error.what();
        Platform::Log::Error(message);
    }
}

}  // namespace PluginsIntegration::Ads
