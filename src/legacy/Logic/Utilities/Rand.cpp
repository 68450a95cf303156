/*
 * Every draw goes through Sample, which advances the saved state one step; the other methods
 * reject, scale or split its output. Rejection can consume extra samples, so changing how or when
 * a method draws alters all later results from a saved state.
 */
#include "Logic/Utilities/Rand.h"

#include <fmt/format.h>

#include "time/LocalTimeZone.h"

namespace Logic::Utilities {

const Decimal Rand::DecimalConversion = Decimal(23283064365387U, 23);

Rand::Rand() { Reset(); }
Rand::Rand(std::int32_t seed) { Reset(seed); }
Rand::Rand(std::int64_t seed) { Reset(seed); }
Rand::Rand(std::uint64_t state, std::uint64_t sequence) { Reset(state, sequence); }

void Rand::Reset() { Reset(::Platform::LocalTimeZone::Current().Now().Ticks()); }

void Rand::Reset(std::int32_t seed) { Reset(static_cast<std::int64_t>(seed)); }

void Rand::Reset(std::int64_t seed) {
    state = GenerateState(static_cast<std::uint64_t>(seed));
    // Sequence 0 makes Sample use the default increment, so seeded generators differ only in their
    // state.
    sequence = 0;
}

void Rand::Reset(std::uint64_t newState, std::uint64_t newSequence) {
    state = newState;
    sequence = newSequence;
}

std::uint32_t Rand::Sample() {
    const std::uint64_t old = state;
    // The increment must be odd for the full 2^64 period; sequence 5 gives 11.
    const std::uint64_t inc = sequence != 0 ? 2 * sequence + 1 : Increment;
    state = old * Multiplier + inc;
    const auto x = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
    const auto rot = static_cast<unsigned>(old >> 59);
    // Rotates right by rot. The mask turns a shift by 32, undefined when rot is 0, into a shift by
    // 0.
    return (x >> rot) | (x << ((32 - rot) & 31));
}

int Rand::Next() {
    // Dropping 0 and 1 leaves 2^32 - 2 samples, exactly twice 2147483647, so each remainder is
    // equally likely.
    std::uint32_t sample = Sample();
    while (sample < 2) sample = Sample();
    return static_cast<int>(sample % 2147483647U);
}

std::uint32_t Rand::Range(std::uint32_t maxValue) {
    if (maxValue == 0) return 0;
    // This equals 2^32 mod maxValue. For 10 it is 6: samples 0 to 5 are redrawn and the rest
    // divide evenly.
    const auto threshold = static_cast<std::uint32_t>((0x100000000ULL - maxValue) % maxValue);
    std::uint32_t sample = Sample();
    while (sample < threshold) sample = Sample();
    return sample % maxValue;
}

int Rand::Next(int maxValue) {
    if (maxValue < 0)
        throw ::Platform::ArgumentOutOfRangeError("Max value must be larger or equal to 0. (Parameter 'maxValue')");
    return static_cast<int>(Range(static_cast<std::uint32_t>(maxValue)));
}

int Rand::Next(int minValue, int maxValue) {
    if (maxValue < minValue)
        throw ::Platform::ArgumentOutOfRangeError("Min value must be smaller than max value. (Parameter 'minValue')");
    if (maxValue == minValue) return maxValue;
    // Unsigned subtraction holds widths beyond int: -2000000000 to 2000000000 gives 4000000000.
    const std::uint32_t span = static_cast<std::uint32_t>(maxValue) - static_cast<std::uint32_t>(minValue);
    return static_cast<int>(static_cast<std::int64_t>(minValue) + Range(span));
}

double Rand::NextDouble() { return Sample() * DoubleConversion; }

float Rand::NextFloat() { return static_cast<float>(Sample() * DoubleConversion); }

// The coefficient stays near 10^23 at most, well within 96 bits, so this product cannot overflow.
Decimal Rand::NextDecimal() { return Decimal::FromUInt32(Sample()) * DecimalConversion; }

void Rand::NextBytes(std::span<std::uint8_t> buffer) {
    std::size_t i = 0;
    while (i < buffer.size()) {
        // A partial last group still costs a whole sample: 5 bytes take two.
        std::uint32_t sample = Sample();
        for (int b = 0; b < 4 && i < buffer.size(); ++b, ++i) {
            buffer[i] = static_cast<std::uint8_t>(sample & 0xFF);
            sample >>= 8;
        }
    }
}

void Rand::NextBytes(std::vector<std::uint8_t>* buffer) {
    if (!buffer) throw ::Platform::ArgumentNullError("Value cannot be null. (Parameter 'buffer')");
    NextBytes(std::span<std::uint8_t>(*buffer));
}

std::string Rand::ToString() const {
    return fmt::format("State: {}, Increment: {}", state, sequence != 0 ? sequence : Increment);
}

}  // namespace Logic::Utilities
