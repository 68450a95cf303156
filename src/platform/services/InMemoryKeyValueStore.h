#pragma once

// InMemoryKeyValueStore: the values of a key-value store held in memory, with the rules of
// IKeyValueStore.h. The desktop store and the test fake derive from it and differ only in what
// Save() does with the values.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "services/IKeyValueStore.h"

namespace Platform::Services {

class InMemoryKeyValueStore : public IKeyValueStore {
public:
    using Value = std::variant<std::int32_t, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    bool HasKey(std::string_view key) const override { return _values.find(key) != _values.end(); }
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    void SetInt(std::string_view key, std::int32_t value) override { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key) override;

protected:
    const Values& AllValues() const { return _values; }
    void ReplaceValues(Values values) { _values = std::move(values); }
    // Whether anything changed since the last MarkSaved.
    bool IsDirty() const { return _dirty; }
    void MarkSaved() { _dirty = false; }

private:
    void Set(std::string_view key, Value value);

    Values _values;
    bool _dirty = false;
};

}  // namespace Platform::Services
