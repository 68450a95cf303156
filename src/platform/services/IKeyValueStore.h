#pragma once

// IKeyValueStore: the device's small settings store (switches, a few ids). Values are 32-bit ints
// or strings under text keys. Reading a key that is missing, or holds the other kind of value,
// gives the default. Changes are kept in memory until Save() writes them out.

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::Services {

class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Writes the changes made since the last save; does nothing when there are none. Throws
    // Platform::Error when the write fails (the changes stay in memory, to be saved again).
    virtual void Save() = 0;
};

}  // namespace Platform::Services
