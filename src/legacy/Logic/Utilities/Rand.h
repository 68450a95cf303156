#pragma once

// The old game state's random generator: PCG32 (64-bit LCG state, XSH-RR 32-bit output). Its
// state and stream are saved with the game state ("state", "sequence"), so a loaded state goes on
// with the same draws.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Logic/Utilities/Decimal.h"
#include "Protobuf/ProtoObject.h"
#include "errors/Error.h"

namespace Logic::Utilities {

class Rand final : public Protobuf::ProtoObject {
public:
    static constexpr std::uint64_t Increment = 1442695040888963407ULL;  // stream of sequence 0
    static constexpr std::uint64_t Multiplier = 6364136223846793005ULL;
    // A hair above 2^-32, as the old generator had it: the largest samples round to 1.0f.
    static constexpr double DoubleConversion = 2.3283064365387e-10;
    static const Decimal DecimalConversion;  // 2.3283064365387E-10

    // Seeded from the ticks of the local time now.
    Rand();
    explicit Rand(std::int32_t seed);  // sign-extended to 64 bits
    explicit Rand(std::int64_t seed);
    // Both stored unchanged (no seeding).
    Rand(std::uint64_t state, std::uint64_t sequence);

    void Reset();
    void Reset(std::int32_t seed);
    void Reset(std::int64_t seed);
    void Reset(std::uint64_t state, std::uint64_t sequence);

    // The whole seeding: one multiply-add.
    static std::uint64_t GenerateState(std::uint64_t value) { return value * Multiplier + 0x826886B3864A1B1BULL; }

    std::uint64_t State() const { return state; }
    std::uint64_t Sequence() const { return sequence; }

    // One PCG32 step.
    std::uint32_t Sample();
    // 0..2147483646.
    int Next();
    // 0 for 0, else unbiased in 0..maxValue-1.
    std::uint32_t Range(std::uint32_t maxValue);
    // ArgumentOutOfRangeError for a negative bound.
    int Next(int maxValue);
    // ArgumentOutOfRangeError when maxValue < minValue; equal bounds give maxValue without a draw.
    int Next(int minValue, int maxValue);
    double NextDouble();
    float NextFloat();
    Decimal NextDecimal();
    // Fills from the start, four bytes per sample, least significant first.
    void NextBytes(std::span<std::uint8_t> buffer);
    // ArgumentNullError for no buffer.
    void NextBytes(std::vector<std::uint8_t>* buffer);

    std::shared_ptr<Rand> Clone() const { return std::make_shared<Rand>(state, sequence); }

    // ArgumentError for an empty sequence (the pick divides by its length).
    template <typename T>
    T RandomElement(const std::vector<T>& elements) {
        if (elements.empty())
            throw ::Platform::ArgumentError("The sequence has no element to pick. (Parameter 'elements')");
        const int count = static_cast<int>(elements.size());
        return elements[static_cast<std::size_t>(Next(2 * count) % count)];
    }

    // Swaps every position with one drawn from the whole list (not a uniform shuffle; kept as the
    // old state drew it).
    template <typename T>
    void ShuffleList(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) {
            const int j = Next(5 * count) % count;
            using std::swap;
            swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }

    // "State: {0}, Increment: {1}" (the sequence, or the default increment while it is 0).
    std::string ToString() const;

    // Saved members, under these names.
    std::uint64_t state = 0;
    std::uint64_t sequence = 0;
};

}  // namespace Logic::Utilities
