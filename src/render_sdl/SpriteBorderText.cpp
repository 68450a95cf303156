/*
 * Parses the sidecar text and checks it step by step, giving up with nullopt at the first
 * mismatch; malformed JSON is caught here, so callers meet a single kind of refusal.
 */
#include "SpriteBorderText.h"

#include <limits>

#include "errors/Error.h"
#include "json/Parse.h"

namespace RenderSdl {

std::optional<SpriteBorder> ReadSpriteBorder(std::string_view text) {
    Platform::Json::Document json;
    try {
        json = Platform::Json::Parse(text);
    } catch (const Platform::FormatError&) {
        return std::nullopt;
    }
    if (!json.is_object() || !json.contains("border")) return std::nullopt;
    const auto& border = json["border"];
    if (!border.is_array() || border.size() != 4) return std::nullopt;
    float sides[4];
    for (std::size_t i = 0; i < 4; ++i) {
        // Tested before the conversion, which would throw on a string or null.
        if (!border[i].is_number()) return std::nullopt;
        const double side = border[i].get<double>();
        // Also refuses NaN; a double past the float range would be stored as infinity.
        if (!(side >= 0 && side <= std::numeric_limits<float>::max())) return std::nullopt;
        sides[i] = static_cast<float>(side);
    }
    return SpriteBorder{sides[0], sides[1], sides[2], sides[3]};
}

}  // namespace RenderSdl
