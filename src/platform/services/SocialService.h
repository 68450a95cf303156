#pragma once

// SocialService: the desktop stand-in for the social network. Its app events and purchases go to
// its analytics sink; there is no account to log in to, so a login fails with "Login is not
// available on the desktop" and nobody is ever logged in.

#include <memory>

#include "services/IAnalyticsSink.h"
#include "services/ISocialService.h"

namespace Platform::Services {

class SocialService final : public ISocialService {
public:
    // Throws ArgumentNullError for an empty sink.
    explicit SocialService(std::shared_ptr<IAnalyticsSink> sink);

    bool IsInitialized() const override { return _initialized; }
    void Initialize(std::function<void()> done) override;
    void ActivateApp() override;
    bool IsLoggedIn() const override { return false; }
    void LogIn(std::function<void(const SocialLoginResult&)> done) override;
    void LogOut() override {}
    void LogAppEvent(const std::string& name, const Json::Document& parameters) override;
    void LogPurchase(double price, const std::string& currency, const Json::Document& parameters) override;

private:
    std::shared_ptr<IAnalyticsSink> _sink;
    bool _initialized = false;
};

}  // namespace Platform::Services
