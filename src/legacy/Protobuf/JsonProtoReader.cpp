/*
 * Walks an already parsed JSON document as a stream of tokens and converts the scalar under the
 * cursor into the C++ type a caller asks for. The token reader keeps one frame per open object or
 * array and moves only on Read or SkipValue. The typed readers look at the current token without
 * moving, so a caller steps onto a value first and steps off it afterwards. Wrong tokens and
 * malformed text end in FormatError, numbers that do not fit in OverflowError. The token reader
 * holds pointers into the document, which must therefore outlive it.
 */
#include "Protobuf/JsonProtoReader.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "TypedEntities/JsonSupport.h"
#include "errors/Error.h"
#include "text/Base64.h"
#include "text/NumberText.h"

namespace Protobuf {

using ::Platform::Json::Document;

// These names are put into error texts here and in the message codec, so changing one changes what
// a failed read reports.
std::string_view JsonTokenName(JsonToken token) {
    switch (token) {
        case JsonToken::None: return "None";
        case JsonToken::StartObject: return "StartObject";
        case JsonToken::StartArray: return "StartArray";
        case JsonToken::PropertyName: return "PropertyName";
        case JsonToken::Integer: return "Integer";
        case JsonToken::Float: return "Float";
        case JsonToken::String: return "String";
        case JsonToken::Boolean: return "Boolean";
        case JsonToken::Null: return "Null";
        case JsonToken::EndObject: return "EndObject";
        case JsonToken::EndArray: return "EndArray";
    }
    // Reached only for a value outside the enumerators, since the switch has no default.
    return "None";
}

// --- JsonTokenReader ---

void JsonTokenReader::Enter(const Document& node) {
    // Makes `node` the current value. An object or array also gets a frame that starts at child 0,
    // and its children come from later Read calls; a scalar gets no frame and is finished once the
    // next Read moves on.
    _value = &node;
    switch (node.type()) {
        case nlohmann::detail::value_t::object:
            _frames.push_back({&node, 0, true, false});
            _token = JsonToken::StartObject;
            break;
        case nlohmann::detail::value_t::array:
            _frames.push_back({&node, 0, false, false});
            _token = JsonToken::StartArray;
            break;
        case nlohmann::detail::value_t::string: _token = JsonToken::String; break;
        case nlohmann::detail::value_t::boolean: _token = JsonToken::Boolean; break;
        case nlohmann::detail::value_t::number_integer:
        case nlohmann::detail::value_t::number_unsigned: _token = JsonToken::Integer; break;
        case nlohmann::detail::value_t::number_float: _token = JsonToken::Float; break;
        case nlohmann::detail::value_t::null: _token = JsonToken::Null; break;
        case nlohmann::detail::value_t::binary:
        case nlohmann::detail::value_t::discarded: throw ::Platform::FormatError("A JSON document cannot hold a binary value.");
    }
}

// One call is one step. For {"a":[1]} the calls give StartObject, PropertyName, StartArray,
// Integer, EndArray, EndObject, and then false with the token None.
bool JsonTokenReader::Read() {
    if (!_started) {
        _started = true;
        Enter(*_root);
        return true;
    }
    // The root has been closed, or was a scalar and never had a frame. Further calls keep ending
    // here.
    if (_frames.empty()) {
        _token = JsonToken::None;
        _value = nullptr;
        return false;
    }
    Frame& top = _frames.back();
    if (top.IsObject) {
        const auto& members = *top.Node->get_ptr<const Document::object_t*>();
        // A member takes two steps, its name and then its value. Next was already advanced at the
        // name, so the value is the one at Next - 1.
        if (top.AfterName) {
            // Cleared before Enter, which may push a frame and so leave `top` referring to moved
            // storage; `top` must not be used after that call.
            top.AfterName = false;
            Enter((members.begin() + static_cast<std::ptrdiff_t>(top.Next - 1))->second);
            return true;
        }
        if (top.Next < members.size()) {
            _name = &(members.begin() + static_cast<std::ptrdiff_t>(top.Next))->first;
            ++top.Next;
            top.AfterName = true;
            _token = JsonToken::PropertyName;
            _value = nullptr;
            return true;
        }
        // The frame goes when the end token is reported, not one step later, so at EndObject the
        // parent is already on top and the next Read continues behind this object.
        _frames.pop_back();
        _token = JsonToken::EndObject;
        _value = nullptr;
        return true;
    }
    const auto& elements = *top.Node->get_ptr<const Document::array_t*>();
    if (top.Next < elements.size()) {
        // Next is advanced before Enter runs, for the same reason: a nested container pushes onto
        // the frames.
        Enter(elements[top.Next++]);
        return true;
    }
    _frames.pop_back();
    _token = JsonToken::EndArray;
    _value = nullptr;
    return true;
}

bool JsonTokenReader::SkipValue() {
    // Dropping the frame just opened passes over the whole container without visiting its
    // children, and no end token is reported for it. Read then gives what follows in the parent,
    // or false when the root itself was skipped. On a scalar the Read alone is enough.
    if (_token == JsonToken::StartObject || _token == JsonToken::StartArray) _frames.pop_back();
    return Read();
}

// --- JsonProtoReader ---

void JsonProtoReader::Fail(std::string_view what) const {
    throw ::Platform::FormatError("Invalid JSON value of \"" + std::string(_reader.LastPropertyName()) + "\": " + std::string(what));
}

const std::string& JsonProtoReader::Text(std::string_view form) const {
    // `form` serves only the error text, such as "expected a date, found Null". Null is refused
    // here, so a reader that accepts it has to test for it before calling.
    if (TokenType() != JsonToken::String) {
        Fail("expected " + std::string(form) + ", found " + std::string(JsonTokenName(TokenType())));
    }
    return *_reader.Value()->get_ptr<const Document::string_t*>();
}

// Shared by the signed readers. Integers, floats, booleans, null and numeric text are all
// accepted, and the result lies within min and max. A start or end token or a property name fails.
std::int64_t JsonProtoReader::Integer(std::int64_t min, std::int64_t max, std::string_view form) const {
    const Document* value = _reader.Value();
    const auto outside = [&](const std::string& text) -> std::int64_t {
        throw ::Platform::OverflowError("Invalid JSON value of \"" + std::string(_reader.LastPropertyName()) + "\": " + text +
                                        " is outside the range of " + std::string(form));
    };
    switch (TokenType()) {
        case JsonToken::Integer: {
            // The library keeps unsigned numbers apart, and they can exceed int64, so they are
            // compared as uint64 before the cast. Only max is tested, which relies on min not
            // being above zero, as in both callers.
            if (value->is_number_unsigned()) {
                const auto number = value->get<std::uint64_t>();
                if (number > static_cast<std::uint64_t>(max)) return outside(std::to_string(number));
                return static_cast<std::int64_t>(number);
            }
            const auto number = value->get<std::int64_t>();
            if (number < min || number > max) return outside(std::to_string(number));
            return number;
        }
        case JsonToken::Float: {
            // To the nearest integer, halves to the even one (the default rounding mode).
            const double rounded = std::nearbyint(value->get<double>());
            // Written as a negated test so that NaN, which fails every comparison, is refused too.
            // The upper bound is exclusive because the int64 maximum has no exact double: it
            // becomes 2^63, and adding 1.0 leaves it there. For an int32, 2147483647.4 rounds to
            // 2147483647 and passes, while 2147483647.5 rounds to 2147483648 and fails.
            if (!(rounded >= static_cast<double>(min) && rounded < static_cast<double>(max) + 1.0)) {
                return outside(::Platform::Text::FormatGeneral(value->get<double>(), 17));
            }
            return static_cast<std::int64_t>(rounded);
        }
        case JsonToken::Boolean: return value->get<bool>() ? 1 : 0;
        case JsonToken::Null: return 0;
        case JsonToken::String: {
            const std::string& text = Text(form);
            try {
                const std::int64_t number = ::Platform::Text::ParseInt64(text);
                // This throw is caught by the OverflowError handler below, so the report quotes
                // the text itself, just as it does when the parse overflows.
                if (number < min || number > max) return outside(std::to_string(number));
                return number;
            } catch (const ::Platform::OverflowError&) {
                return outside("\"" + ::Platform::Text::Excerpt(text) + "\"");
            } catch (const ::Platform::FormatError&) {
                Fail("\"" + ::Platform::Text::Excerpt(text) + "\" is not " + std::string(form));
            }
        }
        default: Fail("expected " + std::string(form) + ", found " + std::string(JsonTokenName(TokenType())));
    }
}

std::optional<std::string> JsonProtoReader::ReadString() const {
    if (TokenType() == JsonToken::Null) return std::nullopt;
    return Text("a string");
}

std::int32_t JsonProtoReader::ReadInt32() const {
    // Integer has already checked the range, so the narrowing loses nothing.
    return static_cast<std::int32_t>(Integer(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), "an int32"));
}

std::int64_t JsonProtoReader::ReadInt64() const {
    return Integer(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), "an int64");
}

std::uint64_t JsonProtoReader::ReadUInt64() const {
    const Document* value = _reader.Value();
    const auto outside = [&](const std::string& text) -> std::uint64_t {
        throw ::Platform::OverflowError("Invalid JSON value of \"" + std::string(_reader.LastPropertyName()) + "\": " + text +
                                        " is outside the range of a uint64");
    };
    switch (TokenType()) {
        case JsonToken::Integer:
            if (value->is_number_unsigned()) return value->get<std::uint64_t>();
            // A signed node can still hold a value of zero or more, so only a negative one is
            // refused.
            if (value->get<std::int64_t>() < 0) return outside(std::to_string(value->get<std::int64_t>()));
            return static_cast<std::uint64_t>(value->get<std::int64_t>());
        case JsonToken::Float: {
            const double rounded = std::nearbyint(value->get<double>());
            // The bound is 2^64, exclusive. A value of -0.4 rounds to negative zero, which passes
            // the first comparison and reads as 0; -0.6 rounds to -1 and is refused.
            if (!(rounded >= 0.0 && rounded < 18446744073709551616.0)) return outside(::Platform::Text::FormatGeneral(value->get<double>(), 17));
            return static_cast<std::uint64_t>(rounded);
        }
        case JsonToken::Boolean: return value->get<bool>() ? 1 : 0;
        case JsonToken::Null: return 0;
        case JsonToken::String: {
            std::string_view text = ::Platform::Text::Trim(Text("a uint64"));
            // One plus sign is dropped because from_chars does not accept it.
            if (!text.empty() && text.front() == '+') text.remove_prefix(1);
            std::uint64_t number = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            // The form is judged before the range. On overflow from_chars still moves `end` past
            // all the digits, so "18446744073709551616" gets through here and is reported as out
            // of range, while "12x" stops at the x and is malformed. The first-character test
            // refuses "-1" and "++1".
            if (text.empty() || text.front() < '0' || text.front() > '9' || end != text.data() + text.size()) {
                Fail("\"" + ::Platform::Text::Excerpt(Text("a uint64")) + "\" is not a uint64");
            }
            if (error == std::errc::result_out_of_range) return outside("\"" + ::Platform::Text::Excerpt(text) + "\"");
            return number;
        }
        default: Fail("expected a uint64, found " + std::string(JsonTokenName(TokenType())));
    }
}

double JsonProtoReader::ReadDouble() const {
    const Document* value = _reader.Value();
    switch (TokenType()) {
        case JsonToken::Integer:
            // Each kind is fetched as its own type, so values above the int64 maximum keep their
            // magnitude. Integers beyond 2^53 may be rounded to the nearest double.
            return value->is_number_unsigned() ? static_cast<double>(value->get<std::uint64_t>()) : static_cast<double>(value->get<std::int64_t>());
        case JsonToken::Float: return value->get<double>();
        case JsonToken::Boolean: return value->get<bool>() ? 1.0 : 0.0;
        case JsonToken::Null: return 0.0;
        case JsonToken::String: {
            const std::string& text = Text("a double");
            const auto number = ::Platform::Text::TryParseDouble(text, ::Platform::Text::GroupSeparators::Allowed);
            if (!number) Fail("\"" + ::Platform::Text::Excerpt(text) + "\" is not a double");
            return *number;
        }
        default: Fail("expected a double, found " + std::string(JsonTokenName(TokenType())));
    }
}

bool JsonProtoReader::ReadBoolean() const {
    // Stricter than the number readers: null and numbers are refused, and only a boolean or the
    // words true and false are taken, in any letter case and with surrounding blanks.
    if (TokenType() == JsonToken::Boolean) return _reader.Value()->get<bool>();
    if (TokenType() != JsonToken::String) Fail("expected a boolean, found " + std::string(JsonTokenName(TokenType())));
    const std::string_view text = ::Platform::Text::Trim(Text("a boolean"));
    if (TypedEntities::JsonSupport::EqualsIgnoreCaseAscii(text, "true")) return true;
    if (TypedEntities::JsonSupport::EqualsIgnoreCaseAscii(text, "false")) return false;
    Fail("\"" + ::Platform::Text::Excerpt(Text("a boolean")) + "\" is not a boolean");
}

std::vector<std::uint8_t> JsonProtoReader::ReadBytes() const {
    const std::string& text = Text("Base64 text");
    try {
        return ::Platform::Text::FromBase64(text);
    } catch (const ::Platform::FormatError& error) {
        // Thrown again through Fail so that the message also names the property.
        Fail(error.what());
    }
}

std::int32_t JsonProtoReader::ReadEnum(std::span<const EnumName> names) const {
    const std::string& text = Text("an enum name");
    for (const EnumName& name : names) {
        // Names must match exactly, including case, and the first match wins.
        if (name.Name == text) return name.Value;
    }
    // Numeric text is returned without being looked up in `names`, so the result may be a value
    // that no listed name has. A JSON integer never gets this far, since Text accepts only
    // strings.
    if (const auto number = ::Platform::Text::TryParseInt32(text)) return *number;
    Fail("\"" + ::Platform::Text::Excerpt(text) + "\" names no member of the enum");
}

std::optional<::Platform::DateTime> JsonProtoReader::ParseDate(std::string_view text) {
    // dd:MM:yyyy HH:mm:ss
    constexpr std::string_view pattern = "00:00:0000 00:00:00";
    // With the length fixed and each position checked against the pattern, where 0 stands for a
    // digit and anything else for itself, the offsets used below are within the text and hold
    // digits.
    if (text.size() != pattern.size()) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (pattern[i] == '0' ? !digit : text[i] != pattern[i]) return std::nullopt;
    }
    const auto number = [&](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    const int day = number(0, 2), month = number(3, 2), year = number(6, 4);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    // The year and month are tested before DaysInMonth is called, so it is asked only about a
    // month from 1 to 12. "29:02:2023 10:00:00" has the right shape but yields no date, as that
    // February has 28 days.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > ::Platform::DateTime::DaysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 59) {
        return std::nullopt;
    }
    // The text carries no time zone, hence the unspecified kind.
    return ::Platform::DateTime(year, month, day, hour, minute, second, ::Platform::DateTimeKind::Unspecified);
}

::Platform::DateTime JsonProtoReader::ReadDate() const {
    const std::string& text = Text("a date");
    const auto date = ParseDate(text);
    // ParseDate reports a bad shape and an impossible date alike as empty; here both become a
    // FormatError that names the property.
    if (!date) Fail("\"" + ::Platform::Text::Excerpt(text) + "\" is not a date of the form dd:MM:yyyy HH:mm:ss");
    return *date;
}

::Platform::TimeSpan JsonProtoReader::ReadTimeSpan() const {
    const std::string& text = Text("a duration");
    try {
        return ::Platform::TimeSpan::Parse(text);
    } catch (const ::Platform::FormatError& error) {
        // Only a FormatError is given the property name; any other error from Parse passes through
        // unchanged.
        Fail(error.what());
    }
}

}  // namespace Protobuf
