#pragma once

// GlyphCache: rendered lines of text as textures, one per string, font and pixel size, kept
// while they are drawn. A line is rendered white and anti-aliased once; its colour and alpha are
// applied when it is drawn (texture modulation), so a text that fades or changes colour is not
// rendered again. With `keepPixels` (SDL's software renderer) each line also keeps its coverage,
// one byte a pixel (the white line's alpha), which SoftwarePixels blends into the window in the
// text's colour: a quarter of the bytes of the rendered ARGB line. Lines not drawn in the current
// frame are released, oldest first, once the cache holds more than its budget of pixels.

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace RenderSdl {

class FontLibrary;

struct GlyphRun final {
    SDL_Texture* Texture = nullptr;
    // The line's coverage, Width bytes a row (kept only when asked for; empty otherwise).
    std::vector<std::uint8_t> Coverage;
    int Width = 0;
    int Height = 0;
};

// The alpha of a rendered white line (ARGB8888, straight alpha), one byte a pixel, into
// `coverage`; false (and `coverage` left empty) when a pixel that shows is not white, so the
// line is not a coverage mask.
bool CoverageOfWhiteLine(const SDL_Surface& line, std::vector<std::uint8_t>& coverage);

class GlyphCache final {
public:
    // 8 million pixels: 32 MB of textures, a few hundred screens' worth of text.
    static constexpr std::size_t DefaultPixelBudget = std::size_t{8} << 20;

    GlyphCache(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t pixelBudget = DefaultPixelBudget, bool keepPixels = false);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // The run of a line (UTF-8, no line breaks); empty for an empty line. Throws Error when SDL
    // cannot render it.
    const GlyphRun* Get(std::string_view text, std::string_view font, int pixels);
    // Ends a frame: releases what is over the budget and was not drawn in it.
    void EndFrame();

    std::size_t Count() const { return _entries.size(); }
    std::size_t Pixels() const { return _pixels; }
    std::size_t Renders() const { return _renders; }

private:
    struct Entry {
        std::string Key;
        GlyphRun Run;
        long Frame = 0;
    };
    using List = std::list<Entry>;  // most recently drawn first

    SDL_Renderer* _renderer;
    FontLibrary& _fonts;
    std::size_t _budget;
    bool _keepPixels;
    List _lru;
    std::unordered_map<std::string_view, List::iterator> _entries;  // keys point into the list's entries
    std::string _key;     // the lookup key, built without allocating once it is long enough
    std::string _line;    // the line as a terminated string for SDL_ttf
    std::size_t _pixels = 0;
    std::size_t _renders = 0;
    long _frame = 0;
};

}  // namespace RenderSdl
