/*
 * Parse trims and strips the sign, reads the digits into 64 bits, then narrows to 32, writing out
 * only when it returns Ok.
 */
#pragma once

// Locale-free parsing of a 32-bit integer: surrounding white space, one leading sign, ASCII digits.

#include <charconv>
#include <cstdint>
#include <string_view>
#include <system_error>

namespace TypedEntities::Int32Text {

enum class Result { Ok, NotANumber, OutOfRange };

inline Result Parse(std::string_view text, std::int32_t& out) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return Result::NotANumber;
    text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars accepts a minus itself, so without this check "--5" would pass; a lone sign is
    // also turned away here.
    if (text.empty() || text.front() < '0' || text.front() > '9') return Result::NotANumber;
    std::int64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Tested before the range error: from_chars moves end past all the digits even on overflow, so
    // trailing text is NotANumber however long the number.
    if (end != text.data() + text.size()) return Result::NotANumber;
    if (error == std::errc::result_out_of_range) return Result::OutOfRange;
    // Negated in 64 bits, so "-2147483648" fits although its magnitude exceeds INT32_MAX.
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return Result::OutOfRange;
    out = static_cast<std::int32_t>(value);
    return Result::Ok;
}

}  // namespace TypedEntities::Int32Text
