#include "SoftwarePixels.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace RenderSdl {

namespace {

// x / 255 rounded down, exact for every x below 65535 (all products of two channels), without a
// division.
inline std::uint32_t Div255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// One pixel: `d` under the premultiplied colour (r, g, b) of alpha `a`; the window's alpha blended
// too or kept.
template <bool Alpha>
std::uint32_t Over(std::uint32_t d, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    const std::uint32_t inverse = 255 - a;
    std::uint32_t dr = r + Div255(((d >> 16) & 0xFF) * inverse);
    std::uint32_t dg = g + Div255(((d >> 8) & 0xFF) * inverse);
    std::uint32_t db = b + Div255((d & 0xFF) * inverse);
    std::uint32_t da = Alpha ? a + Div255((d >> 24) * inverse) : d >> 24;
    return da << 24 | dr << 16 | dg << 8 | db;
}

// One source pixel modulated and premultiplied, over `d`.
template <bool Alpha>
std::uint32_t CopyOver(std::uint32_t d, std::uint32_t s, const SDL_Color& m) {
    std::uint32_t a = Div255((s >> 24) * m.a);
    std::uint32_t r = Div255(Div255(((s >> 16) & 0xFF) * m.r) * a);
    std::uint32_t g = Div255(Div255(((s >> 8) & 0xFF) * m.g) * a);
    std::uint32_t b = Div255(Div255((s & 0xFF) * m.b) * a);
    return Over<Alpha>(d, r, g, b, a);
}

#if defined(__SSE2__)
// Four pixels at a time, each channel a 16-bit lane (the products of two channels fit).
inline __m128i Div255(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}
// The lanes of the pixels' alpha (the fourth channel of each) taken from `alpha`, the rest from `rest`.
inline __m128i WithAlpha(__m128i rest, __m128i alpha) {
    const __m128i mask = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    return _mm_or_si128(_mm_andnot_si128(mask, rest), _mm_and_si128(mask, alpha));
}
inline __m128i Broadcast(__m128i alpha) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(alpha, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}
// Two pixels of the window (16-bit lanes) under the premultiplied `source` of alpha `alpha`.
template <bool Alpha>
__m128i Over(__m128i d, __m128i source, __m128i alpha) {
    __m128i out = _mm_add_epi16(source, Div255(_mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), alpha))));
    return Alpha ? out : WithAlpha(out, d);
}
#endif

template <bool Alpha>
void BlendRow(std::uint32_t* row, int count, SDL_Color colour) {
    std::uint32_t a = colour.a;
    std::uint32_t r = Div255(colour.r * a), g = Div255(colour.g * a), b = Div255(colour.b * a);
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i source = _mm_set_epi16(static_cast<short>(a), static_cast<short>(r), static_cast<short>(g), static_cast<short>(b),
                                         static_cast<short>(a), static_cast<short>(r), static_cast<short>(g), static_cast<short>(b));
    const __m128i alpha = _mm_set1_epi16(static_cast<short>(a));
    for (; i + 4 <= count; i += 4) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        __m128i low = Over<Alpha>(_mm_unpacklo_epi8(d, zero), source, alpha);
        __m128i high = Over<Alpha>(_mm_unpackhi_epi8(d, zero), source, alpha);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i) row[i] = Over<Alpha>(row[i], r, g, b, a);
}

template <bool Alpha>
void CopyRow(std::uint32_t* row, const std::uint32_t* source, int count, SDL_Color m) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i modulation = _mm_set_epi16(m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b);
    const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    auto two = [&](__m128i s, __m128i d) {
        __m128i modulated = Div255(_mm_mullo_epi16(s, modulation));  // colour and alpha times the modulation
        __m128i alpha = Broadcast(modulated);
        __m128i premultiplied = WithAlpha(Div255(_mm_mullo_epi16(modulated, alpha)), modulated);
        return Over<Alpha>(d, premultiplied, alpha);
    };
    for (; i + 4 <= count; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        // Four clear pixels (most of a line of text around its letters) leave the window as it is.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphas), zero)) == 0xFFFF) continue;
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        __m128i low = two(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        __m128i high = two(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i) row[i] = CopyOver<Alpha>(row[i], source[i], m);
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
    Uint32 opaque = SDL_MapRGBA(_target->format, colour.r, colour.g, colour.b, 255);
    for (int y = visible.y; y < visible.y + visible.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * _target->pitch) + visible.x;
        if (colour.a == 255) std::fill_n(row, visible.w, opaque);
        else if (_alpha) BlendRow<true>(row, visible.w, colour);
        else BlendRow<false>(row, visible.w, colour);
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
    int sx = visible.x - (at.x + _viewport.x), sy = visible.y - (at.y + _viewport.y);
    for (int y = 0; y < visible.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(visible.y + y) * _target->pitch) + visible.x;
        const auto* in = reinterpret_cast<const std::uint32_t*>(from + static_cast<std::ptrdiff_t>(sy + y) * source.pitch) + sx;
        if (_alpha) CopyRow<true>(row, in, visible.w, modulation);
        else CopyRow<false>(row, in, visible.w, modulation);
    }
    if (SDL_MUSTLOCK(_target)) SDL_UnlockSurface(_target);
    return true;
}

}  // namespace RenderSdl
