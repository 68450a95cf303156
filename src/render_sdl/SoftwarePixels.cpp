/*
 * Collects a frame's fills, copies and coverage masks and blends them into the window surface in
 * bands of rows. BeginFrame decides whether that surface can be written; without a target, Fill,
 * Copy and Cover return false and the caller has to draw another way. Otherwise KeepRows cuts each
 * draw to its visible part and stores it. Flush sorts the kept draws into bands and hands each
 * piece to DrawRows, which calls the loops chosen once for the processor.
 */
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
    // DrawRows indexes all three arrays with the same 0 or 1, so each must list its version
    // without alpha first.
    Filled Blend[2];  // [window has alpha]
    Copied Copy[2];
    Covered Cover[2];
};

// AVX2 is tested for while running, SSE2 only when compiling. The order inside the braces must
// match the members of Loops.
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

// The static is initialised on the first call, so the processor is asked only once.
const Loops& Chosen() {
    static const Loops loops = Choose();
    return loops;
}

// Leaves `rect` as it was when the two do not overlap.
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
    // Clearing the target first means that every early return below leaves direct drawing off for
    // this frame. Draws still kept from before are dropped, not drawn.
    _target = nullptr;
    _clipped = false;
    _kept.clear();
    if (!_software || !_window || SDL_GetRenderTarget(_renderer)) return;
    // The software renderer of a window draws into the window's surface: the same pixels.
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (!surface || !surface->format || SDL_MUSTLOCK(surface)) return;
    Uint32 format = surface->format->format;
    // Both formats hold a pixel in 32 bits with the colours in the same places; RGB888 merely
    // leaves the top byte unused. A pitch divisible by 4 lets rows be stepped in whole pixels.
    if ((format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) || surface->pitch % 4 != 0) return;
    _target = surface;
    _alpha = format == SDL_PIXELFORMAT_ARGB8888;
    _viewport = viewport;
}

void SoftwarePixels::EndFrame() {
    // Must come before the target is cleared, since DrawRows writes through it.
    Flush();
    _target = nullptr;
}

void SoftwarePixels::SetClip(const SDL_Rect* clip) {
    // Only draws kept from now on are affected: earlier ones were already cut when kept, so a
    // change of clip needs no flush.
    _clipped = clip != nullptr;
    if (clip) _clip = *clip;
}

bool SoftwarePixels::Visible(const SDL_Rect& destination, SDL_Rect& visible) const {
    // Moves view pixels to window pixels. With the view at x = 100, a destination at x = -10 and
    // 50 wide covers 90 to 140 and is cut to 100 to 140. The target must be set, as its size is
    // the last cut.
    visible = {destination.x + _viewport.x, destination.y + _viewport.y, destination.w, destination.h};
    if (!Intersect(visible, _viewport)) return false;
    if (_clipped && !Intersect(visible, SDL_Rect{_clip.x + _viewport.x, _clip.y + _viewport.y, _clip.w, _clip.h})) return false;
    return Intersect(visible, SDL_Rect{0, 0, _target->w, _target->h});
}

template <class Element>
void SoftwarePixels::KeepRows(Kind kind, const Element* rows, std::ptrdiff_t stride, int width, int height, SDL_Point at, SDL_Color colour) {
    SDL_Rect visible;
    if (!Visible(SDL_Rect{at.x, at.y, width, height}, visible)) return;
    ++_draws;
    const Element* first = nullptr;
    // Skips the rows and columns cut off at the top and left: a picture placed at window x = 90
    // but visible from 100 starts 10 elements into its row. Fills have no rows and keep a null
    // source.
    if (rows) first = rows + (visible.y - (at.y + _viewport.y)) * stride + (visible.x - (at.x + _viewport.x));
    if (_kept.empty()) {
        _keptTop = visible.y;
        _keptBottom = visible.y + visible.h;
    } else {
        _keptTop = std::min(_keptTop, visible.y);
        _keptBottom = std::max(_keptBottom, visible.y + visible.h);
    }
    _kept.push_back({kind, visible, colour, first, stride});
}

bool SoftwarePixels::Fill(const SDL_Rect& destination, SDL_Color colour) {
    if (!_target) return false;
    // A fully transparent draw changes nothing, yet it counts as handled, so the caller does not
    // pass it on to SDL.
    if (colour.a == 0) return true;
    KeepRows<std::uint32_t>(colour.a == 255 ? Kind::Opaque : Kind::Blend, nullptr, 0, destination.w, destination.h, {destination.x, destination.y},
                            colour);
    return true;
}

bool SoftwarePixels::Copy(const SDL_Surface& source, SDL_Point at, SDL_Color modulation, const SDL_Rect* part) {
    if (!_target || !source.format || source.format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(&source) || source.pitch % 4 != 0)
        return false;
    SDL_Rect whole{0, 0, source.w, source.h};
    SDL_Rect from = part ? *part : whole;
    // A part reaching outside the picture is refused, not cut, because the loops would read beyond
    // its pixels.
    if (from.x < 0 || from.y < 0 || from.w < 0 || from.h < 0 || from.x + from.w > source.w || from.y + from.h > source.h) return false;
    if (modulation.a == 0) return true;
    const std::ptrdiff_t stride = source.pitch / 4;
    KeepRows(Kind::Copy, static_cast<const std::uint32_t*>(source.pixels) + from.y * stride + from.x, stride, from.w, from.h, at, modulation);
    return true;
}

bool SoftwarePixels::Cover(const std::uint8_t* coverage, int width, int height, SDL_Point at, SDL_Color colour) {
    if (!_target || !coverage) return false;
    if (colour.a == 0) return true;
    // The width doubles as the stride because the mask's rows are packed without padding.
    KeepRows(Kind::Cover, coverage, width, width, height, at, colour);
    return true;
}

void SoftwarePixels::DrawRows(const Draw& draw, int top, int bottom) const {
    const std::ptrdiff_t pitch = _target->pitch / 4;
    // `top` and `bottom` must lie within the draw's visible rows. For a draw visible from row 50
    // and a band starting at 64, 14 source rows are skipped.
    const int skipped = top - draw.Visible.y, rows = bottom - top, width = draw.Visible.w;
    std::uint32_t* window = static_cast<std::uint32_t*>(_target->pixels) + top * pitch + draw.Visible.x;
    const int alpha = _alpha ? 1 : 0;
    switch (draw.Of) {
        case Kind::Opaque: {
            Uint32 opaque = SDL_MapRGBA(_target->format, draw.Colour.r, draw.Colour.g, draw.Colour.b, 255);
            for (int y = 0; y < rows; ++y) std::fill_n(window + y * pitch, width, opaque);
            break;
        }
        case Kind::Blend: Chosen().Blend[alpha](window, pitch, width, rows, draw.Colour); break;
        case Kind::Copy:
            Chosen().Copy[alpha](window, pitch, static_cast<const std::uint32_t*>(draw.Source) + skipped * draw.Stride, draw.Stride, width, rows,
                                 draw.Colour);
            break;
        case Kind::Cover:
            Chosen().Cover[alpha](window, pitch, static_cast<const std::uint8_t*>(draw.Source) + skipped * draw.Stride, draw.Stride, width, rows,
                                  draw.Colour);
            break;
    }
}

void SoftwarePixels::Flush() {
    if (_kept.empty()) return;
    ++_flushes;
    SDL_RenderFlush(_renderer);  // what SDL has queued lies under these
    // Bands are counted from the topmost kept row, not from the window's top. Kept rows 100 to 299
    // in bands of 64 give (299 - 100) / 64 = 3 as the last band, so 4 bands.
    const auto bandOf = [&](int row) { return static_cast<std::size_t>((row - _keptTop) / _bandRows); };
    const std::size_t bands = bandOf(_keptBottom - 1) + 1;
    // A counting sort: each draw is counted one slot late, so the running sum turns counts into
    // starts. If draw 0 touches bands 0 and 1 and draw 1 only band 1, the counts 0, 1, 2 become
    // the starts 0, 1, 3.
    _bandStart.assign(bands + 1, 0);
    for (const Draw& draw : _kept)
        for (std::size_t b = bandOf(draw.Visible.y), last = bandOf(draw.Visible.y + draw.Visible.h - 1); b <= last; ++b) ++_bandStart[b + 1];
    for (std::size_t b = 0; b < bands; ++b) _bandStart[b + 1] += _bandStart[b];
    _inBand.resize(_bandStart[bands]);
    // The write positions are a copy, because the starts are needed again for drawing. Filling in
    // the order of _kept keeps overlapping draws in order within each band.
    _cursor.assign(_bandStart.begin(), _bandStart.end() - 1);
    for (std::size_t i = 0; i < _kept.size(); ++i)
        for (std::size_t b = bandOf(_kept[i].Visible.y), last = bandOf(_kept[i].Visible.y + _kept[i].Visible.h - 1); b <= last; ++b)
            _inBand[_cursor[b]++] = i;
    for (std::size_t b = 0; b < bands; ++b) {
        const int band = _keptTop + static_cast<int>(b) * _bandRows;
        // The last band ends at the lowest kept row. Comparing the distance first keeps the sum
        // from overflowing when the band height is huge.
        const int end = _keptBottom - band > _bandRows ? band + _bandRows : _keptBottom;
        for (std::size_t k = _bandStart[b]; k < _bandStart[b + 1]; ++k) {
            const Draw& draw = _kept[_inBand[k]];
            DrawRows(draw, std::max(band, draw.Visible.y), std::min(end, draw.Visible.y + draw.Visible.h));
        }
    }
    // Emptied so that the next flush does not blend the same draws twice.
    _kept.clear();
}

}  // namespace RenderSdl
