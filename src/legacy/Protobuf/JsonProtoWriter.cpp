/*
 * Builds compact JSON text by appending to one string, placing commas from two pieces of state: a
 * stack with one has-entries flag per open container, and a flag set after a property name. Names,
 * values and opening brackets pass through Separate before their text; closing brackets do not.
 * The value layer turns each kind of value into a single token for that writer. Callers must pair
 * opens and closes themselves, since a close pops the innermost container without comparing
 * bracket kinds.
 */
#include "Protobuf/JsonProtoWriter.h"

#include <cmath>
#include <cstdio>

#include "errors/Error.h"
#include "json/JsonPath.h"
#include "text/Base64.h"
#include "text/NumberText.h"
#include "text/Utf8.h"

namespace Protobuf {

// --- JsonTextWriter ---

void JsonTextWriter::Separate() {
    // A value after a name takes no comma, because the name already took it: in {"a":1,"b":2} the
    // comma comes from writing "b", and the 2 only clears this flag.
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
    // Pushed after Separate, so the new container counts as an entry of its parent and starts with
    // no entries itself.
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
    // Set only after WriteString, whose own Separate would otherwise use up the flag and leave the
    // value with a comma after the colon.
    _afterName = true;
}

void JsonTextWriter::WriteString(std::string_view value) {
    if (const std::size_t bad = ::Platform::Text::FindInvalidUtf8(value); bad != std::string_view::npos) {
        throw ::Platform::FormatError("The text of \"" + _lastName + "\" is not valid UTF-8 at byte " + std::to_string(bad) +
                                      " and has no JSON form.");
    }
    Raw(::Platform::Json::Quoted(value));
}

// --- JsonProtoWriter ---

void JsonProtoWriter::WriteInt32(std::int32_t value, JsonProtoWriter& writer) { writer._writer.WriteNumber(std::to_string(value)); }

// Quoted because many JSON readers hold numbers as doubles, which cannot tell 9007199254740993
// from 9007199254740992.
void JsonProtoWriter::WriteInt64(std::int64_t value, JsonProtoWriter& writer) { writer._writer.WriteString(std::to_string(value)); }

void JsonProtoWriter::WriteUInt64(std::uint64_t value, JsonProtoWriter& writer) { writer._writer.WriteString(std::to_string(value)); }

std::string JsonProtoWriter::DoubleText(double value) {
    std::string text = ::Platform::Text::FormatGeneral(value, 15);
    // NaN compares unequal to everything and its text has no point, so it must skip both steps
    // below.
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
    // When two names share a value, the first in the table is written.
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
