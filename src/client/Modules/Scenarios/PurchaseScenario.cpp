/*
 * Hands one price to the purchase module, waits on a shared record until the module's handler
 * fills it, and turns the outcome into one answer for the caller. A shortage of soft currency
 * leads to a second wait, on a SoftOffer that the dialog's callbacks and the follow-up purchase in
 * BuySoft write to. A shortage of hard currency shows a dialog and answers without waiting for it.
 * Inject and SetContext must both run before Execute, which uses the services at once and the
 * executor for alerts.
 */
#include "Modules/Scenarios/PurchaseScenario.h"

#include <utility>

#include "Analytics/Events/GameEvents/ShopEvents.h"
#include "Analytics/Events/MarketingEvents/NoCurrencyEvent.h"
#include "Modules/Scenarios/AlertScenario.h"
#include "Modules/Scenarios/IScenarioFactory.h"
#include "Modules/Scenarios/ShowShopWithCategory.h"
#include "UI/Models/Factories/DynamicModelsFactory.h"
#include "UI/Screens/Alerts/InfoCrystalsModel.h"
#include "UI/Screens/Alerts/NoSoftAlertModel.h"
#include "engine/Component.h"
#include "engine/Waits.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace Modules::Scenarios {

namespace Marketing = NewLogic::Analytics::Events::MarketingEvents;
using NewLogic::Analytics::Events::GameEvents::PurchaseItem;
using UI::Screens::Alerts::NoSoftAlertModel;

// The purchase module's answer; shared with its handler, which may answer after the routine ended.
struct PurchaseScenario::Run {
    // Stays empty until the handler runs, which lets the waiting routine tell a refusal (false)
    // from no answer yet.
    std::optional<bool> Result;
    std::string Error;
};

// The missing-soft dialog of one purchase and what became of it.
struct PurchaseScenario::SoftOffer {
    // Null when there was no screen manager to show the dialog; the wait in Execute then settles
    // on false.
    std::shared_ptr<NoSoftAlertModel> Model;
    bool Closed = false;
    // Once set, the dialog's visibility no longer decides the answer; only Result does.
    bool Buying = false;
    std::optional<bool> Result;
};

PurchaseScenario::PurchaseScenario(std::string target, TypedEntities::Price price, Callback callback)
    : _target(std::move(target)), _price(std::move(price)), _callback(std::move(callback)) {}

void PurchaseScenario::Inject(Services services) {
    // The checks come before the move, so a missing service throws and leaves the stored services
    // as they were.
    Platform::NotNull(services.Resources, "resourceModule");
    Platform::NotNull(services.Purchases, "purchaseModule");
    Platform::NotNull(services.MiscData, "miscData");
    Platform::NotNull(services.ModelsFactory, "modelsFactory");
    Platform::NotNull(services.Analytics, "analytics");
    _services = std::move(services);
}

void PurchaseScenario::SetContext(::Scenarios::IScenarioExecutor& executor) {
    // This plain pointer serves only the alert awaited inside Execute; callbacks that can run
    // later use _executorRef.
    _executor = &executor;
    // The dialogs' buttons may start the shop scenario long after this routine: follow the
    // executor's scene object where it is one.
    if (auto* object = dynamic_cast<Platform::Engine::Object*>(&executor))
        _executorRef = Platform::Engine::WeakRef<::Scenarios::IScenarioExecutor>(&executor, *object);
}

void PurchaseScenario::Answer(bool success) {
    if (_answered) return;
    // Set before the callback runs. If the callback throws on Answer(true), the catch block in
    // Execute calls Answer(false), which then does nothing, and the caller is not told two
    // different results.
    _answered = true;
    if (_callback) _callback(success);
}

void PurchaseScenario::Fire(NewLogic::Analytics::AnalyticsEventPtr event) const { _services.Analytics->FireEvent(event); }

Platform::Engine::Routine PurchaseScenario::Execute() {
    // Keeps the scenario alive while the routine is suspended, since the routine itself reaches
    // the members only through a raw this. The scenario must therefore be owned by a shared_ptr.
    auto self = shared_from_this();
    try {
        if (!_services.Purchases) throw Platform::InvalidOperationError("The purchase scenario was started without its services");
        auto run = std::make_shared<Run>();
        // The handler captures copies instead of this, so a payment confirmed after the scenario
        // is gone still records its PurchaseItem.
        _services.Purchases->Purchase(_price, [run, analytics = _services.Analytics, target = _target, price = _price](
                                                  bool success, const std::optional<std::string>& error) {
            if (run->Result) return;  // a second answer of one payment changes nothing
            // A missing error text becomes an empty string, which for a game currency price is
            // read below as not having enough of it.
            run->Error = error.value_or("");
            run->Result = success;
            if (success) analytics->FireEvent(std::make_shared<PurchaseItem>(target, price));
        });
        auto answered = [run] { return run->Result.has_value(); };
        co_await Platform::Engine::WaitUntil(answered);
        if (*run->Result) {
            Answer(true);
            co_return;
        }

        const std::string& error = run->Error;
        // Only a game currency price that failed without a text goes on to the dialogs below. The
        // same price with a text such as "timeout" ends here with the purchase-failed alert.
        if (!error.empty() || _price.PurchaseId() || _price.AdId()) {
            // The caller is answered before the alert, so it does not wait for the player to
            // dismiss it.
            Answer(false);
            if (error.empty() || error == "busy") co_return;
            std::shared_ptr<::Scenarios::IScenario> alert;
            if (error == "no ads" || (!_price.PurchaseId() && _price.AdId()))
                alert = std::make_shared<NoAdsAlert>(_services.UiManager);
            else
                alert = std::make_shared<PurchaseFailedAlert>(_services.UiManager);
            co_await _executor->Execute(alert);
            co_return;
        }
        if (!_price.GameCurrency()) {
            Answer(false);
            co_return;
        }
        const Balance::ItemQuantity& currency = *_price.GameCurrency();
        if (currency.Resource() == _services.MiscData->SoftCurrencyId) {
            auto offer = OfferSoft(currency);
            // The answer waits for the dialog: bought, closed, or hidden without buying.
            auto decided = [this, offer] {
                // The order of the tests matters: a settled result wins, and a running purchase
                // holds the answer open even if the dialog disappears meanwhile. Only then does a
                // closed, hidden or replaced dialog count as a refusal. The model is compared
                // because another purchase may have bound its own missing-soft dialog.
                if (offer->Result) return true;
                if (offer->Buying) return false;
                auto* ui = _services.UiManager.Get();
                if (offer->Closed || !offer->Model || !ui || !ui->IsShown<NoSoftAlertModel>() ||
                    ui->GetModel<NoSoftAlertModel>() != offer->Model)
                    offer->Result = false;
                return offer->Result.has_value();
            };
            co_await Platform::Engine::WaitUntil(decided);
            Answer(*offer->Result);
            co_return;
        }
        // The hard dialog stays up on its own, and a later purchase in the shop does not change
        // the false given here.
        if (currency.Resource() == _services.MiscData->HardCurrencyId) OfferHard(currency);
        Answer(false);
    } catch (...) {
        Answer(false);
        throw;
    }
}

std::shared_ptr<PurchaseScenario::SoftOffer> PurchaseScenario::OfferSoft(const Balance::ItemQuantity& required) {
    auto offer = std::make_shared<SoftOffer>();
    auto* ui = _services.UiManager.Get();
    // Fired before the manager is checked, so the event is recorded even when no dialog can be
    // shown.
    Fire(std::make_shared<Marketing::MarketingSoftPurchaseShow>(_target));
    if (!ui) return offer;
    std::weak_ptr<PurchaseScenario> weakSelf = weak_from_this();
    // The callback holds the offer weakly because the offer owns the model and the model is given
    // this callback; a strong capture could keep both alive in a cycle.
    offer->Model = _services.ModelsFactory->CreateNoSoft(required, [weakSelf, weakOffer = std::weak_ptr<SoftOffer>(offer)](
                                                                        const Balance::ItemQuantity& hardCost) {
        auto self = weakSelf.lock();
        auto offer = weakOffer.lock();
        if (self && offer) self->BuySoft(offer, hardCost);
    });
    // Analytics and target are copied so that closing the dialog is recorded even when the offer
    // no longer exists.
    offer->Model->SetCloseCallback([analytics = _services.Analytics, target = _target, weakOffer = std::weak_ptr<SoftOffer>(offer)] {
        analytics->FireEvent(std::make_shared<Marketing::MarketingSoftPurchaseClose>(target));
        if (auto offer = weakOffer.lock()) offer->Closed = true;
    });
    ui->ShowAndBind(offer->Model);
    return offer;
}

void PurchaseScenario::BuySoft(const std::shared_ptr<SoftOffer>& offer, const Balance::ItemQuantity& hardCost) {
    // A second press during the payment, or one after the result is settled, must not start
    // another hard currency purchase.
    if (offer->Buying || offer->Result || !offer->Model) return;
    auto factory = _services.ScenarioFactory.lock();
    if (!factory) {
        offer->Result = false;
        return;
    }
    offer->Buying = true;
    // Read at the press and kept, so the amount added after the payment is the one read here.
    const Balance::ItemQuantity missing(_services.MiscData->SoftCurrencyId, offer->Model->MissingAmount());
    auto self = shared_from_this();
    factory->CreatePurchaseScenario(_target + "_no_soft", TypedEntities::Price(hardCost), [self, offer, missing, hardCost](bool paid) {
        if (!paid) {
            offer->Result = false;
            return;
        }
        // The hard currency bought what was missing: add it and pay the whole soft price.
        self->_services.Resources->AddAmount(missing.Resource(), missing.Qty());
        // The addition must come first, or the spend would fall short again. With a price of 500
        // and 380 missing, 380 is added and then the full 500 is spent.
        self->_services.Purchases->Purchase(self->_price, [self, offer, hardCost](bool spent, const std::optional<std::string>&) {
            // A repeated answer must not fire the confirm and purchase events twice.
            if (offer->Result) return;
            if (spent) {
                self->Fire(std::make_shared<Marketing::MarketingSoftPurchaseConfirm>(self->_target));
                self->Fire(std::make_shared<PurchaseItem>(self->_target, self->_price, hardCost));
            } else {
                Platform::EngineLog::Error("The purchase '" + self->_target +
                                           "' could not spend its soft price after the missing amount was bought");
            }
            offer->Result = spent;
        });
    });
}

void PurchaseScenario::OfferHard(const Balance::ItemQuantity& required) {
    Fire(std::make_shared<Marketing::MarketingHardPurchaseShow>(_target));
    auto* ui = _services.UiManager.Get();
    if (!ui) return;
    // Neither button captures the scenario, because the routine answers and ends while the dialog
    // is still up. If the executor is gone by the press, the confirm event is still fired but no
    // shop opens.
    auto model = _services.ModelsFactory->CreateNoHard(
        required, [analytics = _services.Analytics, target = _target, uiManager = _services.UiManager, executor = _executorRef] {
            analytics->FireEvent(std::make_shared<Marketing::MarketingHardPurchaseConfirm>(target));
            if (auto* run = executor.Get())
                run->ExecuteScenario(std::make_shared<ShowShopWithCategory>(uiManager, ShowShopWithCategory::ShopCategory::Crystals));
        });
    model->SetCloseCallback([analytics = _services.Analytics, target = _target] {
        analytics->FireEvent(std::make_shared<Marketing::MarketingHardPurchaseClose>(target));
    });
    ui->ShowAndBind(model);
}

}  // namespace Modules::Scenarios
