/*
 * Forwards analytics records to the social service and keeps the user id in step between memory,
 * the key-value store and the listeners. A login writes the id to the store, and OnInitialized
 * reads it back in a later run while the service still has a user. Login and LogOut first pass
 * CheckInitialized, whereas FireEvent hands its record to the service without that check.
 */
#include "PluginsIntegration/Social/SocialProvider.h"

#include "Analytics/Events/GameEvents/IapEvents.h"
#include "Analytics/Events/GameEvents/ProgressEvents.h"
#include "errors/Error.h"
#include "log/Log.h"

namespace PluginsIntegration::Social {

namespace Events = NewLogic::Analytics::Events::GameEvents;

SocialProvider::SocialProvider(std::shared_ptr<Platform::Services::ISocialService> service,
                               std::shared_ptr<Platform::Services::IKeyValueStore> store)
    : _service(std::move(service)), _store(std::move(store)) {
    if (!_service) throw Platform::ArgumentNullError("service");
    if (!_store) throw Platform::ArgumentNullError("store");
}

void SocialProvider::Init() {
    if (_service->IsInitialized()) {
        OnInitialized();
    } else {
        // The callback holds a bare this, so the provider must still exist when the service
        // finishes initialising.
        _service->Initialize([this] { OnInitialized(); });
    }
}

void SocialProvider::OnInitialized() {
    _service->ActivateApp();
    if (!_service->IsLoggedIn()) return;
    _userId = _store->GetString(UserIdKey);
    _userIdChanged.Raise(_userId);
}

void SocialProvider::SetParamsFetcher(std::shared_ptr<NewLogic::Analytics::IParamsFetcher> paramsFetcher) {
    _paramsFetcher = std::move(paramsFetcher);
}

void SocialProvider::FireEvent(const NewLogic::Analytics::AnalyticsEventPtr& analyticsEvent) {
    const auto* event = analyticsEvent.get();
    if (event == nullptr) throw Platform::ArgumentNullError("analyticsEvent");
    if (dynamic_cast<const Events::PlayTime*>(event) != nullptr) return;
    // The fetcher goes in as a plain pointer, which is null until SetParamsFetcher has supplied
    // one.
    const auto parameters = NewLogic::Analytics::ToJson(event->GetParams(_paramsFetcher.get()));
    // The purchase test must come before the general path, because its return keeps a purchase
    // from also being logged as an ordinary app event.
    if (const auto* purchase = dynamic_cast<const Events::IAPEvent*>(event)) {
        _service->LogPurchase(purchase->Price(), purchase->Currency(), parameters);
        return;
    }
    _service->LogAppEvent(event->Name(), parameters);
}

void SocialProvider::CheckInitialized() const {
    if (!_service->IsInitialized()) throw Platform::InvalidOperationError("The social service is not initialized");
}

void SocialProvider::Login(std::function<void(bool)> authCallback) {
    CheckInitialized();
    if (_service->IsLoggedIn()) return;
    _service->LogIn([this, authCallback = std::move(authCallback)](const Platform::Services::SocialLoginResult& result) {
        std::string line = "[AUTH] Social login result: ";
        line += result.RawResult;
        Platform::Log::Debug(line);
        if (result.Cancelled || !result.Error.empty()) {
            if (authCallback) authCallback(false);
            return;
        }
        // A result without "user_id" still counts as a success, with an empty id stored.
        const auto id = result.Values.find("user_id");
        _userId = id == result.Values.end() ? std::string() : id->second;
        _store->SetString(UserIdKey, _userId);
        _store->Save();
        // The id is in memory and saved by now, so the callback can already read it through
        // UserId; the listeners hear of it afterwards.
        if (authCallback) authCallback(true);
        _userIdChanged.Raise(_userId);
    });
}

void SocialProvider::LogOut() {
    CheckInitialized();
    if (!_service->IsLoggedIn()) return;
    _service->LogOut();
    _store->DeleteKey(UserIdKey);
    _loggedOut.Raise();
}

}  // namespace PluginsIntegration::Social
