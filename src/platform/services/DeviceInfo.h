#pragma once

// DeviceInfo: the desktop's answers.
// - The device id is a random UUID made on the first run and kept in the data folder's file
//   "device-id". A file that holds no UUID (damaged, empty, edited) is kept as "device-id.bad" and
//   a new id is made, so the id is never empty.
// - The version is the build's version (the CMake project's).
// - The language is the language part of $LANG ("de_AT.UTF-8" gives "de"); "en" when LANG is
//   unset, "C", "POSIX" or not of that form.
// - The desktop counts as reachable through its local network; the backend client reports what
//   actually fails.

#include <memory>
#include <string>

#include "services/IDataFolder.h"
#include "services/IDeviceInfo.h"

namespace Platform::Services {

class DeviceInfo final : public IDeviceInfo {
public:
    static constexpr std::string_view IdFile = "device-id";
    static constexpr std::string_view BadIdFile = "device-id.bad";

    // Reads or makes the device id (see above); `lang` is $LANG's value (null when unset).
    explicit DeviceInfo(std::shared_ptr<IDataFolder> folder);
    DeviceInfo(std::shared_ptr<IDataFolder> folder, const char* lang);

    const std::string& DeviceUniqueIdentifier() const override { return _deviceId; }
    const std::string& Version() const override { return _version; }
    const std::string& Language() const override { return _language; }
    const std::filesystem::path& PersistentDataPath() const override { return _folder->Root(); }
    InternetReachability Reachability() const override { return InternetReachability::ReachableViaLocalAreaNetwork; }

    // The language code of a LANG value, as above.
    static std::string LanguageOf(const char* lang);

private:
    static std::string LoadOrMakeId(IDataFolder& folder);

    std::shared_ptr<IDataFolder> _folder;
    std::string _deviceId;
    std::string _version;
    std::string _language;
};

}  // namespace Platform::Services
