#pragma once

// IVideoDriver: what the application draws with. DrawFrame runs once per frame (phase 5),
// after layout; the driver draws the application's scene. MeasureText gives the size that a
// line of text takes in a font, for layout; a font is named as the resources name it.
// SpriteSize gives the size a sprite asks for in layout: a drawn sprite's pixels, and for one
// the driver only has a placeholder for (and headless, for every sprite) PlaceholderSpriteSize.
// CaptureScreen asks for the picture drawn after the next frame to be written to a PNG file of
// ScreenSize() pixels; a driver that draws nothing (the null driver) says no.

#include <filesystem>
#include <string_view>

namespace Platform::Engine {

class Application;

struct ScreenPixels final {
    int Width = 0;
    int Height = 0;
    bool operator==(const ScreenPixels&) const = default;
};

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
    // The size of the screen's picture in pixels; 0 x 0 where nothing is drawn.
    virtual ScreenPixels ScreenSize() const { return {}; }
    // False when this driver cannot capture the screen (nothing is written).
    virtual bool CaptureScreen(const std::filesystem::path&) { return false; }
};

}  // namespace Platform::Engine
