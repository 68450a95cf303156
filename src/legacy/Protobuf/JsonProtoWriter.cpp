#include "Protobuf/JsonProtoWriter.h"

#include <cmath>
#include <cstdio>

#include "errors/Error.h"
#include "text/Base64.h"
#include "text/NumberText.h"

namespace Protobuf {
namespace {

// The length of the well-formed UTF-8 sequence at `at` (RFC 3629: no overlong forms, no
// surrogates, nothing past U+10FFFF), 0 when it is ill-formed.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const std::size_t left = text.size() - at;
    const auto in = [&](std::size_t i, unsigned lo, unsigned hi) { return i < left && byte(i) >= lo && byte(i) <= hi; };
    const unsigned first = byte(0);
    if (first < 0x80) return 1;
    if (first >= 0xC2 && first <= 0xDF) return in(1, 0x80, 0xBF) ? 2 : 0;
    if (first >= 0xE0 && first <= 0xEF) {
        const unsigned lo = first == 0xE0 ? 0xA0 : 0x80;
        const unsigned hi = first == 0xED ? 0x9F : 0xBF;
        return in(1, lo, hi) && in(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (first >= 0xF0 && first <= 0xF4) {
        const unsigned lo = first == 0xF0 ? 0x90 : 0x80;
        const unsigned hi = first == 0xF4 ? 0x8F : 0xBF;
        return in(1, lo, hi) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

}  // namespace

// --- JsonTextWriter ---

void JsonTextWriter::Separate() {
    if (_afterName) {
        _afterName = false;
        return;
    }
    if (!_hasEntries.empty()) {
        if (_hasEntries.back()) _text.push_back(',');
        _hasEntries.back() = true;
    }
}

void JsonTextWriter::Open(char bracket) {
    Separate();
    _text.push_back(bracket);
    _hasEntries.push_back(false);
}

void JsonTextWriter::Close(char bracket) {
    if (_hasEntries.empty()) throw ::Platform::InvalidOperationError("No JSON object or array is open.");
    _hasEntries.pop_back();
    _text.push_back(bracket);
}

void JsonTextWriter::Raw(std::string_view token) {
    Separate();
    _text.append(token);
}

void JsonTextWriter::WritePropertyName(std::string_view name) {
    _lastName.assign(name);
    WriteString(name);
    _text.push_back(':');
    _afterName = true;
}

void JsonTextWriter::WriteString(std::string_view value) {
    std::size_t at = 0;
    std::string escaped;
    escaped.reserve(value.size() + 2);
    escaped.push_back('"');
    while (at < value.size()) {
        const auto c = static_cast<unsigned char>(value[at]);
        const std::size_t length = Utf8Length(value, at);
        if (length == 0) {
            throw ::Platform::FormatError("The text of \"" + _lastName + "\" is not valid UTF-8 at byte " + std::to_string(at) +
                                          " and has no JSON form.");
        }
        if (c == '"' || c == '\\') {
            escaped.push_back('\\');
            escaped.push_back(static_cast<char>(c));
        } else if (c < 0x20) {
            switch (c) {
                case '\b': escaped += "\\b"; break;
                case '\f': escaped += "\\f"; break;
                case '\n': escaped += "\\n"; break;
                case '\r': escaped += "\\r"; break;
                case '\t': escaped += "\\t"; break;
                default: {
                    char code[8];
                    std::snprintf(code, sizeof code, "\\u%04x", c);
                    escaped += code;
                }
            }
        } else {
            escaped.append(value.substr(at, length));
        }
        at += length;
    }
    escaped.push_back('"');
    Raw(escaped);
}

// --- JsonProtoWriter ---

void JsonProtoWriter::WriteInt32(std::int32_t value, JsonProtoWriter& writer) { writer._writer.WriteNumber(std::to_string(value)); }

void JsonProtoWriter::WriteInt64(std::int64_t value, JsonProtoWriter& writer) { writer._writer.WriteString(std::to_string(value)); }

void JsonProtoWriter::WriteUInt64(std::uint64_t value, JsonProtoWriter& writer) { writer._writer.WriteString(std::to_string(value)); }

std::string JsonProtoWriter::DoubleText(double value) {
    std::string text = ::Platform::Text::FormatGeneral(value, 15);
    if (std::isfinite(value)) {
        // 15 digits can round past the largest double ("1.79769313486232E+308"): then 17.
        if (::Platform::Text::TryParseDouble(text) != value) text = ::Platform::Text::FormatGeneral(value, 17);
        if (text.find_first_of(".Ee") == std::string::npos) text += ".0";
    }
    return text;
}

void JsonProtoWriter::WriteDouble(double value, JsonProtoWriter& writer) {
    const std::string text = DoubleText(value);
    if (std::isfinite(value)) writer._writer.WriteNumber(text);
    else writer._writer.WriteString(text);
}

void JsonProtoWriter::WriteBoolean(bool value, JsonProtoWriter& writer) { writer._writer.WriteBoolean(value); }

void JsonProtoWriter::WriteString(const std::optional<std::string>& value, JsonProtoWriter& writer) {
    if (value) writer._writer.WriteString(*value);
    else writer._writer.WriteNull();
}

void JsonProtoWriter::WriteString(std::string_view value, JsonProtoWriter& writer) { writer._writer.WriteString(value); }

void JsonProtoWriter::WriteBytes(std::span<const std::uint8_t> value, JsonProtoWriter& writer) {
    writer._writer.WriteString(::Platform::Text::ToBase64(value));
}

void JsonProtoWriter::WriteEnum(std::int32_t value, std::span<const EnumName> names, JsonProtoWriter& writer) {
    for (const EnumName& name : names) {
        if (name.Value == value) {
            writer._writer.WriteString(name.Name);
            return;
        }
    }
    writer._writer.WriteString(std::to_string(value));
}

std::string JsonProtoWriter::DateText(const ::Platform::DateTime& value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02d:%02d:%04d %02d:%02d:%02d", value.Day(), value.Month(), value.Year(), value.Hour(), value.Minute(),
                  value.Second());
    return text;
}

}  // namespace Protobuf
