#pragma once

// Int64Id<Derived>: the common shape of the ids that wrap a 64-bit integer (the battle-pass mission
// and reward ids). Equality and ordering are those of the integers; the default id is 0.
//
// JSON: a bare JSON integer. Reading anything else (a string such as "12", a fraction, null) is a
// FormatError. These ids have no object-key form: no stored map is keyed by them.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "TypedEntities/JsonSupport.h"
#include "errors/Error.h"

namespace TypedEntities {

template <typename Derived>
class Int64Id {
public:
    constexpr Int64Id() = default;
    constexpr explicit Int64Id(std::int64_t value) : _value(value) {}

    constexpr std::int64_t Value() const { return _value; }

    // The decimal text of the integer.
    std::string ToString() const { return std::to_string(_value); }

    bool operator==(const Int64Id&) const = default;
    std::strong_ordering operator<=>(const Int64Id&) const = default;

protected:
    ~Int64Id() = default;

private:
    std::int64_t _value = 0;
};

template <typename T>
concept Int64IdType = std::derived_from<T, Int64Id<T>>;

template <Int64IdType Id>
struct Int64IdHash {
    std::size_t operator()(const Id& id) const { return std::hash<std::int64_t>{}(id.Value()); }
};

template <typename BasicJsonType, Int64IdType Id>
void to_json(BasicJsonType& json, const Id& id) {
    json = id.Value();
}

template <typename BasicJsonType, Int64IdType Id>
void from_json(const BasicJsonType& json, Id& id) {
    if (json.is_number_unsigned()) {
        const auto value = json.template get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            throw Platform::FormatError(std::string(Id::TypeName) + " " + std::to_string(value) +
                                        " is out of the 64-bit integer range");
        }
        id = Id(static_cast<std::int64_t>(value));
    } else if (json.is_number_integer()) {
        id = Id(json.template get<std::int64_t>());
    } else {
        JsonSupport::ThrowWrongKind(json, "an integer", Id::TypeName);
    }
}

}  // namespace TypedEntities
