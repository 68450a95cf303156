#include "SoftwarePixels.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "PixelKernels.h"

namespace RenderSdl {

namespace {

using Filled = void (*)(std::uint32_t*, std::ptrdiff_t, int, int, SDL_Color);
using Copied = void (*)(std::uint32_t*, std::ptrdiff_t, const std::uint32_t*, std::ptrdiff_t, int, int, SDL_Color);
using Covered = void (*)(std::uint32_t*, std::ptrdiff_t, const std::uint8_t*, std::ptrdiff_t, int, int, SDL_Color);

// The loops for this processor: AVX2 where it has it, else SSE2 (every x86-64), else plain C++.
struct Loops {
    Filled Blend[2];  // [window has alpha]
    Copied Copy[2];
    Covered Cover[2];
};

Loops Choose() {
#if defined(BRINDLEMOOR_AVX2_PIXELS)
    if (__builtin_cpu_supports("avx2"))
        return {{&BlendRectAvx2<false>, &BlendRectAvx2<true>},
                {&CopyRectAvx2<false>, &CopyRectAvx2<true>},
                {&CoverRectAvx2<false>, &CoverRectAvx2<true>}};
#endif
#if defined(__SSE2__)
    using Ops = PixelKernels::Sse2;
    return {{&PixelKernels::BlendRect<Ops, false>, &PixelKernels::BlendRect<Ops, true>},
            {&PixelKernels::CopyRect<Ops, false>, &PixelKernels::CopyRect<Ops, true>},
            {&PixelKernels::CoverRect<Ops, false>, &PixelKernels::CoverRect<Ops, true>}};
#else
    return {{&PixelKernels::BlendRectScalar<false>, &PixelKernels::BlendRectScalar<true>},
            {&PixelKernels::CopyRectScalar<false>, &PixelKernels::CopyRectScalar<true>},
            {&PixelKernels::CoverRectScalar<false>, &PixelKernels::CoverRectScalar<true>}};
#endif
}

const Loops& Chosen() {
    static const Loops loops = Choose();
    return loops;
}

bool Intersect(SDL_Rect& rect, const SDL_Rect& with) {
    SDL_Rect result;
    if (!SDL_IntersectRect(&rect, &with, &result)) return false;
    rect = result;
    return true;
}

}  // namespace

SoftwarePixels::SoftwarePixels(SDL_Window* window, SDL_Renderer* renderer, bool software)
    : _window(window), _renderer(renderer), _software(software) {}

void SoftwarePixels::BeginFrame(const SDL_Rect& viewport) {
    _target = nullptr;
    _clipped = false;
    if (!_software || !_window || SDL_GetRenderTarget(_renderer)) return;
    // The software renderer of a window draws into the window's surface: the same pixels.
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (!surface || !surface->format) return;
    Uint32 format = surface->format->format;
    if ((format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) || surface->pitch % 4 != 0) return;
    _target = surface;
    _alpha = format == SDL_PIXELFORMAT_ARGB8888;
    _viewport = viewport;
}

void SoftwarePixels::SetClip(const SDL_Rect* clip) {
    _clipped = clip != nullptr;
    if (clip) _clip = *clip;
}

bool SoftwarePixels::Visible(const SDL_Rect& destination, SDL_Rect& visible) const {
    visible = {destination.x + _viewport.x, destination.y + _viewport.y, destination.w, destination.h};
    if (!Intersect(visible, _viewport)) return false;
    if (_clipped && !Intersect(visible, SDL_Rect{_clip.x + _viewport.x, _clip.y + _viewport.y, _clip.w, _clip.h})) return false;
    return Intersect(visible, SDL_Rect{0, 0, _target->w, _target->h});
}

bool SoftwarePixels::Fill(const SDL_Rect& destination, SDL_Color colour) {
    if (!_target) return false;
    SDL_Rect visible;
    if (colour.a == 0 || !Visible(destination, visible)) return true;
    SDL_RenderFlush(_renderer);  // what SDL has queued lies under this
    ++_draws;
    if (SDL_MUSTLOCK(_target) && SDL_LockSurface(_target) != 0) return false;
    const std::ptrdiff_t pitch = _target->pitch / 4;
    auto* first = static_cast<std::uint32_t*>(_target->pixels) + visible.y * pitch + visible.x;
    if (colour.a == 255) {
        Uint32 opaque = SDL_MapRGBA(_target->format, colour.r, colour.g, colour.b, 255);
        for (int y = 0; y < visible.h; ++y) std::fill_n(first + y * pitch, visible.w, opaque);
    } else {
        Chosen().Blend[_alpha ? 1 : 0](first, pitch, visible.w, visible.h, colour);
    }
    if (SDL_MUSTLOCK(_target)) SDL_UnlockSurface(_target);
    return true;
}

template <class Element, class Blend>
bool SoftwarePixels::BlendRows(const Element* rows, std::ptrdiff_t stride, int width, int height, SDL_Point at, Blend blend) {
    SDL_Rect visible;
    if (!Visible(SDL_Rect{at.x, at.y, width, height}, visible)) return true;
    SDL_RenderFlush(_renderer);  // what SDL has queued lies under this
    ++_draws;
    if (SDL_MUSTLOCK(_target) && SDL_LockSurface(_target) != 0) return false;
    const std::ptrdiff_t pitch = _target->pitch / 4;
    int sx = visible.x - (at.x + _viewport.x), sy = visible.y - (at.y + _viewport.y);
    blend(static_cast<std::uint32_t*>(_target->pixels) + visible.y * pitch + visible.x, pitch, rows + sy * stride + sx, visible.w, visible.h);
    if (SDL_MUSTLOCK(_target)) SDL_UnlockSurface(_target);
    return true;
}

bool SoftwarePixels::Copy(const SDL_Surface& source, SDL_Point at, SDL_Color modulation) {
    if (!_target || !source.format || source.format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(&source) || source.pitch % 4 != 0)
        return false;
    if (modulation.a == 0) return true;
    Copied copy = Chosen().Copy[_alpha ? 1 : 0];
    const std::ptrdiff_t stride = source.pitch / 4;
    return BlendRows(static_cast<const std::uint32_t*>(source.pixels), stride, source.w, source.h, at,
                     [&](std::uint32_t* window, std::ptrdiff_t pitch, const std::uint32_t* from, int w, int h) {
                         copy(window, pitch, from, stride, w, h, modulation);
                     });
}

bool SoftwarePixels::Cover(const std::uint8_t* coverage, int width, int height, SDL_Point at, SDL_Color colour) {
    if (!_target || !coverage) return false;
    if (colour.a == 0) return true;
    Covered cover = Chosen().Cover[_alpha ? 1 : 0];
    return BlendRows(coverage, width, width, height, at,
                     [&](std::uint32_t* window, std::ptrdiff_t pitch, const std::uint8_t* from, int w, int h) {
                         cover(window, pitch, from, width, w, h, colour);
                     });
}

}  // namespace RenderSdl
