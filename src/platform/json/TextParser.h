#pragma once

// TextParser: JSON text (RFC 8259) to the events of a SAX handler with nlohmann's interface (null,
// boolean, number_integer, number_unsigned, number_float, string, start_object, key, end_object,
// start_array, end_array, parse_error). It reads exactly what nlohmann's parser reads in strict mode
// without comments, and hands over the same events in the same order with the same values:
// - a UTF-8 byte order mark at the start is skipped; white space is space, tab, CR and LF;
// - strings must be valid UTF-8 (no overlong forms, no encoded surrogates, nothing past U+10FFFF)
//   without raw control characters; escapes are \" \\ \/ \b \f \n \r \t and \uXXXX, surrogate
//   escapes only as a high one followed by a low one. \u0000 gives a NUL character;
// - an integer without fraction or exponent is number_unsigned, or number_integer when it starts
//   with '-' (-0 included), while it fits 64 bits; every other number is number_float, correctly
//   rounded (one too small for a double is zero of its sign, one too large is an error);
// - the text must hold one value and nothing after it but white space.
// It runs over the text's bytes directly, where nlohmann's lexer reads one character at a time
// through its input adapter and copies every token into its own buffer.
//
// On a syntax error the text is run once more through nlohmann's own parser, and its error (the
// same first fault, by the same rules) goes to the handler's parse_error: the messages stay
// nlohmann's, word for word. Only the error path pays for that.
//
// A NUL byte outside a string is a syntax error here, where nlohmann's lexer takes it for the end of
// the text; the reader refuses every NUL byte before parsing.
//
// The parser keeps no recursion (open containers are a stack of flags), so no text can exhaust the
// call stack; limits on nesting and sizes are the handler's.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "json/Document.h"
#include "text/NumberText.h"
#include "text/Utf8.h"

namespace Platform::Json::Detail {

template <typename Handler>
class TextParser {
public:
    // With `documentEnd`, text after the document is no error: its offset is put there instead.
    TextParser(std::string_view text, Handler& handler, std::size_t* documentEnd = nullptr)
        : _begin(text.data()), _p(text.data()), _end(text.data() + text.size()), _handler(handler), _documentEnd(documentEnd) {}

    // False when a handler call returned false or a syntax error was handed to parse_error.
    bool Parse() {
        if (_end - _p >= 3 && Byte(_p[0]) == 0xEF && Byte(_p[1]) == 0xBB && Byte(_p[2]) == 0xBF) _p += 3;
        SkipSpace();
        for (;;) {
            // A value starts at _p (white space skipped).
            if (_p == _end) return Fail();
            switch (*_p) {
                case '{':
                case '[': {
                    const bool array = *_p++ == '[';
                    if (!(array ? _handler.start_array(std::size_t(-1)) : _handler.start_object(std::size_t(-1)))) {
                        return false;
                    }
                    SkipSpace();
                    if (_p != _end && *_p == (array ? ']' : '}')) {
                        ++_p;
                        if (!End(array)) return false;
                        break;
                    }
                    if (!array && !Key()) return _stopped ? false : Fail();
                    _open.push_back(array);
                    continue;
                }
                case '"':
                    if (!ScanString()) return Fail();
                    if (!_handler.string(_text)) return false;
                    break;
                case 't':
                    if (!Literal("true")) return Fail();
                    if (!_handler.boolean(true)) return false;
                    break;
                case 'f':
                    if (!Literal("false")) return Fail();
                    if (!_handler.boolean(false)) return false;
                    break;
                case 'n':
                    if (!Literal("null")) return Fail();
                    if (!_handler.null()) return false;
                    break;
                default:
                    if (!Number()) return _stopped ? false : Fail();
                    break;
            }
            // A value ended: close containers until the next value starts, or the text ends.
            for (;;) {
                SkipSpace();
                if (_open.empty()) {
                    if (_p != _end && _documentEnd) {
                        *_documentEnd = static_cast<std::size_t>(_p - _begin);
                        return true;
                    }
                    return _p == _end || Fail();
                }
                if (_p == _end) return Fail();
                const char c = *_p++;
                if (c == ',') {
                    SkipSpace();
                    if (!_open.back() && !Key()) return _stopped ? false : Fail();
                    break;
                }
                if (c == (_open.back() ? ']' : '}')) {
                    if (!End(_open.back())) return false;
                    _open.pop_back();
                    continue;
                }
                return Fail();
            }
        }
    }

private:
    static constexpr unsigned char Byte(char c) { return static_cast<unsigned char>(c); }
    static constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // Bytes a string takes as they are: printable ASCII but the quote and the backslash.
    static constexpr auto Plain = [] {
        std::array<bool, 256> plain{};
        for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
        return plain;
    }();

    bool End(bool array) { return array ? _handler.end_array() : _handler.end_object(); }

    void SkipSpace() {
        while (_p != _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t')) ++_p;
    }

    bool Literal(std::string_view word) {
        if (static_cast<std::size_t>(_end - _p) < word.size() || std::string_view(_p, word.size()) != word) return false;
        _p += word.size();
        return true;
    }

    // A member name at _p, handed to the handler, and the ':' after it. False on a syntax error, or
    // with _stopped set when the handler refused the name.
    bool Key() {
        if (_p == _end || *_p != '"' || !ScanString()) return false;
        if (!_handler.key(_text)) {
            _stopped = true;
            return false;
        }
        SkipSpace();
        if (_p == _end || *_p != ':') return false;
        ++_p;
        SkipSpace();
        return true;
    }

    // The string at _p (at its opening quote) into _text.
    bool ScanString() {
        ++_p;
        _text.clear();
        const char* run = _p;
        for (;;) {
            while (_p != _end && Plain[Byte(*_p)]) ++_p;
            if (_p == _end) return false;
            const unsigned char c = Byte(*_p);
            if (c == '"') {
                _text.append(run, _p);
                ++_p;
                return true;
            }
            if (c == '\\') {
                _text.append(run, _p);
                if (!Escape()) return false;
                run = _p;
                continue;
            }
            if (c < 0x80) return false;  // a control character
            const std::size_t length = Utf8Length();
            if (length == 0) return false;
            _p += length;
        }
    }

    // The length of the UTF-8 sequence at _p (its first byte at least 0x80), 0 when it is ill-formed.
    std::size_t Utf8Length() const { return Text::Utf8SequenceLength(std::string_view(_p, static_cast<std::size_t>(_end - _p)), 0); }

    // The escape at _p (at its backslash), appended to _text.
    bool Escape() {
        ++_p;
        if (_p == _end) return false;
        char c = *_p++;
        switch (c) {
            case '"':
            case '\\':
            case '/': break;
            case 'b': c = '\b'; break;
            case 'f': c = '\f'; break;
            case 'n': c = '\n'; break;
            case 'r': c = '\r'; break;
            case 't': c = '\t'; break;
            case 'u': return UnicodeEscape();
            default: return false;
        }
        _text.push_back(c);
        return true;
    }

    // Four hex digits at _p, or -1.
    int Hex4() {
        if (_end - _p < 4) return -1;
        int value = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = Text::HexDigitValue(*_p++);
            if (digit < 0) return -1;
            value = value * 16 + digit;
        }
        return value;
    }

    // \uXXXX after the 'u', with its low surrogate when it is a high one; appended as UTF-8.
    bool UnicodeEscape() {
        int code = Hex4();
        if (code < 0 || (code >= 0xDC00 && code <= 0xDFFF)) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (_end - _p < 2 || _p[0] != '\\' || _p[1] != 'u') return false;
            _p += 2;
            const int low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        const auto put = [&](int byte) { _text.push_back(static_cast<char>(byte)); };
        if (code < 0x80) {
            put(code);
        } else if (code < 0x800) {
            put(0xC0 | (code >> 6));
            put(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            put(0xE0 | (code >> 12));
            put(0x80 | ((code >> 6) & 0x3F));
            put(0x80 | (code & 0x3F));
        } else {
            put(0xF0 | (code >> 18));
            put(0x80 | ((code >> 12) & 0x3F));
            put(0x80 | ((code >> 6) & 0x3F));
            put(0x80 | (code & 0x3F));
        }
        return true;
    }

    // The number at _p, handed to the handler. False on a syntax error or an overflow, or with
    // _stopped set when the handler refused it.
    bool Number() {
        const char* start = _p;
        const bool negative = *_p == '-';
        if (negative) ++_p;
        if (_p == _end || !IsDigit(*_p)) return false;
        std::uint64_t magnitude = 0;
        bool wide = false;  // more than 64 bits
        int integerDigits = 1;
        if (*_p == '0') {
            ++_p;
        } else {
            integerDigits = 0;
            for (; _p != _end && IsDigit(*_p); ++_p, ++integerDigits) {
                const auto digit = static_cast<std::uint64_t>(*_p - '0');
                if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) wide = true;
                magnitude = magnitude * 10 + digit;
            }
        }
        bool fraction = false;
        int leadingFractionZeros = 0;
        bool nonZeroFraction = false;
        if (_p != _end && *_p == '.') {
            fraction = true;
            ++_p;
            if (_p == _end || !IsDigit(*_p)) return false;
            for (; _p != _end && IsDigit(*_p); ++_p) {
                if (*_p != '0') {
                    nonZeroFraction = true;
                } else if (!nonZeroFraction) {
                    ++leadingFractionZeros;
                }
            }
        }
        long long exponent = 0;
        if (_p != _end && (*_p == 'e' || *_p == 'E')) {
            fraction = true;
            ++_p;
            bool negativeExponent = false;
            if (_p != _end && (*_p == '+' || *_p == '-')) negativeExponent = *_p++ == '-';
            if (_p == _end || !IsDigit(*_p)) return false;
            for (; _p != _end && IsDigit(*_p); ++_p) exponent = std::min(exponent * 10 + (*_p - '0'), 1'000'000'000LL);
            if (negativeExponent) exponent = -exponent;
        }
        bool accepted;
        if (!fraction && !wide && !negative) {
            accepted = _handler.number_unsigned(magnitude);
        } else if (!fraction && !wide && magnitude <= std::uint64_t{1} << 63) {
            accepted = _handler.number_integer(magnitude == std::uint64_t{1} << 63
                                                   ? std::numeric_limits<std::int64_t>::min()
                                                   : -static_cast<std::int64_t>(magnitude));
        } else {
            double value = 0;
            const auto result = std::from_chars(start, _p, value, std::chars_format::general);
            if (result.ec == std::errc::result_out_of_range) {
                // Too large or too small: the decimal exponent of the first significant digit tells
                // which. A number that rounds to zero is zero, as strtod gives it.
                const bool wholePart = start[negative ? 1 : 0] != '0';
                const long long lead = wholePart ? integerDigits - 1 : -(leadingFractionZeros + 1);
                if (lead + exponent >= 0) return false;
                value = negative ? -0.0 : 0.0;
            }
            _text.assign(start, _p);
            accepted = _handler.number_float(value, _text);
        }
        _stopped = !accepted;
        return accepted;
    }

    // The handler that takes nlohmann's run over a faulty text: every event is accepted, the error
    // goes to our handler.
    struct ErrorReporter {
        Handler& Target;
        bool Reported = false;

        bool null() { return true; }
        bool boolean(bool) { return true; }
        bool number_integer(Document::number_integer_t) { return true; }
        bool number_unsigned(Document::number_unsigned_t) { return true; }
        bool number_float(Document::number_float_t, const std::string&) { return true; }
        bool string(std::string&) { return true; }
        bool binary(Document::binary_t&) { return true; }
        bool start_object(std::size_t) { return true; }
        bool key(std::string&) { return true; }
        bool end_object() { return true; }
        bool start_array(std::size_t) { return true; }
        bool end_array() { return true; }
        bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) {
            Reported = true;
            Target.parse_error(position, token, error);
            return false;
        }
    };

    // A syntax error at _p: reported in nlohmann's words.
    bool Fail() {
        ErrorReporter reporter{_handler};
        Document::sax_parse(_begin, _end, &reporter, nlohmann::detail::input_format_t::json, true, false);
        if (!reporter.Reported) {
            // Both parsers read the same grammar, so only a text with a NUL byte gets here (which
            // the reader refuses before); should they ever differ, the text is still refused.
            const auto offset = static_cast<std::size_t>(_p - _begin);
            _handler.parse_error(offset, std::string(),
                                 nlohmann::detail::parse_error::create(101, offset + 1, "syntax error", nullptr));
        }
        return false;
    }

    const char* _begin;
    const char* _p;
    const char* _end;
    Handler& _handler;
    std::string _text;        // the last string, member name or float's text
    std::vector<bool> _open;  // the open containers, innermost last: true for an array
    bool _stopped = false;    // the handler refused a name or number
    std::size_t* _documentEnd;
};

// Parses `text` into `handler`'s events; false when it stopped early (see TextParser::Parse).
// With `documentEnd`, text after the document is left unread and its offset put there.
template <typename Handler>
bool ParseText(std::string_view text, Handler& handler, std::size_t* documentEnd = nullptr) {
    return TextParser<Handler>(text, handler, documentEnd).Parse();
}

}  // namespace Platform::Json::Detail
