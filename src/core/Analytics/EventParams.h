#pragma once

// EventParams: the parameters of one analytics event, a map from key to value that keeps the order in
// which keys were first set. Setting a key that is present replaces its value in place, so the common
// parameters that a fetcher adds after an event's own replace event parameters of the same key.
//
// A value is one of the kinds the events use: null, text, 32-bit and 64-bit integers, bool, double,
// and two records passed unchanged (a BigDouble and an ItemQuantity) that each provider formats for
// itself. Amounts that an event sends as text are already ToString text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "BigNumbers/BigDouble.h"
#include "TypedEntities/ItemQuantity.h"

namespace NewLogic::Analytics {

// A null parameter value.
using ParamNull = std::monostate;

using ParamValue = std::variant<ParamNull, std::string, std::int32_t, std::int64_t, bool, double,
                                ::Scripts::Utils::MathUtils::BigDouble, ::Balance::ItemQuantity>;

class EventParams final {
public:
    using Entry = std::pair<std::string, ParamValue>;
    using const_iterator = std::vector<Entry>::const_iterator;

    // Adds the key at the end, or replaces the value of a key already present.
    void Set(std::string_view key, ParamValue value);
    // Text values: spelled out so that a string literal never turns into the bool alternative.
    void Set(std::string_view key, const char* value) { Set(key, ParamValue(std::string(value))); }

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // The value of the key, or nullptr.
    const ParamValue* Find(std::string_view key) const;
    // The value of the key; KeyNotFoundError when absent.
    const ParamValue& At(std::string_view key) const;

    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    // The keys in order.
    std::vector<std::string> Keys() const;

    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

// The parameters as a JSON object in key order: records in their own JSON forms (a BigDouble as its
// text, an ItemQuantity as {"Resource", "Qty"}), null as JSON null.
nlohmann::ordered_json ToJson(const EventParams& params);

}  // namespace NewLogic::Analytics
