#pragma once

// StableHash: FNV-1a of a text, the same on every run and machine (unlike std::hash), for what is
// derived from an id: a generated sprite's colour, a generated sound's pitch and length.

#include <cstdint>
#include <string_view>

namespace Platform::Text {

constexpr std::uint32_t StableHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// The 64-bit FNV-1a, where fewer collisions matter more than size (a file name made from an id).
constexpr std::uint64_t StableHash64(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace Platform::Text
