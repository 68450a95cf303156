/*
 * Converts amounts between doubles, counts, text and the stored pair, and compares amounts that
 * may be missing. Parse drives the text side: it tidies the input, then sends a text with a plus
 * sign to the exponent reader and splits other text at its first letter into a number and a
 * suffix. Suffix lengths count in UTF-16 units while the number is cut from UTF-8 bytes, so both
 * positions are tracked together. The helpers take the untouched text as well, so that an error
 * quotes what the caller passed.
 */
#include "Logic/Game/BigNumber.h"

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cwctype>
#include <limits>
#include <locale.h>
#include <vector>

#include "errors/Error.h"

namespace Logic::Game {

std::int32_t SaturatingInt32(double value) noexcept {
    // NaN and the limits are handled before the cast, because casting a double outside the target
    // range is undefined behaviour.
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

std::int64_t SaturatingInt64(double value) noexcept {
    if (std::isnan(value)) return 0;
    // The minimum, -2^63, is exactly a double and can be cast, so only values below it need
    // replacing.
    if (value < -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    if (value >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(value);
}

BigNumber::BigNumber(int n) : BigNumber(BigDouble(static_cast<double>(n))) {}

// The stored pair is taken from the same value, so the pair and the live value agree from the
// start.
BigNumber::BigNumber(BigDouble v) : _mantissa(v.Mantissa()), _exponent(v.Exponent()), _value(v) {}

std::int32_t BigNumber::GetHashCode() const noexcept {
    // The hashes of a double and of a 64-bit integer: their two 32-bit halves XORed.
    const auto bits = std::bit_cast<std::uint64_t>(_mantissa);
    const auto mantissaHash = static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32);
    const auto exponentBits = static_cast<std::uint64_t>(_exponent);
    const auto exponentHash = static_cast<std::uint32_t>(exponentBits) ^ static_cast<std::uint32_t>(exponentBits >> 32);
    return static_cast<std::int32_t>(mantissaHash ^ exponentHash);
}

bool Equal(const BigNumberPtr& a, const BigNumberPtr& b) {
    if (!a || !b) return !a && !b;
    return a->Value() == b->Value();
}
bool Less(const BigNumberPtr& a, const BigNumberPtr& b) { return a && b && a->Value() < b->Value(); }
bool Greater(const BigNumberPtr& a, const BigNumberPtr& b) { return a && b && b->Value() < a->Value(); }
bool LessOrEqual(const BigNumberPtr& a, const BigNumberPtr& b) { return a && b && a->Value() <= b->Value(); }
bool GreaterOrEqual(const BigNumberPtr& a, const BigNumberPtr& b) { return a && b && b->Value() <= a->Value(); }
// The result refers to the caller's own pointer, so that pointer must outlive it. On a tie or a
// missing operand the comparison is false and b is returned.
const BigNumberPtr& Max(const BigNumberPtr& a, const BigNumberPtr& b) { return Greater(a, b) ? a : b; }
const BigNumberPtr& Min(const BigNumberPtr& a, const BigNumberPtr& b) { return Less(a, b) ? a : b; }

namespace {

[[noreturn]] void Fail(std::string_view text) {
    throw ::Platform::FormatError("The text '" + std::string(text) + "' is not a number.");
}

// The text as UTF-16 code units, the unit in which suffix lengths and codes count.
std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t code = 0;
        if (lead < 0x80) { length = 1; code = lead; }
        else if ((lead & 0xE0) == 0xC0) { length = 2; code = lead & 0x1F; }
        else if ((lead & 0xF0) == 0xE0) { length = 3; code = lead & 0x0F; }
        else if ((lead & 0xF8) == 0xF0) { length = 4; code = lead & 0x07; }
        else throw ::Platform::FormatError("The number text is not valid UTF-8.");
        // Checked before the continuation bytes are read, so a sequence cut off at the end of the
        // text is never read past it.
        if (i + static_cast<std::size_t>(length) > text.size()) throw ::Platform::FormatError("The number text is not valid UTF-8.");
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) throw ::Platform::FormatError("The number text is not valid UTF-8.");
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by sequence length: the smallest code that needs that many bytes. A longer
        // spelling of a smaller code is refused, as are surrogate codes and codes above 0x10FFFF.
        static constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < Least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            throw ::Platform::FormatError("The number text is not valid UTF-8.");
        }
        if (code >= 0x10000) {
            // A code beyond 16 bits becomes two units: 0x1F600 less 0x10000 is 0xF600, whose top
            // bits give 0xD83D and low ten bits 0xDE00.
            code -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
        i += static_cast<std::size_t>(length);
    }
    return units;
}

// Letters in the Unicode sense, classified under a built-in UTF-8 locale (never the process one).
bool IsLetter(char32_t code) {
    // Created on first use and kept for the life of the process.
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (!utf8) throw ::Platform::Error("The C.UTF-8 locale is not available.");
    return iswalpha_l(static_cast<wint_t>(code), utf8) != 0;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

double ParseDouble(std::string_view digits, std::string_view whole) {
    double value = 0.0;
    // from_chars ignores the process locale but takes no leading plus, so the callers strip the
    // sign first. It must consume the whole text, and a number outside the range of double, such
    // as 1E+400, fails too.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
    if (error != std::errc() || end != digits.data() + digits.size()) Fail(whole);
    return value;
}

// [sign] digits [. digits] [(e|E) [sign] digits], at least one mantissa digit.
double ParseExponentForm(std::string_view text, std::string_view whole) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // The scan checks the form without converting anything; the conversion afterwards sees only
    // text of the accepted shape.
    std::size_t i = 0, mantissaDigits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++mantissaDigits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) Fail(whole);
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++exponentDigits;
        if (exponentDigits == 0) Fail(whole);
    }
    if (i != text.size()) Fail(whole);
    std::string plain(text);
    // A leading point gets a zero, so .5E+3 is converted as 0.5E+3.
    if (plain[0] == '.') plain.insert(plain.begin(), '0');
    const double value = ParseDouble(plain, whole);
    return negative ? -value : value;
}

// [sign] digits [. digits] [sign] (one sign at most), at least one digit; no exponent.
double ParsePlainNumber(std::string_view text, std::string_view whole) {
    bool negative = false, signed_ = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        signed_ = true;
        text.remove_prefix(1);
    }
    if (!text.empty() && (text.back() == '+' || text.back() == '-')) {
        // A sign may stand before or after the digits, so 5- gives -5, but -5- is refused.
        if (signed_) Fail(whole);
        negative = text.back() == '-';
        text.remove_suffix(1);
    }
    std::size_t digits = 0, points = 0;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) ++digits;
        else if (c == '.') ++points;
        else Fail(whole);
    }
    // At least one digit is required, which also keeps the text non-empty for the front and back
    // calls below.
    if (digits == 0 || points > 1) Fail(whole);
    std::string plain(text);
    if (plain.front() == '.') plain.insert(plain.begin(), '0');
    if (plain.back() == '.') plain.pop_back();
    const double value = ParseDouble(plain, whole);
    return negative ? -value : value;
}

// The power of ten for a suffix. One letter must be M, B or T; longer suffixes continue from there
// in steps of three.
std::int64_t GetExponent(const std::u16string& suffix, std::string_view whole) {
    if (suffix.empty()) return 0;
    if (suffix.size() == 1) {
        switch (suffix[0]) {
            case u'M': return 6;
            case u'B': return 9;
            case u'T': return 12;
            default: Fail(whole);
        }
    }
    // Only the first unit and the length count. AA gives 3 * (65 + 52) - 336 = 15, the step after
    // T; BB gives 18, ZZ 90, and AAA goes on with 93.
    return 3 * (static_cast<std::int64_t>(suffix[0]) + 26 * static_cast<std::int64_t>(suffix.size())) - 336;
}

}  // namespace

std::shared_ptr<BigNumber> BigNumber::Parse(std::string_view text) {
    // Only a text with no characters gives null; one made of blanks is trimmed to nothing and ends
    // in a FormatError.
    if (text.empty()) return nullptr;
    const std::string_view whole = text;
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    std::string cleaned(text);
    for (char& c : cleaned) {
        // A comma is a decimal point, never a group separator: 2,5B reads as 2.5B, and 1,000,000
        // fails for having two points.
        if (c == ',') c = '.';
    }
    // The plus sign alone selects the exponent form. Without it an E begins a suffix, as in 1EE.
    // Spaces inside the text are still present here, and the exponent form refuses them.
    if (cleaned.find('+') != std::string::npos) {
        return std::make_shared<BigNumber>(BigDouble(ParseExponentForm(cleaned, whole)));
    }
    std::erase(cleaned, ' ');
    const std::u16string units = ToUtf16(cleaned);
    // Both positions start at the end, so a text without letters is all number and its suffix is
    // empty, giving exponent 0.
    std::size_t letter = units.size();
    std::size_t letterByte = cleaned.size();
    for (std::size_t i = 0, byte = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        // The bytes this unit takes in UTF-8, which keeps the byte position in step with the unit
        // position.
        std::size_t width = code < 0x80 ? 1 : code < 0x800 ? 2 : 3;
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < units.size()) {
            // ToUtf16 writes surrogates only in pairs, so the next unit is the low half. The pair
            // is joined before the letter test, and it covers two units but four bytes.
            code = 0x10000 + ((code - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            width = 4;
        }
        if (IsLetter(code)) {
            letter = i;
            letterByte = byte;
            break;
        }
        if (width == 4) ++i;
        byte += width;
    }
    const std::string_view number = std::string_view(cleaned).substr(0, letterByte);
    // A text that begins with a letter has a suffix but no number.
    if (number.empty()) Fail(whole);
    const double value = ParsePlainNumber(number, whole);
    const std::int64_t exponent = GetExponent(units.substr(letter), whole);
    // For 150M the value is 150 and the exponent 6, so the pair still has to be normalized.
    return std::make_shared<BigNumber>(BigDouble::Normalize(value, exponent));
}

}  // namespace Logic::Game
