/*
 * Settles a price by the first means it names and reports the outcome through a callback. Currency
 * and free prices are answered before Purchase returns, while ads and products are answered when
 * their provider calls back. Each of those two has a flag that admits one request at a time, so an
 * ad and a product can be pending together. The provider callbacks hold shared pointers to the
 * flag, statistics and analytics instead of the module, so they still work if it is destroyed
 * meanwhile.
 */
#include "GameLogic/Modules/Purchase/PurchaseModule.h"

#include <string>
#include <utility>

#include "Analytics/Events/GameEvents/AdsEvents.h"
#include "Analytics/Events/GameEvents/IapEvents.h"
#include "errors/NotNull.h"

namespace GameLogic::Modules::Purchase {

namespace Events = NewLogic::Analytics::Events::GameEvents;
using PluginsIntegration::Payments::PurchaseEventArgs;

namespace {

const std::string Busy = "busy";

void Report(const IPurchaseModule::Callback& callback, bool success, const std::optional<std::string>& error) {
    if (callback) callback(success, error);
}

// A provider's own "busy" means it refused the request without taking it: nothing was shown or
// bought, so no closing event is sent.
bool IsBusy(const std::optional<std::string>& error) { return error && *error == Busy; }

}  // namespace

PurchaseModule::PurchaseModule(std::shared_ptr<PluginsIntegration::Payments::IIapProvider> iapProvider,
                               std::shared_ptr<PluginsIntegration::Ads::IAdsProvider> adsProvider,
                               std::shared_ptr<Resource::IResourceModule> resourceModule,
                               std::shared_ptr<NewLogic::Analytics::AnalyticsService> analytics,
                               std::shared_ptr<PlayerState::Statistic::StatState> statState)
    : _iapProvider(Platform::NotNull(std::move(iapProvider), "iapProvider")),
      _adsProvider(Platform::NotNull(std::move(adsProvider), "adsProvider")),
      _resourceModule(Platform::NotNull(std::move(resourceModule), "resourceModule")),
      _analytics(Platform::NotNull(std::move(analytics), "analytics")),
      _statState(Platform::NotNull(std::move(statState), "statState")) {}

void PurchaseModule::Purchase(const TypedEntities::Price& price, Callback callback) {
    // The order decides when a price carries more than one means: currency wins over an ad, and an
    // ad over a product. A price with none of them is free and succeeds at once.
    if (price.GameCurrency()) {
        const bool spent = _resourceModule->TrySpend(*price.GameCurrency());
        // Too little currency is reported as a failure without a text, which callers read as
        // nothing to tell the player.
        Report(callback, spent, std::nullopt);
    } else if (price.AdId()) {
        ShowAd(*price.AdId(), std::move(callback));
    } else if (price.PurchaseId()) {
        BuyProduct(*price.PurchaseId(), std::move(callback));
    } else {
        Report(callback, true, std::nullopt);
    }
}

void PurchaseModule::ShowAd(const TypedEntities::AdPlacement& placement, Callback callback) {
    // This refusal comes before the request event, so repeated taps during an ad leave no trace in
    // the analytics.
    if (*_adInFlight) {
        Report(callback, false, Busy);
        return;
    }
    // The name is copied because the answer can arrive after the caller's placement is gone.
    const std::string name = placement.ToString();
    _analytics->FireEvent(std::make_shared<const Events::RewardedRequest>(name));
    if (!_adsProvider->HaveRewardedVideo()) {
        Report(callback, false, std::string("no ads"));
        _analytics->FireEvent(std::make_shared<const Events::RewardedFail>(name));
        return;
    }
    *_adInFlight = true;
    // The flag is raised before this call, so a provider that answers during the call leaves it
    // lowered, not stuck.
    _adsProvider->ShowRewardedVideo(
        placement, [flag = _adInFlight, stats = _statState, analytics = _analytics, name,
                    callback = std::move(callback)](bool success, const std::optional<std::string>& error) {
            *flag = false;
            // The flag is already down here, so the callback may start another ad itself. It also
            // runs before the counter and the closing event, so it still sees the old count.
            Report(callback, success, error);
            if (success) {
                // Counted before the event is built, so the event carries the new total: the fifth
                // ad reports 5.
                stats->RewardedWatched += 1;
                analytics->FireEvent(std::make_shared<const Events::RewardedEnd>(name, stats->RewardedWatched));
            } else if (IsBusy(error)) {
                // The request event has already been sent by now, so a request event without a
                // closing one is possible.
                return;
            } else if (!error || error->empty()) {
                // An absent or empty error is treated as the player's own cancellation; any other
                // text counts as a failure.
                analytics->FireEvent(std::make_shared<const Events::RewardedCancel>(name));
            } else {
                analytics->FireEvent(std::make_shared<const Events::RewardedFail>(name));
            }
        });
}

void PurchaseModule::BuyProduct(const TypedEntities::IapId& product, Callback callback) {
    // Checked apart from the ad flag; a second product request is refused while the first is still
    // unanswered.
    if (*_iapInFlight) {
        Report(callback, false, Busy);
        return;
    }
    *_iapInFlight = true;
    _iapProvider->Purchase(
        product, [flag = _iapInFlight, stats = _statState, analytics = _analytics, product,
                  callback = std::move(callback)](bool success, const std::optional<std::string>& error,
                                                  const std::optional<PurchaseEventArgs>& purchase) {
            *flag = false;
            // As with ads, the flag is down before the callback runs, and the purchase is counted
            // only afterwards.
            Report(callback, success, error);
            if (!success) return;
            stats->Iaps += 1;
            // The comparison is with the count just raised, so the event is sent only on the step
            // from 0 to 1, and it goes out ahead of the general purchase event.
            if (stats->Iaps == 1) analytics->FireEvent(std::make_shared<const Events::FirstIAP>());
            // A store that reports success without its record still counts; the event then names
            // the product asked for.
            const PurchaseEventArgs record = purchase ? *purchase : PurchaseEventArgs{product, 0.0, {}, {}};
            // The details come from the store's record when there is one, so the product named is
            // the one the store reports, which need not be taken from the request.
            analytics->FireEvent(std::make_shared<const Events::IAPEvent>(
                record.LocalizedPrice, record.IsoCurrencyCode, record.ProductId.ToString(), record.TransactionId));
        });
}

}  // namespace GameLogic::Modules::Purchase
