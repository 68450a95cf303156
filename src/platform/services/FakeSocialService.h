/*
 * Stores the callbacks of Initialize and LogIn instead of calling them, so a test decides when and
 * with what they answer. The Initialized and LoggedIn flags are the test's to set as well; of the
 * overrides, only LogOut changes one.
 */
#pragma once

// FakeSocialService: a social network a test scripts: initialisation and login answer when the
// test says so; every call is recorded.

#include <functional>
#include <string>
#include <vector>

#include "services/ISocialService.h"

namespace Platform::Services {

class FakeSocialService final : public ISocialService {
public:
    bool Initialized = false;
    bool LoggedIn = false;
    // One slot for each kind of request: a second request before the first is answered replaces
    // its callback.
    std::function<void()> PendingInitialize;
    std::function<void(const SocialLoginResult&)> PendingLogin;
    std::vector<std::string> Calls;
    std::vector<std::pair<std::string, Json::Document>> AppEvents;

    bool IsInitialized() const override { return Initialized; }
    void Initialize(std::function<void()> done) override {
        Calls.push_back("initialize");
        PendingInitialize = std::move(done);
    }
    void ActivateApp() override { Calls.push_back("activate"); }
    bool IsLoggedIn() const override { return LoggedIn; }
    void LogIn(std::function<void(const SocialLoginResult&)> done) override {
        Calls.push_back("login");
        PendingLogin = std::move(done);
    }
    void LogOut() override {
        Calls.push_back("logout");
        LoggedIn = false;
    }
    void LogAppEvent(const std::string& name, const Json::Document& parameters) override {
        AppEvents.emplace_back(name, parameters);
    }
    void LogPurchase(double price, const std::string& currency, const Json::Document& parameters) override {
        // The parameters are const, so price and currency go into a copy. The purchase lands in
        // AppEvents under "purchase", not in Calls.
        Json::Document values = parameters;
        values["price"] = price;
        values["currency"] = currency;
        AppEvents.emplace_back("purchase", values);
    }
};

}  // namespace Platform::Services
