#pragma once

// The list of assets and sprites a package version names. Not a config model: it has a stored
// form and nothing else uses it.

#include <optional>
#include <string>
#include <vector>

#include "Logic/Models/Base/Ref/AssetRef.h"
#include "Logic/Models/Base/Ref/SpriteRef.h"
#include "Protobuf/ProtoObject.h"

namespace Logic::Models::Base {

class ModelAssets final : public Protobuf::ProtoObject {
public:
    // "ModelAssets Name:<Name>, Version:<Version>".
    std::string ToString() const { return "ModelAssets Name:" + Name.value_or("") + ", Version:" + Version.value_or(""); }

    std::optional<std::string> Name;
    std::optional<std::string> Version;
    std::optional<std::vector<Ref::AssetRef>> Assets;
    std::optional<std::vector<Ref::SpriteRef>> Sprites;
};

}  // namespace Logic::Models::Base
