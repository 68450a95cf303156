#pragma once

// AssetReferencesAsset: a list of asset references by path, with a lookup rebuilt from the list
// (OnEnable; a path given twice is an ArgumentError). Nothing in the game reads it yet.
//
// AssetExtensions: loading through an asset reference is not supported on this platform: it
// always gives nothing, so the older shop and offer records that name their pictures that way
// show none.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "errors/Error.h"

namespace Game::Assets {

struct AssetReference {
    std::string Path;
    std::string Object;  // the referenced asset's name
};

class AssetReferencesAsset final {
public:
    std::vector<AssetReference> References;
    std::string Version;

    void OnEnable() {
        _assetLookup.clear();
        for (const auto& reference : References) {
            if (!_assetLookup.emplace(reference.Path, reference).second)
                throw Platform::ArgumentError("An item with the same key has already been added. Key: " + reference.Path);
        }
    }
    bool TryGetAsset(const std::string& path, AssetReference& reference) const {
        const auto found = _assetLookup.find(path);
        if (found == _assetLookup.end()) return false;
        reference = found->second;
        return true;
    }

private:
    std::map<std::string, AssetReference> _assetLookup;
};

struct AssetExtensions final {
    AssetExtensions() = delete;
    template <typename T = std::string>
    static std::optional<T> Load(const AssetReference&) {
        return std::nullopt;
    }
};

}  // namespace Game::Assets
