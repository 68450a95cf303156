/*
 * Stores parameters in a vector of pairs searched from the front, which keeps the order of first
 * setting. Set keeps keys unique, and Find, At and ToJson depend on that.
 */
#include "Analytics/EventParams.h"

#include <algorithm>
#include <type_traits>

#include "errors/Error.h"

namespace NewLogic::Analytics {

// Setting "a", "b" and then "a" again leaves the order "a", "b", with the new value under "a".
void EventParams::Set(std::string_view key, ParamValue value) {
    for (auto& entry : _entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    _entries.emplace_back(std::string(key), std::move(value));
}

// The pointer leads into _entries, so a later Set that appends a key can invalidate it.
const ParamValue* EventParams::Find(std::string_view key) const {
    auto found =
        std::find_if(_entries.begin(), _entries.end(), [key](const Entry& entry) { return entry.first == key; });
    return found == _entries.end() ? nullptr : &found->second;
}

const ParamValue& EventParams::At(std::string_view key) const {
    const ParamValue* value = Find(key);
    if (value == nullptr)
        throw Platform::KeyNotFoundError("The given key '" + std::string(key) + "' was not present in the dictionary.");
    return *value;
}

std::vector<std::string> EventParams::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_entries.size());
    for (const auto& entry : _entries) keys.push_back(entry.first);
    return keys;
}

nlohmann::ordered_json ToJson(const EventParams& params) {
    // Starts as an object because a default-constructed JSON value is null; empty parameters thus
    // give {}.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params) {
        json[key] = std::visit(
            [](const auto& v) -> nlohmann::ordered_json {
                // Chosen at compile time for each alternative, so ParamNull never reaches the
                // general conversion below.
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, ParamNull>) {
                    return nullptr;
                } else {
                    return nlohmann::ordered_json(v);
                }
            },
            value);
    }
    return json;
}

}  // namespace NewLogic::Analytics
