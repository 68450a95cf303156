#pragma once

// The JSON form's writing side. JsonTextWriter is a compact token writer (no white space) into a
// string; JsonProtoWriter is the value layer over it: how each value kind becomes a token.
// - int32 as a number; int64 and uint64 as strings of their decimal digits;
// - a double in its exact form: 15 significant digits when they read back to the same double, else
//   17, ".0" appended to a text without point or exponent (2 is 2.0), exponent form for very large
//   and very small magnitudes (1E+300); NaN and the infinities as the strings "NaN", "Infinity",
//   "-Infinity";
// - bytes as standard Base64 text; an enum as its member's name, or its number's text when the
//   value names no member;
// - strings escaped for the quote, the backslash and control characters, other characters as they
//   are. A string that is not valid UTF-8 (a binary save can hold one) is a FormatError naming the
//   property, because no JSON reader could read it back.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Protobuf/IProtoContext.h"
#include "time/DateTime.h"

namespace Protobuf {

// One named value of an enum, for its JSON text.
struct EnumName {
    std::string_view Name;
    std::int32_t Value;
};

class JsonTextWriter final {
public:
    void WritePropertyName(std::string_view name);
    void WriteStartObject() { Open('{'); }
    void WriteEndObject() { Close('}'); }
    void WriteStartArray() { Open('['); }
    void WriteEndArray() { Close(']'); }
    void WriteNull() { Raw("null"); }
    void WriteBoolean(bool value) { Raw(value ? "true" : "false"); }
    // A number's text as it stands.
    void WriteNumber(std::string_view text) { Raw(text); }
    // A whole value written by another writer, as it stands.
    void WriteRawValue(std::string_view json) { Raw(json); }
    // FormatError when `value` is not valid UTF-8.
    void WriteString(std::string_view value);
    void Flush() {}

    const std::string& Text() const { return _text; }
    std::string TakeText() { return std::move(_text); }
    // The last property name written (for error messages).
    std::string_view LastPropertyName() const { return _lastName; }

private:
    void Separate();
    void Open(char bracket);
    void Close(char bracket);
    void Raw(std::string_view token);

    std::string _text;
    std::vector<bool> _hasEntries;  // per open container
    bool _afterName = false;
    std::string _lastName;
};

class JsonProtoWriter final {
public:
    JsonProtoWriter(JsonTextWriter& writer, IProtoContext* context) : _writer(writer), _context(context) {}

    JsonTextWriter& Writer() { return _writer; }
    IProtoContext* Context() const { return _context; }
    // Open messages, against the nesting limit of the binary form (100).
    int& Depth() { return _depth; }

    void WritePropertyName(std::string_view name) { _writer.WritePropertyName(name); }
    void WriteStartObject() { _writer.WriteStartObject(); }
    void WriteEndObject() { _writer.WriteEndObject(); }
    void WriteStartArray() { _writer.WriteStartArray(); }
    void WriteEndArray() { _writer.WriteEndArray(); }

    static void WriteInt32(std::int32_t value, JsonProtoWriter& writer);
    static void WriteInt64(std::int64_t value, JsonProtoWriter& writer);
    static void WriteUInt64(std::uint64_t value, JsonProtoWriter& writer);
    static void WriteDouble(double value, JsonProtoWriter& writer);
    static void WriteBoolean(bool value, JsonProtoWriter& writer);
    // A null string gives JSON null.
    static void WriteString(const std::optional<std::string>& value, JsonProtoWriter& writer);
    static void WriteString(std::string_view value, JsonProtoWriter& writer);
    static void WriteString(const std::string& value, JsonProtoWriter& writer) { WriteString(std::string_view(value), writer); }
    static void WriteBytes(std::span<const std::uint8_t> value, JsonProtoWriter& writer);
    static void WriteEnum(std::int32_t value, std::span<const EnumName> names, JsonProtoWriter& writer);
    static void WriteNull(JsonProtoWriter& writer) { writer._writer.WriteNull(); }

    // The exact text of a double (see above); the non-finite values give their names.
    static std::string DoubleText(double value);
    // "dd:MM:yyyy HH:mm:ss", the date text of the JSON form.
    static std::string DateText(const ::Platform::DateTime& value);

private:
    JsonTextWriter& _writer;
    IProtoContext* _context;
    int _depth = 0;
};

}  // namespace Protobuf
