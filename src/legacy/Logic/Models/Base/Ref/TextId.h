/*
 * Keeps one nullable text as a value and leaves ordering and hashing to the shared RefText
 * helpers; a null text and an empty one both count as no value, yet compare as different.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Logic/Models/Base/Ref/RefText.h"

namespace Logic::Models::Base::Ref {

// A value type of the old config: one text, which may be null.
struct TextId {
    std::optional<std::string> Key;
    static TextId Parse(std::string text) { return TextId{std::move(text)}; }
    bool HasValue() const { return Key && !Key->empty(); }
    std::string ToString() const { return Key.value_or(""); }
    bool operator==(const TextId&) const = default;
    static const TextId None;
    int CompareTo(const TextId& other) const { return RefCompare(Key, other.Key); }
    std::int32_t GetHashCode() const { return RefHash(Key); }
    // Needed because the constructor below suppresses the implicit default one, which None relies
    // on.
    TextId() = default;
    explicit TextId(std::optional<std::string> key) : Key(std::move(key)) {}
    explicit operator std::string() const { return Key.value_or(""); }
};

inline const TextId TextId::None{};

}  // namespace Logic::Models::Base::Ref
