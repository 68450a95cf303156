#pragma once

// Small helpers shared by the JSON converters of the typed values: the name of a token's kind for
// error messages, member lookup with the reader's name rules, and the refusal of a wrong kind.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "errors/Error.h"
#include "json/Fields.h"

namespace TypedEntities::JsonSupport {

// ASCII-only case folding: ids and member names are plain ASCII, and the result must not depend on
// the process locale.
constexpr char ToLowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

inline bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
    }
    return true;
}

// The member `name` of a JSON object: the exact name first, then the first member whose name
// matches ignoring case. nullptr when absent.
template <typename BasicJsonType>
const BasicJsonType* FindMember(const BasicJsonType& object, std::string_view name) {
    auto exact = object.find(std::string(name));
    if (exact != object.end()) return &*exact;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (EqualsIgnoreCaseAscii(it.key(), name)) return &*it;
    }
    return nullptr;
}

// The member `name`, or nullptr when it is absent or JSON null (both mean "not set").
template <typename BasicJsonType>
const BasicJsonType* FindSetMember(const BasicJsonType& object, std::string_view name) {
    const BasicJsonType* member = FindMember(object, name);
    return (member != nullptr && !member->is_null()) ? member : nullptr;
}

// Throws the FormatError for a token of the wrong kind, e.g.
// "Expected a string or null for ItemId, got number".
template <typename BasicJsonType>
[[noreturn]] void ThrowWrongKind(const BasicJsonType& token, std::string_view expected, std::string_view typeName) {
    throw Platform::FormatError("Expected " + std::string(expected) + " for " + std::string(typeName) + ", got " +
                                std::string(token.type_name()));
}

// Reads an enumeration that is not a flag set: a JSON integer that is one of its values, or the name
// of a value (exact, then ignoring case), from its Platform::Json::EnumNames table. Anything else is
// a FormatError.
template <typename Enum, typename BasicJsonType>
Enum ReadNamedEnum(const BasicJsonType& json, std::string_view typeName) {
    const auto& names = Platform::Json::EnumNames<Enum>::List;
    if (json.is_number_integer()) {
        const auto value = json.template get<std::int64_t>();
        for (const auto& entry : names) {
            if (static_cast<std::int64_t>(entry.Value) == value) return entry.Value;
        }
        throw Platform::FormatError(std::to_string(value) + " is not a value of " + std::string(typeName));
    }
    if (json.is_string()) {
        const auto& text = json.template get_ref<const typename BasicJsonType::string_t&>();
        for (const auto& entry : names) {
            if (entry.Name == text) return entry.Value;
        }
        for (const auto& entry : names) {
            if (EqualsIgnoreCaseAscii(entry.Name, text)) return entry.Value;
        }
        throw Platform::FormatError("\"" + std::string(text) + "\" is not a name of " + std::string(typeName));
    }
    ThrowWrongKind(json, "an integer or a name", typeName);
}

}  // namespace TypedEntities::JsonSupport
