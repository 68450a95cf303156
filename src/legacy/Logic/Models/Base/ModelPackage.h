#pragma once

// The config package: every config model of the game as one entry each, in load order, and the
// package's version. Hash and Schema travel with it and are never checked.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Logic/Models/Base/ModelData.h"
#include "Protobuf/ProtoObject.h"

namespace Logic::Models::Base {

class ModelPackage final : public Protobuf::ProtoObject {
public:
    // "Name:(<Name>) Version:(<Version>) Hash:(<Hash>) Schema:(<Schema>)]".
    std::string ToString() const;

    std::optional<std::string> Name;
    std::optional<std::string> Version;
    std::optional<std::vector<std::shared_ptr<ModelData>>> Data;
    std::optional<std::string> Hash;
    std::optional<std::string> Schema;
};

}  // namespace Logic::Models::Base
