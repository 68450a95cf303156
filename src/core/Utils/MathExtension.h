#pragma once

namespace Utils {

class MathExtension final {
public:
    MathExtension() = delete;

    // Maps value from [from1, to1] onto [from2, to2] linearly, in single precision, unclamped.
    static float Remap(float value, float from1, float to1, float from2, float to2) {
        return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
    }
};

}  // namespace Utils
