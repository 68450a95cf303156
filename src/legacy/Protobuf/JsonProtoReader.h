#pragma once

// The JSON form's reading side. JsonTokenReader walks a parsed JSON document in text order, one
// token at a time (None before the first Read, then StartObject, PropertyName, the values,
// EndObject, ...); JsonProtoReader is the value layer over it: each Read... converts the current
// token and never advances.
// - integers: a number (a fraction rounded to the nearest integer, halves to the even one), true
//   and false as 1 and 0, null as 0, or a string holding a decimal integer (white space around it
//   and a sign allowed); out of the type's range is an OverflowError;
// - doubles: a number, true/false, null as 0, or a string holding a number ("," group separators,
//   "NaN", "Infinity", "-Infinity" allowed);
// - booleans: true or false, or the string "true"/"false" in any ASCII case, white space around it
//   allowed; anything else fails;
// - strings: a string, or null (no string); bytes: a string of Base64 text; an enum: a string
//   holding a member name (exact case) or a decimal number; dates: "dd:MM:yyyy HH:mm:ss" exactly,
//   read with no time zone; durations: the time-span text.
// Every failure is a FormatError (OverflowError for a range) naming the property being read.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <deque>
#include <vector>

#include "Protobuf/IProtoContext.h"
#include "Protobuf/JsonProtoWriter.h"
#include "json/Document.h"
#include "time/DateTime.h"
#include "time/TimeSpan.h"

namespace Protobuf {

enum class JsonToken { None, StartObject, StartArray, PropertyName, Integer, Float, String, Boolean, Null, EndObject, EndArray };

// The token type's name as error messages give it ("StartArray", "Null").
std::string_view JsonTokenName(JsonToken token);

class JsonTokenReader final {
public:
    // The document is borrowed; it must outlive the reader.
    explicit JsonTokenReader(const ::Platform::Json::Document& document) : _root(&document) {}

    // Moves to the next token; false at the end of the document.
    bool Read();
    // Moves past the current value (a whole object or array when it opens one), then reads the
    // next token, as Read does.
    bool SkipValue();

    JsonToken Token() const { return _token; }
    // The current scalar value (for a property name, the name as a string document is not held:
    // see PropertyName).
    const ::Platform::Json::Document* Value() const { return _value; }
    const std::string& PropertyName() const { return *_name; }
    // The last property name read, for error messages.
    std::string_view LastPropertyName() const { return _name ? std::string_view(*_name) : std::string_view(); }

private:
    struct Frame {
        const ::Platform::Json::Document* Node;
        std::size_t Next = 0;
        bool IsObject = false;
        bool AfterName = false;
    };
    void Enter(const ::Platform::Json::Document& node);

    const ::Platform::Json::Document* _root;
    std::vector<Frame> _frames;
    JsonToken _token = JsonToken::None;
    const ::Platform::Json::Document* _value = nullptr;
    const std::string* _name = nullptr;
    bool _started = false;
};

class JsonProtoReader final {
public:
    // The nesting limit of messages, as in the binary form.
    static constexpr int MaxDepth = 100;

    JsonProtoReader(JsonTokenReader& reader, IProtoContext* context) : _reader(reader), _context(context) {}

    JsonTokenReader& Reader() { return _reader; }
    IProtoContext* Context() const { return _context; }
    JsonToken TokenType() const { return _reader.Token(); }
    bool Read() { return _reader.Read(); }

    std::optional<std::string> ReadString() const;
    std::int32_t ReadInt32() const;
    std::int64_t ReadInt64() const;
    std::uint64_t ReadUInt64() const;
    double ReadDouble() const;
    bool ReadBoolean() const;
    std::vector<std::uint8_t> ReadBytes() const;
    std::int32_t ReadEnum(std::span<const EnumName> names) const;
    ::Platform::DateTime ReadDate() const;
    ::Platform::TimeSpan ReadTimeSpan() const;

    // "dd:MM:yyyy HH:mm:ss" exactly (ASCII digits, a real date), as a date of no time zone;
    // nullopt for any other text.
    static std::optional<::Platform::DateTime> ParseDate(std::string_view text);

    // Fails the read: FormatError "Invalid JSON value of "<property>": <what>".
    [[noreturn]] void Fail(std::string_view what) const;

    std::deque<std::function<void()>>& DeserializedCallbacks() { return _callbacks; }
    std::vector<std::string>& PublishedKeys() { return _published; }
    int& Depth() { return _depth; }

private:
    // The current token's text; fails unless it is a string.
    const std::string& Text(std::string_view form) const;
    // An integer in [min, max] from the current token.
    std::int64_t Integer(std::int64_t min, std::int64_t max, std::string_view form) const;

    JsonTokenReader& _reader;
    IProtoContext* _context;
    std::deque<std::function<void()>> _callbacks;
    std::vector<std::string> _published;
    int _depth = 0;
};

}  // namespace Protobuf
