#pragma once

// ServiceKeys: the outside services' account keys, which never live in the repository. They are
// read from "service-keys.json" in the data folder, an object of names to texts
// ({"AppId": "...", "DevKey": "..."}); a missing file, a malformed one or a missing name gives the
// empty text. The names: "DevKey" and "AppId" (attribution), "APP_KEY" and "APP_SECRET"
// (metrics), "APP_ID" (rewarded ads). Key values are never logged; a malformed file is reported without its content.

#include <map>
#include <string>

#include "services/IDataFolder.h"

namespace Platform::Services {

class ServiceKeys final {
public:
    static constexpr std::string_view FileName = "service-keys.json";

    ServiceKeys() = default;
    static ServiceKeys Load(const IDataFolder& folder);

    // The key of that name, empty when there is none.
    std::string Get(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> _keys;
};

}  // namespace Platform::Services
