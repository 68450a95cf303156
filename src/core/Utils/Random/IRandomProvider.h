#pragma once

// The random source of a world. The game logic draws only through it, so that a test can script
// the draws.

namespace Utils::Random {

class IRandomProvider {
public:
    virtual ~IRandomProvider() = default;
    // Uniform in [0, 1], both ends included.
    virtual float Next() = 0;
    // Uniform between the bounds, both included.
    virtual float Range(float min, float max) = 0;
    // Uniform in [min, max): min included, max excluded.
    virtual int Range(int min, int max) = 0;
};

}  // namespace Utils::Random
