#pragma once

#include <optional>
#include <string>

namespace Logic::Models::Base::Ref {

// A value type of the old config: one text, which may be null.
struct AssetRef {
    std::optional<std::string> Path;
    bool operator==(const AssetRef&) const = default;
};

}  // namespace Logic::Models::Base::Ref
