#pragma once

// A source of random draws, so that code which draws can be given a scripted source in tests.
// The operations and their ranges are those of RandomEngine.

namespace Platform {

class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // Uniform in [0, 1], both ends included.
    virtual float Value() = 0;
    // Uniform between the two bounds, both included.
    virtual float Range(float min, float max) = 0;
    // Uniform in [min, max); min when min >= max.
    virtual int Range(int min, int max) = 0;
};

}  // namespace Platform
