#pragma once

#include <optional>
#include <string>

namespace Logic::Models::Base::Ref {

// A value type of the old config: one text, which may be null.
struct SpriteRef {
    std::optional<std::string> Path;
    bool operator==(const SpriteRef&) const = default;
};

}  // namespace Logic::Models::Base::Ref
