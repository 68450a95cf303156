#pragma once

// IDeviceInfo: what the game asks of the device it runs on.

#include <filesystem>
#include <string>

namespace Platform::Services {

enum class InternetReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;

    // The device's unique id: never empty, the same on every run (it names and keys the local save).
    virtual const std::string& DeviceUniqueIdentifier() const = 0;
    // The application's version text ("0.1.0").
    virtual const std::string& Version() const = 0;
    // The system language as an ISO 639 code in lower case ("en", "de").
    virtual const std::string& Language() const = 0;
    // The player's data folder.
    virtual const std::filesystem::path& PersistentDataPath() const = 0;
    virtual InternetReachability Reachability() const = 0;
};

}  // namespace Platform::Services
