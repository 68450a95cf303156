#pragma once

#include <optional>
#include <string>

namespace Logic::Models::Base::Ref {

// A value type of the old config: one text, which may be null.
struct TextId {
    std::optional<std::string> Key;
    bool operator==(const TextId&) const = default;
};

}  // namespace Logic::Models::Base::Ref
