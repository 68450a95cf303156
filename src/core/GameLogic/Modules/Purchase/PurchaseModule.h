#pragma once

#include <memory>

#include "Analytics/AnalyticsService.h"
#include "GameLogic/Modules/Purchase/IPurchaseModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "PlayerState/Statistic/StatState.h"
#include "PluginsIntegration/Ads/IAdsProvider.h"
#include "PluginsIntegration/Payments/IIapProvider.h"

namespace GameLogic::Modules::Purchase {

// The one place that turns a price into a payment. The first part of the price that is set decides,
// in this order:
// 1. game currency: spent when enough is held; reported at once as (spent, no error). Not enough
//    spends nothing and reports (false, no error);
// 2. an ad placement: "p_ads_request", then (false, "no ads") and "p_ads_fail" when no video is
//    available; otherwise the video is shown and its answer reported unchanged, followed by
//    RewardedWatched + 1 and "p_ads_finish" with the new total on success, "p_ads_cancel" for an
//    absent or empty error, "p_ads_fail" for any other error;
// 3. a store product: the store's answer reported unchanged; on success Iaps + 1, "iap_first" when
//    it is the first, then "iap_complete" with the purchase's price, currency, product and
//    transaction;
// 4. nothing set: (true, no error) at once.
// The caller's callback always runs before the counter changes and the closing event, so a caller
// reading the counters inside it sees the old counts.
//
// One ad and one store payment can be in flight at a time: a second request of the same kind before
// the provider has answered the first is refused with (false, "busy"), asking and sending nothing,
// so that no pending callback is ever replaced and left unanswered ("busy" from a provider itself is
// passed on, without a closing event). A provider that never answers
// keeps its kind busy for the rest of the world. The answer handlers hold what they update, so an
// answer that comes after the world is gone still reaches the caller and the saved counters.
class PurchaseModule final : public IPurchaseModule {
public:
    // Empty arguments are an ArgumentNullError.
    PurchaseModule(std::shared_ptr<PluginsIntegration::Payments::IIapProvider> iapProvider,
                   std::shared_ptr<PluginsIntegration::Ads::IAdsProvider> adsProvider,
                   std::shared_ptr<Resource::IResourceModule> resourceModule,
                   std::shared_ptr<NewLogic::Analytics::AnalyticsService> analytics,
                   std::shared_ptr<PlayerState::Statistic::StatState> statState);

    void Purchase(const TypedEntities::Price& price, Callback callback) override;

private:
    void ShowAd(const TypedEntities::AdPlacement& placement, Callback callback);
    void BuyProduct(const TypedEntities::IapId& product, Callback callback);

    std::shared_ptr<PluginsIntegration::Payments::IIapProvider> _iapProvider;
    std::shared_ptr<PluginsIntegration::Ads::IAdsProvider> _adsProvider;
    std::shared_ptr<Resource::IResourceModule> _resourceModule;
    std::shared_ptr<NewLogic::Analytics::AnalyticsService> _analytics;
    std::shared_ptr<PlayerState::Statistic::StatState> _statState;
    // Whether an ad or a store payment awaits its provider's answer; shared with that answer's handler.
    std::shared_ptr<bool> _adInFlight = std::make_shared<bool>(false);
    std::shared_ptr<bool> _iapInFlight = std::make_shared<bool>(false);
};

}  // namespace GameLogic::Modules::Purchase
