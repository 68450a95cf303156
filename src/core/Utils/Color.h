#pragma once

namespace Util {

// A colour with red, green, blue and alpha in [0, 1].
struct Color {
    float R = 0.0F;
    float G = 0.0F;
    float B = 0.0F;
    float A = 1.0F;

    bool operator==(const Color&) const = default;
};

}  // namespace Util
