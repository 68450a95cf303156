#include "SoftwarePixels.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "PixelKernels.h"

namespace RenderSdl {

namespace {

using Row = void (*)(std::uint32_t*, int, SDL_Color);
using CopiedRow = void (*)(std::uint32_t*, const std::uint32_t*, int, SDL_Color);

// The loops for this processor: AVX2 where it has it, else SSE2 (every x86-64), else plain C++.
struct Loops {
    Row Blend[2];
    CopiedRow Copy[2];  // [window has alpha]
};

Loops Choose() {
#if defined(BRINDLEMOOR_AVX2_PIXELS)
    if (__builtin_cpu_supports("avx2")) return {{&BlendRowAvx2<false>, &BlendRowAvx2<true>}, {&CopyRowAvx2<false>, &CopyRowAvx2<true>}};
#endif
#if defined(__SSE2__)
    using Ops = PixelKernels::Sse2;
    return {{&PixelKernels::BlendRow<Ops, false>, &PixelKernels::BlendRow<Ops, true>},
            {&PixelKernels::CopyRow<Ops, false>, &PixelKernels::CopyRow<Ops, true>}};
#else
    return {{&PixelKernels::BlendRowScalar<false>, &PixelKernels::BlendRowScalar<true>},
            {&PixelKernels::CopyRowScalar<false>, &PixelKernels::CopyRowScalar<true>}};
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
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return;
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
    auto* pixels = static_cast<std::uint8_t*>(_target->pixels);
    Row blend = Chosen().Blend[_alpha ? 1 : 0];
    Uint32 opaque = SDL_MapRGBA(_target->format, colour.r, colour.g, colour.b, 255);
    for (int y = visible.y; y < visible.y + visible.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * _target->pitch) + visible.x;
        if (colour.a == 255) std::fill_n(row, visible.w, opaque);
        else blend(row, visible.w, colour);
    }
    if (SDL_MUSTLOCK(_target)) SDL_UnlockSurface(_target);
    return true;
}

bool SoftwarePixels::Copy(const SDL_Surface& source, SDL_Point at, SDL_Color modulation) {
    if (!_target || !source.format || source.format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(&source)) return false;
    SDL_Rect visible;
    if (modulation.a == 0 || !Visible(SDL_Rect{at.x, at.y, source.w, source.h}, visible)) return true;
    SDL_RenderFlush(_renderer);
    ++_draws;
    if (SDL_MUSTLOCK(_target) && SDL_LockSurface(_target) != 0) return false;
    auto* pixels = static_cast<std::uint8_t*>(_target->pixels);
    const auto* from = static_cast<const std::uint8_t*>(source.pixels);
    CopiedRow copy = Chosen().Copy[_alpha ? 1 : 0];
    int sx = visible.x - (at.x + _viewport.x), sy = visible.y - (at.y + _viewport.y);
    for (int y = 0; y < visible.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(visible.y + y) * _target->pitch) + visible.x;
        const auto* in = reinterpret_cast<const std::uint32_t*>(from + static_cast<std::ptrdiff_t>(sy + y) * source.pitch) + sx;
        copy(row, in, visible.w, modulation);
    }
    if (SDL_MUSTLOCK(_target)) SDL_UnlockSurface(_target);
    return true;
}

}  // namespace RenderSdl
