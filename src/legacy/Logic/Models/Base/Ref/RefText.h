#pragma once

// What the three reference values (TextId, SpriteRef, AssetRef) share about their one text.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Logic::Models::Base::Ref {

// The text's hash times 397 (wrapping), 0 for a null text.
inline std::int32_t RefHash(const std::optional<std::string>& text) {
    if (!text) return 0;
    const auto hash = static_cast<std::uint32_t>(std::hash<std::string>{}(*text));
    return static_cast<std::int32_t>(hash * 397u);
}

// Ordinal order, a null text before every other: -1, 0 or 1.
inline int RefCompare(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    if (!a || !b) return a ? 1 : (b ? -1 : 0);
    const int order = a->compare(*b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace Logic::Models::Base::Ref
