#pragma once

// ModelPackageAsset: the previous generation's config package as a resource. Data is the
// package's binary form (a ModelPackage, read by ModelDatabase::FromBytes); the resource file holds
// exactly those bytes. Version, Hash and Serializer describe the package where its maker gives
// them; this resources folder has no place for them, so they stay empty and nothing reads them.
// Only the previous generation's config reader (LocalBalanceReader) loads it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/IResourceFolder.h"

namespace Game::Assets {

struct ModelPackageAsset {
    static constexpr std::string_view ResourcePath = "Generated/ModelsPackage";

    std::vector<std::uint8_t> Data;
    std::string Version;
    std::string Hash;
    std::string Serializer;

    // The asset at `path`; none when there is no such resource. A file longer than
    // ProtoReader::MaxMessageBytes is FormatError "The config package is longer than 67108864
    // bytes." (the limit the package reader keeps too).
    static std::optional<ModelPackageAsset> Load(const Platform::IResourceFolder& resources, std::string_view path = ResourcePath);
};

}  // namespace Game::Assets
