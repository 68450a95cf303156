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
// target, another pixel format) is refused (false) and left to SDL.

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

#include <SDL_pixels.h>
#include <cstddef>
#include <cstdint>
#include <SDL_rect.h>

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
    SoftwarePixels(SDL_Window* window, SDL_Renderer* renderer, bool software);

    // Starts a frame: the window's pixels and the view's place in them (the renderer's viewport).
    void BeginFrame(const SDL_Rect& viewport);
    // Ends the frame's direct drawing (the window's pixels may change before the next frame).
    void EndFrame() { _target = nullptr; }
    // The clip rectangle in view pixels (as SDL_RenderSetClipRect takes it); null: none.
    void SetClip(const SDL_Rect* clip);
    bool Active() const { return _target != nullptr; }
    // Fills and copies drawn here so far.
    std::size_t Draws() const { return _draws; }

    // `colour` over the rectangle (view pixels), blended unless it is opaque.
    bool Fill(const SDL_Rect& destination, SDL_Color colour);
    // `source` (ARGB8888, straight alpha) at its own size with its top-left corner at `at`, its
    // colour and alpha multiplied by `modulation`, blended.
    bool Copy(const SDL_Surface& source, SDL_Point at, SDL_Color modulation);
    // A coverage mask (`width` x `height` bytes, `width` a row: the alpha of a white line of text)
    // in `colour` with its top-left corner at `at`, blended: what Copy draws of the white line.
    bool Cover(const std::uint8_t* coverage, int width, int height, SDL_Point at, SDL_Color colour);

private:
    // The destination in the window's pixels, cut to the view, the clip and the window.
    bool Visible(const SDL_Rect& destination, SDL_Rect& visible) const;
    // Blends `rows` of `stride` source elements a row at `at` with `blend(window, pitch, source,
    // width, height)` (pitches in elements) over what is visible; false when the window's pixels
    // cannot be had.
    template <class Element, class Blend>
    bool BlendRows(const Element* rows, std::ptrdiff_t stride, int width, int height, SDL_Point at, Blend blend);

    SDL_Window* _window;
    SDL_Renderer* _renderer;
    bool _software;
    SDL_Surface* _target = nullptr;
    bool _alpha = false;  // the window's pixels have an alpha channel to blend too
    SDL_Rect _viewport{0, 0, 0, 0};
    bool _clipped = false;
    SDL_Rect _clip{0, 0, 0, 0};
    std::size_t _draws = 0;
};

}  // namespace RenderSdl
