#pragma once

// SoftwarePixels: draws the frame's commonest pixels straight into the window's pixels while SDL's
// software renderer draws there: blended plain rectangles (particles, translucent panels),
// unscaled copies of straight-alpha ARGB pictures with a colour and alpha modulation (scaled
// sprite copies) and coverage masks in a colour (lines of text: what the copy of the white line
// drew). SDL's own loops for these take 5 to 14 ns a pixel (its modulated blend is a generic
// per-pixel loop); these are vector loops (PixelKernels.h).
//
// The arithmetic is SDL's: the colour multiplied by the modulation and premultiplied by the alpha,
// then dst = src + dst * (255 - alpha) / 255, each division by 255 exact. What SDL has queued is
// flushed first, so the order of drawing is kept. Anything else (an accelerated renderer, a render
// target, another pixel format, a window surface that must be locked) is refused (false) and left
// to SDL.
//
// Draws are kept, not drawn at once, until Flush: the renderer flushes before anything SDL draws
// into the window and at the end of the frame. A flush draws the kept draws a band of rows at a
// time (BandRows), each band through every draw in order, so an area's draws run while its rows
// are in the cache: the effects drawn last land on rows the screen has just drawn, not on rows the
// rest of the frame pushed out. Every pixel gets the same operations in the same order as when
// drawn at once, so the pixels are the same.

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

#include <SDL_pixels.h>
#include <cstddef>
#include <cstdint>
#include <SDL_rect.h>
#include <vector>

namespace RenderSdl {

// The AVX2 loops (SoftwarePixelsAvx2.cpp, built for AVX2 where the compiler targets x86-64).
template <bool Alpha>
void BlendRowAvx2(std::uint32_t* row, int count, SDL_Color colour);
template <bool Alpha>
void CopyRowAvx2(std::uint32_t* row, const std::uint32_t* source, int count, SDL_Color modulation);
template <bool Alpha>
void CoverRowAvx2(std::uint32_t* row, const std::uint8_t* coverage, int count, SDL_Color colour);
// The same over rectangles of the window (`pitch` pixels a row), as SoftwarePixels draws.
template <bool Alpha>
void BlendRectAvx2(std::uint32_t* window, std::ptrdiff_t pitch, int width, int height, SDL_Color colour);
template <bool Alpha>
void CopyRectAvx2(std::uint32_t* window, std::ptrdiff_t pitch, const std::uint32_t* source, std::ptrdiff_t sourcePitch, int width, int height,
                  SDL_Color modulation);
template <bool Alpha>
void CoverRectAvx2(std::uint32_t* window, std::ptrdiff_t pitch, const std::uint8_t* coverage, std::ptrdiff_t coveragePitch, int width,
                   int height, SDL_Color colour);

class SoftwarePixels final {
public:
    // Rows of the window a flush draws at a time: 64 rows of 1080 pixels are 270 KB, which stay in
    // a core's second-level cache while the band's draws run.
    static constexpr int DefaultBandRows = 64;

    SoftwarePixels(SDL_Window* window, SDL_Renderer* renderer, bool software);

    // Starts a frame: the window's pixels and the view's place in them (the renderer's viewport).
    void BeginFrame(const SDL_Rect& viewport);
    // Ends the frame's direct drawing (the kept draws are drawn; the window's pixels may change
    // before the next frame).
    void EndFrame();
    // Draws what is kept: before SDL draws into the window, so the order of drawing is kept.
    void Flush();
    // The clip rectangle in view pixels (as SDL_RenderSetClipRect takes it); null: none.
    void SetClip(const SDL_Rect* clip);
    bool Active() const { return _target != nullptr; }
    // Fills and copies drawn here so far.
    std::size_t Draws() const { return _draws; }
    // Flushes that drew something, so far.
    std::size_t Flushes() const { return _flushes; }
    // Rows a flush draws at a time (at least 1; a band as tall as the window draws each draw whole).
    void SetBandRows(int rows) { _bandRows = rows > 0 ? rows : 1; }

    // `colour` over the rectangle (view pixels), blended unless it is opaque.
    bool Fill(const SDL_Rect& destination, SDL_Color colour);
    // `source` (ARGB8888, straight alpha), or its `part` (null: all of it), at its own size with its
    // top-left corner at `at`, its colour and alpha multiplied by `modulation`, blended. The pixels
    // are read when the draw is flushed: they must live until the frame ends.
    bool Copy(const SDL_Surface& source, SDL_Point at, SDL_Color modulation, const SDL_Rect* part = nullptr);
    // A coverage mask (`width` x `height` bytes, `width` a row: the alpha of a white line of text)
    // in `colour` with its top-left corner at `at`, blended: what Copy draws of the white line. The
    // coverage must live until the frame ends.
    bool Cover(const std::uint8_t* coverage, int width, int height, SDL_Point at, SDL_Color colour);

private:
    enum class Kind : std::uint8_t { Opaque, Blend, Copy, Cover };
    // One kept draw: where it lands in the window's pixels (cut to the view, the clip and the
    // window) and what lands at its top-left pixel (`Source`, `Stride` elements a row).
    struct Draw {
        Kind Of;
        SDL_Rect Visible;
        SDL_Color Colour;
        const void* Source = nullptr;
        std::ptrdiff_t Stride = 0;
    };

    // The destination in the window's pixels, cut to the view, the clip and the window.
    bool Visible(const SDL_Rect& destination, SDL_Rect& visible) const;
    // Keeps the draw of `rows` (`stride` elements a row, `width` x `height` at `at`) cut to what is
    // visible.
    template <class Element>
    void KeepRows(Kind kind, const Element* rows, std::ptrdiff_t stride, int width, int height, SDL_Point at, SDL_Color colour);
    // Draws the rows [top, bottom) of a kept draw.
    void DrawRows(const Draw& draw, int top, int bottom) const;

    SDL_Window* _window;
    SDL_Renderer* _renderer;
    bool _software;
    SDL_Surface* _target = nullptr;
    bool _alpha = false;  // the window's pixels have an alpha channel to blend too
    SDL_Rect _viewport{0, 0, 0, 0};
    bool _clipped = false;
    SDL_Rect _clip{0, 0, 0, 0};
    std::size_t _draws = 0;
    std::size_t _flushes = 0;
    int _bandRows = DefaultBandRows;
    std::vector<Draw> _kept;
    // A flush's kept draws by band, each band's in order: band b's are _inBand[_bandStart[b]] up to
    // _inBand[_bandStart[b + 1]] (indices into _kept), so a band passes over its own draws only.
    std::vector<std::size_t> _bandStart, _inBand, _cursor;
    int _keptTop = 0, _keptBottom = 0;  // the rows the kept draws cover
};

}  // namespace RenderSdl
