#pragma once

// SoftwarePixels: draws the frame's commonest pixels straight into the window's pixels while SDL's
// software renderer draws there: blended plain rectangles (particles, translucent panels) and
// unscaled copies of straight-alpha ARGB pictures with a colour and alpha modulation (lines of
// text, scaled sprite copies). SDL's own loops for these take 5 to 14 ns a pixel (its modulated
// blend is a generic per-pixel loop); these are plain loops the compiler vectorises.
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

private:
    // The destination in the window's pixels, cut to the view, the clip and the window.
    bool Visible(const SDL_Rect& destination, SDL_Rect& visible) const;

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
