#pragma once

// Level: a 1-based level or rank number. Any negative value is invalid; `Invalid` is -1.
//
// Arithmetic (Next, AsIndex, + and -) is checked: a result outside the int range is an
// OverflowError rather than a wrapped number.
//
// JSON: written as an integer. Reading takes an integer, a number with a fraction (rounded to the
// nearest whole number, halves to even), a string holding a whole number (white space and a sign
// allowed), or null (which gives 0, not Invalid). A value outside the int range is an
// OverflowError; other text and other kinds are a FormatError.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "TypedEntities/JsonSupport.h"

namespace TypedEntities {

class Level final {
public:
    constexpr Level() = default;
    constexpr explicit Level(int value) : _value(value) {}

    static constexpr Level Invalid() { return Level(-1); }
    static constexpr Level Zero() { return Level(0); }
    static constexpr Level One() { return Level(1); }

    constexpr int Value() const { return _value; }

    // The level after this one.
    Level Next() const;
    // The zero-based index of this level in a per-level table: Value - 1.
    int AsIndex() const;
    constexpr bool IsInvalid() const { return _value < 0; }

    std::string ToString() const { return std::to_string(_value); }

    friend Level operator+(Level a, Level b);
    friend Level operator-(Level a, Level b);
    bool operator==(const Level&) const = default;
    std::strong_ordering operator<=>(const Level&) const = default;

    // The Level a JSON token reads as (see above).
    template <typename BasicJsonType>
    static Level FromJson(const BasicJsonType& json);

private:
    static Level FromInteger(std::int64_t value);
    static Level FromUnsigned(std::uint64_t value);
    static Level FromDouble(double value);
    static Level FromText(std::string_view text);

    int _value = 0;
};

template <typename BasicJsonType>
Level Level::FromJson(const BasicJsonType& json) {
    if (json.is_null()) return Zero();
    if (json.is_number_unsigned()) return FromUnsigned(json.template get<std::uint64_t>());
    if (json.is_number_integer()) return FromInteger(json.template get<std::int64_t>());
    if (json.is_number_float()) return FromDouble(json.template get<double>());
    if (json.is_string()) return FromText(json.template get_ref<const typename BasicJsonType::string_t&>());
    JsonSupport::ThrowWrongKind(json, "a whole number", "Level");
}

template <typename BasicJsonType>
void to_json(BasicJsonType& json, Level level) {
    json = level.Value();
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& json, Level& level) {
    level = Level::FromJson(json);
}

}  // namespace TypedEntities

template <>
struct std::hash<TypedEntities::Level> {
    std::size_t operator()(TypedEntities::Level level) const { return std::hash<int>{}(level.Value()); }
};
