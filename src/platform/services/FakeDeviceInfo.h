/*
 * Answers each device query straight from a public field, so a test can change an answer at any
 * time.
 */
#pragma once

// FakeDeviceInfo: device answers a test sets by hand.

#include <string>
#include <utility>

#include "services/IDeviceInfo.h"

namespace Platform::Services {

class FakeDeviceInfo final : public IDeviceInfo {
public:
    std::string DeviceId = "00000000-0000-4000-8000-000000000001";
    std::string AppVersion = "1.2.3";
    std::string SystemLanguage = "en";
    // The same path as FakeDataFolder's root, so the two fakes agree by default.
    std::filesystem::path DataPath = "/fake-data";
    InternetReachability NetworkReachability = InternetReachability::ReachableViaLocalAreaNetwork;

    // The string and path getters return references to the fields, so a reference taken earlier
    // shows later changes too.
    const std::string& DeviceUniqueIdentifier() const override { return DeviceId; }
    const std::string& Version() const override { return AppVersion; }
    const std::string& Language() const override { return SystemLanguage; }
    const std::filesystem::path& PersistentDataPath() const override { return DataPath; }
    InternetReachability Reachability() const override { return NetworkReachability; }
};

}  // namespace Platform::Services
