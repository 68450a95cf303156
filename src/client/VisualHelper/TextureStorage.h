#pragma once

// TextureStorage: a table of textures by name. Nothing reads it yet.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace DefaultNamespace {

class TextureStorage final {
public:
    explicit TextureStorage(std::vector<std::string> textures = {}) : _textures(std::move(textures)) {}

    // The first texture of that name, or none.
    std::optional<std::string> GetTexture(std::string_view name) const;

private:
    std::vector<std::string> _textures;
};

}  // namespace DefaultNamespace
