#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Logic/Models/Base/Ref/RefText.h"

namespace Logic::Models::Base::Ref {

// A value type of the old config: one text, which may be null.
struct SpriteRef {
    std::optional<std::string> Path;
    static SpriteRef Parse(std::string text) { return SpriteRef{std::move(text)}; }
    bool HasValue() const { return Path && !Path->empty(); }
    std::string ToString() const { return "SpriteRef Path: " + Path.value_or(""); }
    bool operator==(const SpriteRef&) const = default;
    static const SpriteRef None;
    int CompareTo(const SpriteRef& other) const { return RefCompare(Path, other.Path); }
    std::int32_t GetHashCode() const { return RefHash(Path); }
};

inline const SpriteRef SpriteRef::None{};

}  // namespace Logic::Models::Base::Ref
