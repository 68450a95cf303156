#pragma once

// Color: red, green, blue and alpha from 0 to 1, as style tables write them (Rgba(0xRRGGBBAA)).

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::Ui {

struct Color final {
    float R = 1.0f;
    float G = 1.0f;
    float B = 1.0f;
    float A = 1.0f;

    static constexpr Color Rgba(std::uint32_t rgba) {
        return {static_cast<float>((rgba >> 24) & 0xFF) / 255.0f, static_cast<float>((rgba >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgba >> 8) & 0xFF) / 255.0f, static_cast<float>(rgba & 0xFF) / 255.0f};
    }
    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    // "#RRGGBB" or "#RRGGBBAA" (the '#' may be left out). Throws FormatError.
    static Color Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    static constexpr Color Lerp(Color a, Color b, float t) {
        return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
    }
    // Component-wise product (a tint).
    friend constexpr Color operator*(Color a, Color b) { return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A}; }
    friend constexpr bool operator==(Color, Color) = default;

    // "#RRGGBBAA", each channel rounded to 8 bits.
    std::string ToHex() const;
};

}  // namespace Platform::Ui
