#pragma once

// One entry of the config package: a model's name, its registered type name and its bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Protobuf/ProtoObject.h"

namespace Logic::Models::Base {

class ModelData final : public Protobuf::ProtoObject {
public:
    // 0 for the same object, 1 when other is missing, else the ordinal order of the names.
    int CompareTo(const ModelData* other) const;
    // "Name:(<Name>) Type:(<Type>) TableName:(<TableName>)".
    std::string ToString() const;

    std::optional<std::string> Name;
    std::optional<std::string> Type;
    std::optional<std::vector<std::uint8_t>> Data;
    std::optional<std::string> TableName;  // carried, never read
};

}  // namespace Logic::Models::Base
