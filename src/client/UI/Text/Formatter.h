#pragma once

// Formatter: the one place where amounts and durations become the texts the screens show.
//
// Numbers, Format(value, length) (length changes nothing; callers pass 4):
// - a mantissa that is not a number or infinite reads "NaN", "Infinity" or "-Infinity";
//   anything else is normalized first;
// - exponent <= 1: the value as a double in the general format (15 significant digits);
// - exponent 2..5: the value truncated to a whole number, a comma before the last three digits
//   from 1,000 on ("123,456");
// - exponent 6..716: the mantissa scaled into 1..999, truncated to hundredths, and the
//   magnitude's suffix ("1.50 M", "12.34 B", "20.00 AA"); a negative amount reads "-" and the
//   magnitude's text;
// - exponent above 716 (more than ten suffix letters): the mantissa truncated to hundredths and
//   the exponent ("1.50E+717").
//
// Durations, Format(timeSpan): the two largest units from the day down ("1d 1h", "1h 0m",
// "1m 1s"; the second unit shows even when zero), a duration below a minute as its seconds
// alone. Each unit is the raw localized pattern of its key ("{0}" is the number). Units are
// counted in 64 bits from the truncated seconds; NaN counts as 0 and magnitudes are held to
// 10^15 s. Without a localization store every pattern reads "no_locale".
//
// Format(value) dispatches by type: a BigDouble as Format(value, 4), a TimeStamp as a duration,
// an ItemQuantity as its amount alone, an optional or pointer as its value (empty when it has
// none), text as itself, numbers in plain digits, and anything else by its ToString().

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "BigNumbers/BigDouble.h"
#include "TypedEntities/ItemQuantity.h"
#include "TypedEntities/LocaleKey.h"
#include "TypedEntities/TimeStamp.h"
#include "text/NumberText.h"

namespace UI::Text {

class Formatter final {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    inline static const TypedEntities::LocaleKey DayFormat{"format.time.d"};
    inline static const TypedEntities::LocaleKey HourFormat{"format.time.h"};
    inline static const TypedEntities::LocaleKey MinuteFormat{"format.time.m"};
    inline static const TypedEntities::LocaleKey SecondFormat{"format.time.s"};

    // The largest exponent that has a suffix: ten letters of 'Z'.
    static constexpr std::int64_t MaxSuffixExponent = 716;

    static std::string Format(BigDouble value, int length);
    static std::string Format(TypedEntities::TimeStamp timeSpan);

    template <typename T>
    static std::string Format(const T& value);

    // The magnitude suffix of an exponent: "" up to 5 and above 716, "M", "B", "T", then a letter
    // written two to ten times ("AA" for 15..17, "ZZ" for 90..92, "AAA" for 93..95).
    static std::string GetPowName(std::int64_t exponent);

private:
    template <typename T>
    struct IsOptional : std::false_type {};
    template <typename T>
    struct IsOptional<std::optional<T>> : std::true_type {};
    template <typename T>
    struct IsSharedPtr : std::false_type {};
    template <typename T>
    struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
};

template <typename T>
std::string Formatter::Format(const T& value) {
    if constexpr (std::is_same_v<T, BigDouble>) {
        return Format(value, 4);
    } else if constexpr (std::is_same_v<T, TypedEntities::TimeStamp>) {
        return Format(value);
    } else if constexpr (std::is_same_v<T, Balance::ItemQuantity>) {
        return Format(value.Qty(), 4);
    } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value || std::is_pointer_v<T>) {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            return value ? std::string(value) : std::string();  // a C string
        } else {
            return value ? Format(*value) : std::string();
        }
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return Platform::Text::FormatGeneral(static_cast<double>(value), std::is_same_v<T, float> ? 7 : 15);
    } else {
        static_assert(
            requires { value.ToString(); }, "Formatter::Format needs a type with a text form");
        return std::string(value.ToString());
    }
}

}  // namespace UI::Text
