#pragma once

// ISocialService: the social network's app events, purchases and login as the game sees them.
// Answers come on the main thread, possibly inside the call.

#include <functional>
#include <map>
#include <string>

#include "json/Document.h"

namespace Platform::Services {

struct SocialLoginResult {
    bool Cancelled = false;
    // Empty unless the login failed.
    std::string Error;
    // The service's answer as it came, for the debug log.
    std::string RawResult;
    // The answer's values ("user_id").
    std::map<std::string, std::string> Values;
};

class ISocialService {
public:
    virtual ~ISocialService() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogIn(std::function<void(const SocialLoginResult&)> done) = 0;
    virtual void LogOut() = 0;
    virtual void LogAppEvent(const std::string& name, const Json::Document& parameters) = 0;
    virtual void LogPurchase(double price, const std::string& currency, const Json::Document& parameters) = 0;
};

}  // namespace Platform::Services
