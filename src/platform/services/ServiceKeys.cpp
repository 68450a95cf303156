/*
 * Reads the key file once, at Load, into a map that Get alone answers from, so a later change to
 * the file is not seen.
 */
#include "services/ServiceKeys.h"

#include <exception>

#include "json/Json.h"
#include "log/Log.h"

namespace Platform::Services {

ServiceKeys ServiceKeys::Load(const IDataFolder& folder) {
    ServiceKeys keys;
    try {
        const auto text = folder.ReadText(FileName);
        if (!text) return keys;
        const Json::Document document = Json::Parse(*text);
        if (!document.is_object()) {
            Log::Error("service-keys.json is not a JSON object; the services get no keys");
            return keys;
        }
        for (const auto& [name, value] : document.items()) {
            // A value of another kind is skipped without failing the load: {"A": 1, "B": "x"}
            // keeps only B.
            if (value.is_string()) keys._keys.emplace(name, value.get<std::string>());
        }
    } catch (const std::exception&) {
        // The message could quote the file's text, and so a key: it is not logged.
        Log::Error("service-keys.json cannot be read; the services get no keys");
        // A failure partway through the loop must not leave some keys behind.
        keys._keys.clear();
    }
    return keys;
}

std::string ServiceKeys::Get(std::string_view name) const {
    const auto found = _keys.find(name);
    return found == _keys.end() ? std::string() : found->second;
}

}  // namespace Platform::Services
