#pragma once

// SdlRenderer: the video driver of the windowed game. Each frame (phase 5) it clears the window
// (black bars around the letterboxed view, the view in the background colour), keeps the UI
// system's screen size at the view's, and draws the UI system's draw list in order:
//   - images: a plain rectangle without a sprite, else the sprite (SpriteLibrary) simple, sliced
//     (borders keep their size), tiled (whole copies from the bottom-left) or filled (horizontal
//     and vertical by cutting the quads, radial as a fan of triangles about the corner, edge
//     middle or centre); generated sprites are always drawn sliced, so their corners stay round;
//     preserve aspect and the UV rectangle; the "_Grayscale" material value desaturates (0 to 1)
//     and "_Power" twirls the image (turned by 180 degrees and scaled by 1.5 at power 1);
//   - texts: each line from the glyph cache at the font size times the canvas scale, placed by
//     the text's alignment;
//   - particles: their sprites at their positions, sizes, turns and colours;
// each in the item's colour (with the canvas groups' alpha) and clipped to its masks by the
// renderer's clip rectangle. Axis-aligned quads are copied as rectangles (the software renderer's
// fast path); turned or twirled ones and radial fills are drawn as triangles. A sprite drawn whole
// and upright at a size other than its own is copied from a copy scaled to that size
// (ScaledTextureCache), made the second frame it is drawn so and dropped when the view is resized.
// Under SDL's software renderer, blended plain rectangles and unscaled copies of lines of text and
// of scaled sprite copies are blended straight into the window's pixels (SoftwarePixels).
//
// It measures text for layout with the same fonts (MeasureText), and writes the back buffer as
// PNG after the next frame when asked (CaptureAfterNextFrame; the result is read with
// CaptureError, since a driver's exception inside the frame is only logged).

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "FontLibrary.h"
#include "GlyphCache.h"
#include "ScaledTextureCache.h"
#include "SoftwarePixels.h"
#include "SpriteLibrary.h"
#include "engine/IVideoDriver.h"
#include "ui/DrawList.h"

struct SDL_Texture;
struct SDL_Vertex;

namespace Platform {
class IResourceFolder;
}
namespace Platform::Ui {
class Image;
}

namespace RenderSdl {

class SdlWindow;

class SdlRenderer final : public Platform::Engine::IVideoDriver {
public:
    static constexpr Platform::Ui::Color Background = Platform::Ui::Color::Rgba(0x14171FFF);
    static constexpr const char* GrayscaleValue = "_Grayscale";
    static constexpr const char* TwirlValue = "_Power";

    // `resources` may be empty (every sprite generated). Throws Error without the fonts.
    SdlRenderer(SdlWindow& window, const Platform::IResourceFolder* resources);
    ~SdlRenderer() override;

    void DrawFrame(Platform::Engine::Application& app) override;
    Platform::Engine::TextSize MeasureText(std::string_view text, std::string_view font, float size) const override;
    // A PNG's or an icon's pixels; a generated sprite (drawn sliced at any size) asks for the
    // placeholder size. Looking the size up makes the sprite, as drawing it would.
    Platform::Engine::TextSize SpriteSize(std::string_view id) const override;

    // The next frame's back buffer goes to `file`; afterwards CaptureError() is empty on success.
    void CaptureAfterNextFrame(std::filesystem::path file);
    // The window's output size; CaptureScreen is CaptureAfterNextFrame (always true).
    Platform::Engine::ScreenPixels ScreenSize() const override;
    bool CaptureScreen(const std::filesystem::path& file) override;
    bool IsCapturePending() const { return _capture.has_value(); }
    const std::optional<std::string>& CaptureError() const { return _captureError; }

    GlyphCache& Glyphs() { return _glyphs; }
    SpriteLibrary& Sprites() { return _sprites; }
    const ScaledTextureCache& Scaled() const { return _scaled; }
    const SoftwarePixels& Direct() const { return _direct; }
    SoftwarePixels& Direct() { return _direct; }
    // Off: everything is drawn by SDL (tests compare the two).
    void AllowDirectDrawing(bool allowed);
    FontLibrary& Fonts() const { return _fonts; }
    // Items drawn in the last frame.
    std::size_t ItemsDrawn() const { return _items.size(); }

private:
    struct Look;
    struct Quad;

    void DrawItem(const Platform::Ui::DrawItem& item);
    void DrawImage(const Platform::Ui::DrawItem& item, const Platform::Ui::Matrix2D& screen);
    void DrawText(const Platform::Ui::DrawItem& item, const Platform::Ui::Matrix2D& screen);
    void DrawParticles(const Platform::Ui::DrawItem& item, const Platform::Ui::Matrix2D& screen);
    void DrawLook(const Look& look);
    void DrawQuads(const Look& look, SDL_Texture* texture, const std::vector<Quad>& quads);
    void DrawRadial(const Look& look, SDL_Texture* texture);
    void DrawLetter(const Look& look);
    // A line of text at its own size: blended directly when it can be, else by SDL.
    void CopyRun(const GlyphRun& run, const SDL_Rect& destination, SDL_Color colour);
    void SetClip(const Platform::Ui::DrawItem& item, const Platform::Ui::Matrix2D& screen);

    SdlWindow& _window;
    mutable FontLibrary _fonts;
    GlyphCache _glyphs;
    mutable SpriteLibrary _sprites;
    ScaledTextureCache _scaled;
    SoftwarePixels _direct;
    std::vector<Platform::Ui::DrawItem> _items;
    std::vector<Quad> _quads;
    std::vector<SDL_Vertex> _vertices;
    std::vector<SDL_Vertex> _solid;
    std::vector<int> _indices;
    std::vector<int> _solidIndices;
    std::vector<float> _angles;
    bool _directAllowed = true;
    int _viewHeight = 1;
    int _viewWidth = 0;
    bool _clipping = false;
    int _clip[4] = {0, 0, 0, 0};
    bool _clipEmpty = false;
    std::optional<std::filesystem::path> _capture;
    std::optional<std::string> _captureError;
    std::set<std::string, std::less<>> _reported;
};

}  // namespace RenderSdl
