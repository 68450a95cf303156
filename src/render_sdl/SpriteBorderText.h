#pragma once

// The border of a sliced sprite, from the text of its ".json" next to the PNG: {"border": [left,
// bottom, right, top]}, four numbers from 0 up to the largest float. Anything else (not JSON, no
// border, another count, a negative, a number past the float range) is no border.

#include <optional>
#include <string_view>

#include "SpriteLibrary.h"

namespace RenderSdl {

std::optional<SpriteBorder> ReadSpriteBorder(std::string_view text);

}  // namespace RenderSdl
