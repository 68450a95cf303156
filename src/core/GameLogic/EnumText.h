#pragma once

// Enumeration names for messages and for ids that name an enumeration member in balance data
// (a rarity in a reward or condition id). They use the name tables that the JSON records use.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "errors/Error.h"
#include "json/Fields.h"

namespace GameLogic {

// The member's name; a value without a name as its number.
template <typename E>
    requires std::is_enum_v<E>
std::string EnumText(E value) {
    if constexpr (Platform::Json::NamedEnum<E>) {
        for (const auto& entry : Platform::Json::EnumNames<E>::List) {
            if (entry.Value == value) return std::string(entry.Name);
        }
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// The member of exactly that name (case-sensitive); nothing for any other text.
template <Platform::Json::NamedEnum E>
std::optional<E> TryParseEnumName(std::string_view text) {
    for (const auto& entry : Platform::Json::EnumNames<E>::List) {
        if (entry.Name == text) return entry.Value;
    }
    return std::nullopt;
}

// As TryParseEnumName; text that names no member is an ArgumentError
// "Requested value '{text}' was not found.".
template <Platform::Json::NamedEnum E>
E ParseEnumName(std::string_view text) {
    if (auto value = TryParseEnumName<E>(text)) return *value;
    throw Platform::ArgumentError("Requested value '" + std::string(text) + "' was not found.");
}

}  // namespace GameLogic
