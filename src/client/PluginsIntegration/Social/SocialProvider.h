#pragma once

// SocialProvider: the social network's analytics provider and its login.
//
// Init initialises the service (at once when it already is), then reports the app's activation
// and, when a user is logged in, takes the id stored under UserIdKey and raises UserIdChanged.
// FireEvent: PlayTime is not sent; IAPEvent is a purchase with its price, currency and the
// event's parameters; any other record an app event of its name with its parameters. A null
// event is an ArgumentNullError (the fan-out reports it). SetUserId is ignored.
//
// Login: InvalidOperationError before the service is initialised; nothing when a user is logged
// in already; otherwise the result is logged, a cancelled or failed login answers false, and a
// successful one keeps "user_id" under UserIdKey in the key-value store, answers true and raises
// UserIdChanged. LogOut: the same error before initialisation, nothing without a user, otherwise
// the service logs out, the stored id is deleted and LoggedOut is raised.

#include <functional>
#include <memory>
#include <string>

#include "Analytics/IAnalyticsProvider.h"
#include "rx/Event.h"
#include "services/IKeyValueStore.h"
#include "services/ISocialService.h"

namespace PluginsIntegration::Social {

class ISocialProvider {
public:
    virtual ~ISocialProvider() = default;
    virtual Platform::Rx::Event<>& LoggedOut() = 0;
    virtual Platform::Rx::Event<const std::string&>& UserIdChanged() = 0;
    virtual const std::string& UserId() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void Login(std::function<void(bool)> authCallback) = 0;
    virtual void LogOut() = 0;
};

class SocialProvider final : public NewLogic::Analytics::IAnalyticsProvider, public ISocialProvider {
public:
    // Where the social user id is kept in the key-value store.
    static constexpr std::string_view UserIdKey = "FB_id";

    // Throws ArgumentNullError for an empty service or store.
    SocialProvider(std::shared_ptr<Platform::Services::ISocialService> service,
                   std::shared_ptr<Platform::Services::IKeyValueStore> store);

    void Init() override;
    void SetParamsFetcher(std::shared_ptr<NewLogic::Analytics::IParamsFetcher> paramsFetcher) override;
    void FireEvent(const NewLogic::Analytics::AnalyticsEventPtr& analyticsEvent) override;
    void SetUserId(const std::string&) override {}

    Platform::Rx::Event<>& LoggedOut() override { return _loggedOut; }
    Platform::Rx::Event<const std::string&>& UserIdChanged() override { return _userIdChanged; }
    const std::string& UserId() const override { return _userId; }
    bool IsLoggedIn() const override { return _service->IsLoggedIn(); }
    void Login(std::function<void(bool)> authCallback) override;
    void LogOut() override;

private:
    void OnInitialized();
    void CheckInitialized() const;

    std::shared_ptr<Platform::Services::ISocialService> _service;
    std::shared_ptr<Platform::Services::IKeyValueStore> _store;
    std::shared_ptr<NewLogic::Analytics::IParamsFetcher> _paramsFetcher;
    std::string _userId;
    Platform::Rx::Event<> _loggedOut{"SocialLoggedOut"};
    Platform::Rx::Event<const std::string&> _userIdChanged{"SocialUserIdChanged"};
};

}  // namespace PluginsIntegration::Social
