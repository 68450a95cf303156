#pragma once

// What every config model of the old package is: an object with a unique Name, by which it is
// stored and by which other models refer to it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Protobuf/ProtoObject.h"

namespace Logic::Models::Base {

class Model : public Protobuf::ProtoObject {
public:
    std::optional<std::string> Name;

    // The hash of Name (0 without one), for models whose hash is their name's.
    std::int32_t NameHash() const { return Name ? static_cast<std::int32_t>(std::hash<std::string>{}(*Name)) : 0; }
};

}  // namespace Logic::Models::Base
