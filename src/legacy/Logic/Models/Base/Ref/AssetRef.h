#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Logic/Models/Base/Ref/RefText.h"

namespace Logic::Models::Base::Ref {

// A value type of the old config: one text, which may be null.
struct AssetRef {
    std::optional<std::string> Path;
    static AssetRef Parse(std::string text) { return AssetRef{std::move(text)}; }
    bool HasValue() const { return Path && !Path->empty(); }
    std::string ToString() const { return "AssetRef Path: " + Path.value_or(""); }
    bool operator==(const AssetRef&) const = default;
    static const AssetRef None;
    int CompareTo(const AssetRef& other) const { return RefCompare(Path, other.Path); }
    std::int32_t GetHashCode() const { return RefHash(Path); }
};

inline const AssetRef AssetRef::None{};

}  // namespace Logic::Models::Base::Ref
