#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Logic::Models::Base::Ref {

// A value type of the old config: one text, which may be null.
struct AssetRef {
    std::optional<std::string> Path;
    static AssetRef Parse(std::string text) { return AssetRef{std::move(text)}; }
    bool HasValue() const { return Path && !Path->empty(); }
    std::string ToString() const { return "AssetRef Path: " + Path.value_or(""); }
    bool operator==(const AssetRef&) const = default;
};

}  // namespace Logic::Models::Base::Ref
