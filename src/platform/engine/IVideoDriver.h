#pragma once

// IVideoDriver: what the application draws with. DrawFrame runs once per frame (phase 5),
// after layout; the driver draws the application's scene. MeasureText gives the size that a
// line of text takes in a font, for layout; a font is named as the resources name it.
// SpriteSize gives the size a sprite asks for in layout: a drawn sprite's pixels, and for one
// the driver only has a placeholder for (and headless, for every sprite) PlaceholderSpriteSize.

#include <string_view>

namespace Platform::Engine {

class Application;

struct TextSize final {
    float Width = 0.0f;
    float Height = 0.0f;
    bool operator==(const TextSize&) const = default;
};

class IVideoDriver {
public:
    static constexpr TextSize PlaceholderSpriteSize{96.0f, 96.0f};

    virtual ~IVideoDriver() = default;
    virtual void DrawFrame(Application& app) = 0;
    // `text` is UTF-8; `size` the font size in pixels.
    virtual TextSize MeasureText(std::string_view text, std::string_view font, float size) const = 0;
    virtual TextSize SpriteSize(std::string_view) const { return PlaceholderSpriteSize; }
};

}  // namespace Platform::Engine
