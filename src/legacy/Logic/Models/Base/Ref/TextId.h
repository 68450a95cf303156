#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Logic::Models::Base::Ref {

// A value type of the old config: one text, which may be null.
struct TextId {
    std::optional<std::string> Key;
    static TextId Parse(std::string text) { return TextId{std::move(text)}; }
    bool HasValue() const { return Key && !Key->empty(); }
    std::string ToString() const { return Key.value_or(""); }
    bool operator==(const TextId&) const = default;
};

}  // namespace Logic::Models::Base::Ref
