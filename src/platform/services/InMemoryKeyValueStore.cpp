/*
 * Lookups and changes over one map of tagged values; a flag records whether a change really
 * altered the map, so a derived store's Save can skip needless writes.
 */
#include "services/InMemoryKeyValueStore.h"

namespace Platform::Services {

std::int32_t InMemoryKeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    auto found = _values.find(key);
    if (found == _values.end()) return defaultValue;
    // Null when the key holds a string: the default comes back, and "12" is not converted to 12.
    const auto* value = std::get_if<std::int32_t>(&found->second);
    return value ? *value : defaultValue;
}

std::string InMemoryKeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto found = _values.find(key);
    if (found == _values.end()) return std::string(defaultValue);
    const auto* value = std::get_if<std::string>(&found->second);
    return value ? *value : std::string(defaultValue);
}

void InMemoryKeyValueStore::Set(std::string_view key, Value value) {
    auto found = _values.find(key);
    if (found == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
    } else {
        // An equal value leaves the store clean; int 1 over string "1" differs in kind and counts
        // as a change.
        if (found->second == value) return;
        found->second = std::move(value);
    }
    _dirty = true;
}

void InMemoryKeyValueStore::DeleteKey(std::string_view key) {
    auto found = _values.find(key);
    if (found == _values.end()) return;
    _values.erase(found);
    _dirty = true;
}

}  // namespace Platform::Services
