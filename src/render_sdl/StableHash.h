#pragma once

// StableHash: FNV-1a of a text, the same on every run and machine (unlike std::hash), for what is
// generated from an id: a sprite's colour, a sound's pitch.

#include <cstdint>
#include <string_view>

namespace RenderSdl {

constexpr std::uint32_t StableHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace RenderSdl
