#pragma once

// The one random generator of the process (xoshiro128**, seeded through splitmix64). Its state
// lives here only; everything that draws at random goes through it, directly or through
// EngineRandomSource. It starts from a seed taken from the machine; Seed makes it repeatable.

#include <cstdint>

namespace Platform {

class RandomEngine final {
public:
    static void Seed(uint64_t seed);
    // Uniform in [0, 1], both ends included (one of 2^24 evenly spaced values).
    static float Value();
    // Uniform between the two bounds, both included, in either order.
    static float Range(float min, float max);
    // Uniform in [min, max); min when min >= max (without drawing).
    static int Range(int min, int max);

private:
    static uint32_t NextUInt32();
};

}  // namespace Platform
