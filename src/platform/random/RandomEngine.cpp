#include "random/RandomEngine.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <random>

namespace Platform {

namespace {

struct EngineState {
    std::array<uint32_t, 4> Words;
};

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

EngineState FromSeed(uint64_t seed) {
    // splitmix64 never gives four zero words, which xoshiro must not start from.
    const uint64_t a = SplitMix64(seed);
    const uint64_t b = SplitMix64(seed);
    return {{static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
             static_cast<uint32_t>(b >> 32)}};
}

EngineState& State() {
    static EngineState state = [] {
        std::random_device device;
        const uint64_t seed = (static_cast<uint64_t>(device()) << 32) ^ device() ^
                              static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        return FromSeed(seed);
    }();
    return state;
}

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

void RandomEngine::Seed(uint64_t seed) { State() = FromSeed(seed); }

uint32_t RandomEngine::NextUInt32() {
    auto& s = State().Words;
    const uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

float RandomEngine::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1 as well as 0.
    return static_cast<float>(static_cast<double>(NextUInt32() >> 8) / 16'777'215.0);
}

float RandomEngine::Range(float min, float max) {
    const double t = Value();
    // Weighted sum rather than min + (max - min) * t: both ends come out exactly and a span as
    // wide as the whole float range cannot overflow.
    const double value = static_cast<double>(min) * (1.0 - t) + static_cast<double>(max) * t;
    return std::clamp(static_cast<float>(value), std::min(min, max), std::max(min, max));
}

int RandomEngine::Range(int min, int max) {
    if (min >= max) return min;
    // Lemire's multiply-and-reject: uniform over the span without modulo bias.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    uint64_t product = static_cast<uint64_t>(NextUInt32()) * span;
    if (static_cast<uint32_t>(product) < span) {
        const uint32_t threshold = (0u - span) % span;
        while (static_cast<uint32_t>(product) < threshold) product = static_cast<uint64_t>(NextUInt32()) * span;
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32));
}

}  // namespace Platform
