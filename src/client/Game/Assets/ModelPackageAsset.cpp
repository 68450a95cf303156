/*
 * Reads the config package's raw bytes into an asset without parsing them.
 */
#include "Game/Assets/ModelPackageAsset.h"

#include <utility>

#include "Protobuf/ProtoReader.h"
#include "errors/Error.h"

namespace Game::Assets {

std::optional<ModelPackageAsset> ModelPackageAsset::Load(const Platform::IResourceFolder& resources, std::string_view path) {
    auto bytes = resources.LoadBytes(path);
    if (!bytes) return std::nullopt;
    // Checked before the bytes are moved out; a size equal to the limit passes, and one byte more
    // throws.
    if (bytes->size() > Protobuf::ProtoReader::MaxMessageBytes)
        throw Platform::FormatError("The config package is longer than " + std::to_string(Protobuf::ProtoReader::MaxMessageBytes) + " bytes.");
    ModelPackageAsset asset;
    asset.Data = std::move(*bytes);
    return asset;
}

}  // namespace Game::Assets
