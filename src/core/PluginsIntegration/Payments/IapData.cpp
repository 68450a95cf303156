/*
 * Checks and converts the price amount, which is stored as text and becomes a number only on
 * request. DecimalText writes a double in the plain digit form that the constructor demands, and
 * JSON reading chains the two, so both must agree on that form.
 */
#include "PluginsIntegration/Payments/IapData.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "errors/Error.h"
#include "text/NumberText.h"

namespace PluginsIntegration::Payments {

namespace {

// A second point lands in the fraction and fails the digit test, so "1.2.3" is refused, as are
// "4.", ".5", "+4" and "1e3".
bool IsPlainDecimal(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto allDigits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return allDigits(whole) && (point == std::string_view::npos || allDigits(fraction));
}

}  // namespace

IapData::IapData(IapId id, std::string name, std::string description, std::string priceString,
                 std::string currencyCode, std::string currencyAmount)
    : _id(std::move(id)),
      _name(std::move(name)),
      _description(std::move(description)),
      _priceString(std::move(priceString)),
      _currencyCode(std::move(currencyCode)),
      _currencyAmount(std::move(currencyAmount)) {
    // Tests the member, because the parameter has already been moved from.
    if (!IsPlainDecimal(_currencyAmount)) {
        throw Platform::FormatError("IapData currency amount \"" + _currencyAmount + "\" is not a decimal number");
    }
}

double IapData::CurrencyAmountValue() const { return Platform::Text::ParseDouble(_currencyAmount); }

std::string IapData::DecimalText(double value) {
    if (!std::isfinite(value)) {
        throw Platform::FormatError("IapData currency amount " + Platform::Text::FormatGeneral(value) +
                                    " is not a decimal number");
    }
    // The shortest fixed-point text that reads back as the same double: 4.99 -> "4.99".
    char buffer[400];
    // Fixed format keeps out exponents, which the constructor would refuse; even the longest
    // double fits in 400 characters, so the result's error code is not consulted.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

}  // namespace PluginsIntegration::Payments
