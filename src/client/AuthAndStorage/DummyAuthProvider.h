#pragma once

// DummyAuthProvider: a sign-in that succeeds at once with the device's id. Start-up uses the
// game-services provider; this one is for running without any platform sign-in.

#include <functional>
#include <string>

#include "AuthAndStorage/IAuthProvider.h"
#include "engine/Routine.h"
#include "services/IDeviceInfo.h"

namespace AuthAndStorage {

class DummyAuthProvider final : public IAuthProvider {
public:
    explicit DummyAuthProvider(const Platform::Services::IDeviceInfo& device)
        : _usedId(device.DeviceUniqueIdentifier()) {}

    std::string UsedId() const override { return _usedId; }
    bool IsAuthorized() const override { return _isAuthorized; }
    void LogIn(std::function<void(bool)> callback) override {
        _isAuthorized = true;
        if (callback) callback(true);
    }
    void LogOut() override { _isAuthorized = false; }

    void SaveData(const std::string&) {}
    // Ends at once without calling `data`.
    Platform::Engine::Routine LoadData(std::function<void(const std::string&)> data);

private:
    std::string _usedId;
    bool _isAuthorized = false;
};

}  // namespace AuthAndStorage
