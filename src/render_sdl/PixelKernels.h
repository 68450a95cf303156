#pragma once

// The blending loops of SoftwarePixels, written once over a vector type: `Sse2` (four pixels at a
// time, every x86-64 processor) and, where the file is compiled for it, `Avx2` (eight). Each
// channel is a 16-bit lane, so the product of two channels fits. Everything here has internal
// linkage: SoftwarePixelsAvx2.cpp is compiled for AVX2, and none of its code may stand in for the
// SSE2 code of another file.

#include <SDL_pixels.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace RenderSdl::PixelKernels {
namespace {

// x / 255 rounded down, exact for every x below 65535 (all products of two channels).
inline std::uint32_t Div255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// One pixel: `d` under the premultiplied colour (r, g, b) of alpha `a`; the window's alpha blended
// too or kept.
template <bool Alpha>
std::uint32_t OverPixel(std::uint32_t d, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    const std::uint32_t inverse = 255 - a;
    std::uint32_t dr = r + Div255(((d >> 16) & 0xFF) * inverse);
    std::uint32_t dg = g + Div255(((d >> 8) & 0xFF) * inverse);
    std::uint32_t db = b + Div255((d & 0xFF) * inverse);
    std::uint32_t da = Alpha ? a + Div255((d >> 24) * inverse) : d >> 24;
    return da << 24 | dr << 16 | dg << 8 | db;
}

// One source pixel, its colour and alpha modulated and premultiplied, over `d`.
template <bool Alpha>
std::uint32_t CopyOver(std::uint32_t d, std::uint32_t s, const SDL_Color& m) {
    std::uint32_t a = Div255((s >> 24) * m.a);
    std::uint32_t r = Div255(Div255(((s >> 16) & 0xFF) * m.r) * a);
    std::uint32_t g = Div255(Div255(((s >> 8) & 0xFF) * m.g) * a);
    std::uint32_t b = Div255(Div255((s & 0xFF) * m.b) * a);
    return OverPixel<Alpha>(d, r, g, b, a);
}

// One pixel of a coverage mask (the alpha of a white line) in the colour `m`, over `d`: the same as
// CopyOver of the white pixel of that alpha, since white times the modulation is the modulation.
template <bool Alpha>
std::uint32_t CoverOver(std::uint32_t d, std::uint32_t coverage, const SDL_Color& m) {
    std::uint32_t a = Div255(coverage * m.a);
    return OverPixel<Alpha>(d, Div255(m.r * a), Div255(m.g * a), Div255(m.b * a), a);
}

#if defined(__SSE2__)
struct Sse2 {
    using V = __m128i;
    static constexpr int Pixels = 4;
    static V Load(const std::uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const V*>(p)); }
    static void Store(std::uint32_t* p, V v) { _mm_storeu_si128(reinterpret_cast<V*>(p), v); }
    static V Zero() { return _mm_setzero_si128(); }
    static V Low(V v) { return _mm_unpacklo_epi8(v, Zero()); }
    static V High(V v) { return _mm_unpackhi_epi8(v, Zero()); }
    static V Pack(V low, V high) { return _mm_packus_epi16(low, high); }
    static V Lanes(short b, short g, short r, short a) { return _mm_set_epi16(a, r, g, b, a, r, g, b); }
    static V Same(short x) { return _mm_set1_epi16(x); }
    static V Multiply(V a, V b) { return _mm_mullo_epi16(a, b); }
    static V MultiplyHigh(V a, V b) { return _mm_mulhi_epu16(a, b); }
    static V Each(std::uint32_t pixel) { return _mm_set1_epi32(static_cast<int>(pixel)); }
    static V Add(V a, V b) { return _mm_add_epi16(a, b); }
    static V Subtract(V a, V b) { return _mm_sub_epi16(a, b); }
    // x / 255 = x * 0x8081 >> 23, exact for every 16-bit x.
    static V Div255(V x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, Same(static_cast<short>(0x8081))), 7); }
    static V Select(V mask, V yes, V no) { return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no)); }
    static V Broadcast(V v) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3)); }
    // Whether every pixel of `v` is fully transparent.
    static bool Clear(V v) {
        V alphas = _mm_and_si128(v, _mm_set1_epi32(static_cast<int>(0xFF000000u)));
        return _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, Zero())) == 0xFFFF;
    }
    // The first `n` (below 4) pixels at `p`, the rest zero; stored back.
    static V LoadPart(const std::uint32_t* p, int n) {
        return _mm_set_epi32(0, n > 2 ? static_cast<int>(p[2]) : 0, n > 1 ? static_cast<int>(p[1]) : 0, static_cast<int>(p[0]));
    }
    static void StorePart(std::uint32_t* p, V v, int n) {
        p[0] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(v));
        if (n > 1) p[1] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(v, 4)));
        if (n > 2) p[2] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(v, 8)));
    }
    // The coverage of four pixels, a byte each.
    using Bytes = std::uint32_t;
    // Four bytes of coverage, each spread over its pixel's four channels.
    static V Spread(Bytes bytes) {
        V v = _mm_cvtsi32_si128(static_cast<int>(bytes));
        v = _mm_unpacklo_epi8(v, v);
        return _mm_unpacklo_epi16(v, v);
    }
};
#endif

#if defined(__AVX2__)
struct Avx2 {
    using V = __m256i;
    static constexpr int Pixels = 8;
    static V Load(const std::uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const V*>(p)); }
    static void Store(std::uint32_t* p, V v) { _mm256_storeu_si256(reinterpret_cast<V*>(p), v); }
    static V Zero() { return _mm256_setzero_si256(); }
    // Within each 128-bit half, as Pack undoes them: the pixels keep their order.
    static V Low(V v) { return _mm256_unpacklo_epi8(v, Zero()); }
    static V High(V v) { return _mm256_unpackhi_epi8(v, Zero()); }
    static V Pack(V low, V high) { return _mm256_packus_epi16(low, high); }
    static V Lanes(short b, short g, short r, short a) {
        return _mm256_set_epi16(a, r, g, b, a, r, g, b, a, r, g, b, a, r, g, b);
    }
    static V Same(short x) { return _mm256_set1_epi16(x); }
    static V Multiply(V a, V b) { return _mm256_mullo_epi16(a, b); }
    static V MultiplyHigh(V a, V b) { return _mm256_mulhi_epu16(a, b); }
    static V Each(std::uint32_t pixel) { return _mm256_set1_epi32(static_cast<int>(pixel)); }
    static V Add(V a, V b) { return _mm256_add_epi16(a, b); }
    static V Subtract(V a, V b) { return _mm256_sub_epi16(a, b); }
    static V Div255(V x) { return _mm256_srli_epi16(_mm256_mulhi_epu16(x, Same(static_cast<short>(0x8081))), 7); }
    static V Select(V mask, V yes, V no) { return _mm256_blendv_epi8(no, yes, mask); }
    static V Broadcast(V v) {
        return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    }
    static bool Clear(V v) {
        V alphas = _mm256_and_si256(v, _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
        return _mm256_movemask_epi8(_mm256_cmpeq_epi32(alphas, Zero())) == -1;
    }
    static V PartMask(int n) { return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)); }
    static V LoadPart(const std::uint32_t* p, int n) { return _mm256_maskload_epi32(reinterpret_cast<const int*>(p), PartMask(n)); }
    static void StorePart(std::uint32_t* p, V v, int n) { _mm256_maskstore_epi32(reinterpret_cast<int*>(p), PartMask(n), v); }
    using Bytes = std::uint64_t;
    static V Spread(Bytes bytes) {
        V v = _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(bytes)));
        const V each = _mm256_set_epi8(12, 12, 12, 12, 8, 8, 8, 8, 4, 4, 4, 4, 0, 0, 0, 0, 12, 12, 12, 12, 8, 8, 8, 8, 4, 4, 4, 4, 0, 0,
                                       0, 0);
        return _mm256_shuffle_epi8(v, each);
    }
};
#endif

// The alpha lane of each pixel (the fourth channel).
template <class Ops>
typename Ops::V AlphaLanes() {
    return Ops::Lanes(0, 0, 0, -1);
}

// Pixels of the window (16-bit lanes) under the premultiplied `source` of alpha `alpha`.
template <class Ops, bool Alpha>
typename Ops::V Over(typename Ops::V d, typename Ops::V source, typename Ops::V alpha) {
    typename Ops::V out = Ops::Add(source, Ops::Div255(Ops::Multiply(d, Ops::Subtract(Ops::Same(255), alpha))));
    return Alpha ? out : Ops::Select(AlphaLanes<Ops>(), d, out);
}

// A group of Ops::Pixels pixels of a row, or (not Whole) the last `Count` of the row: partial
// loads read zeros past the row and partial stores leave it alone, so a row's last few pixels take
// one vector step too.
template <class Ops, bool Whole>
struct Group {
    using V = typename Ops::V;
    int Count;

    V Load(const std::uint32_t* p) const {
        if constexpr (Whole) return Ops::Load(p);
        else return Ops::LoadPart(p, Count);
    }
    void Store(std::uint32_t* p, V v) const {
        if constexpr (Whole) Ops::Store(p, v);
        else Ops::StorePart(p, v, Count);
    }
    // The coverage bytes at `p` (zero past the row).
    typename Ops::Bytes Coverage(const std::uint8_t* p) const {
        typename Ops::Bytes bytes = 0;
        if constexpr (Whole) std::memcpy(&bytes, p, sizeof bytes);
        else
            for (int k = 0; k < Count; ++k) bytes |= static_cast<typename Ops::Bytes>(p[k]) << (8 * k);
        return bytes;
    }
};

// Runs `step(group, first)` over the groups of a row of `count` pixels, `first` the index of the
// group's first pixel.
template <class Ops, class Step>
void EachGroup(int count, Step step) {
    int i = 0;
    for (; i + Ops::Pixels <= count; i += Ops::Pixels) step(Group<Ops, true>{Ops::Pixels}, i);
    if (i < count) step(Group<Ops, false>{count - i}, i);
}

// The window's alpha byte of each packed pixel.
template <class Ops>
typename Ops::V AlphaBytes() {
    return Ops::Each(0xFF000000u);
}

// A row of the window under a plain colour of alpha below 255. The colour is the same for every
// pixel, so d * (255 - a) / 255 is one high multiply: d * k >> 16 with k = ceil((255 - a) * 65536
// / 255) gives the same whole number for every d up to 255 (the error, below 255 / 65536, never
// reaches the next multiple of 1 / 255), and k fits 16 bits for every alpha above 0.
template <class Ops, bool Alpha>
void BlendRow(std::uint32_t* row, int count, SDL_Color colour) {
    std::uint32_t a = colour.a;
    if (a == 0) return;
    std::uint32_t r = Div255(colour.r * a), g = Div255(colour.g * a), b = Div255(colour.b * a);
    const auto source = Ops::Lanes(static_cast<short>(b), static_cast<short>(g), static_cast<short>(r), static_cast<short>(Alpha ? a : 0));
    const auto factor = Ops::Same(static_cast<short>(((255 - a) * 65536 + 254) / 255));
    const auto alphaBytes = AlphaBytes<Ops>();
    EachGroup<Ops>(count, [&](const auto& group, int i) {
        auto d = group.Load(row + i);
        auto out = Ops::Pack(Ops::Add(source, Ops::MultiplyHigh(Ops::Low(d), factor)), Ops::Add(source, Ops::MultiplyHigh(Ops::High(d), factor)));
        group.Store(row + i, Alpha ? out : Ops::Select(alphaBytes, d, out));
    });
}

// A row of the window under a row of straight-alpha pixels times the modulation.
template <class Ops, bool Alpha>
void CopyRow(std::uint32_t* row, const std::uint32_t* source, int count, SDL_Color m) {
    const auto modulation = Ops::Lanes(m.b, m.g, m.r, m.a);
    const auto alphaLanes = AlphaLanes<Ops>();
    auto over = [&](typename Ops::V s, typename Ops::V d) {
        auto modulated = Ops::Div255(Ops::Multiply(s, modulation));
        auto alpha = Ops::Broadcast(modulated);
        auto premultiplied = Ops::Select(alphaLanes, modulated, Ops::Div255(Ops::Multiply(modulated, alpha)));
        return Over<Ops, Alpha>(d, premultiplied, alpha);
    };
    EachGroup<Ops>(count, [&](const auto& group, int i) {
        auto s = group.Load(source + i);
        // Clear pixels (most of a line of text around its letters) leave the window as it is.
        if (Ops::Clear(s)) return;
        auto d = group.Load(row + i);
        group.Store(row + i, Ops::Pack(over(Ops::Low(s), Ops::Low(d)), over(Ops::High(s), Ops::High(d))));
    });
}

// A row of the window under a row of coverage (one byte a pixel) in the colour `m`.
template <class Ops, bool Alpha>
void CoverRow(std::uint32_t* row, const std::uint8_t* coverage, int count, SDL_Color m) {
    const auto colour = Ops::Lanes(m.b, m.g, m.r, 0);
    const auto opacity = Ops::Same(m.a);
    const auto alphaLanes = AlphaLanes<Ops>();
    const auto alphaBytes = AlphaBytes<Ops>();
    // Fully covered pixels of an opaque colour are the colour.
    const bool opaque = m.a == 255;
    const auto solid = Ops::Each(0xFF000000u | std::uint32_t{m.r} << 16 | std::uint32_t{m.g} << 8 | m.b);
    auto over = [&](typename Ops::V c, typename Ops::V d) {
        auto alpha = Ops::Div255(Ops::Multiply(c, opacity));
        auto premultiplied = Ops::Select(alphaLanes, alpha, Ops::Div255(Ops::Multiply(colour, alpha)));
        return Over<Ops, Alpha>(d, premultiplied, alpha);
    };
    using Bytes = typename Ops::Bytes;
    EachGroup<Ops>(count, [&](const auto& group, int i) {
        Bytes bytes = group.Coverage(coverage + i);
        // Most of a line of text around its letters is uncovered: the window stays as it is.
        if (bytes == 0) return;
        if (opaque && bytes == ~Bytes{0}) {
            // Fully covered in an opaque colour (the insides of letters): the colour itself.
            group.Store(row + i, Alpha ? solid : Ops::Select(alphaBytes, group.Load(row + i), solid));
            return;
        }
        auto c = Ops::Spread(bytes);
        auto d = group.Load(row + i);
        group.Store(row + i, Ops::Pack(over(Ops::Low(c), Ops::Low(d)), over(Ops::High(c), Ops::High(d))));
    });
}

// Whole rectangles of the window (`pitch` pixels a row), so the colour's lanes are made once, not
// once a row: a plain colour, straight-alpha pixels, coverage. `Row` is the loop of one row.
template <class Row>
void EachRow(std::uint32_t* window, std::ptrdiff_t pitch, int height, Row row) {
    for (int y = 0; y < height; ++y) row(window + y * pitch, y);
}

template <class Ops, bool Alpha>
void BlendRect(std::uint32_t* window, std::ptrdiff_t pitch, int width, int height, SDL_Color colour) {
    EachRow(window, pitch, height, [&](std::uint32_t* row, int) { BlendRow<Ops, Alpha>(row, width, colour); });
}

template <class Ops, bool Alpha>
void CopyRect(std::uint32_t* window, std::ptrdiff_t pitch, const std::uint32_t* source, std::ptrdiff_t sourcePitch, int width, int height,
              SDL_Color m) {
    EachRow(window, pitch, height, [&](std::uint32_t* row, int y) { CopyRow<Ops, Alpha>(row, source + y * sourcePitch, width, m); });
}

template <class Ops, bool Alpha>
void CoverRect(std::uint32_t* window, std::ptrdiff_t pitch, const std::uint8_t* coverage, std::ptrdiff_t coveragePitch, int width,
               int height, SDL_Color m) {
    EachRow(window, pitch, height, [&](std::uint32_t* row, int y) { CoverRow<Ops, Alpha>(row, coverage + y * coveragePitch, width, m); });
}

// The scalar loops, for a processor without SSE2.
template <bool Alpha>
void BlendRowScalar(std::uint32_t* row, int count, SDL_Color colour) {
    std::uint32_t a = colour.a;
    std::uint32_t r = Div255(colour.r * a), g = Div255(colour.g * a), b = Div255(colour.b * a);
    for (int i = 0; i < count; ++i) row[i] = OverPixel<Alpha>(row[i], r, g, b, a);
}

template <bool Alpha>
void CopyRowScalar(std::uint32_t* row, const std::uint32_t* source, int count, SDL_Color m) {
    for (int i = 0; i < count; ++i) row[i] = CopyOver<Alpha>(row[i], source[i], m);
}

template <bool Alpha>
void CoverRowScalar(std::uint32_t* row, const std::uint8_t* coverage, int count, SDL_Color m) {
    for (int i = 0; i < count; ++i) row[i] = CoverOver<Alpha>(row[i], coverage[i], m);
}

template <bool Alpha>
void BlendRectScalar(std::uint32_t* window, std::ptrdiff_t pitch, int width, int height, SDL_Color colour) {
    EachRow(window, pitch, height, [&](std::uint32_t* row, int) { BlendRowScalar<Alpha>(row, width, colour); });
}

template <bool Alpha>
void CopyRectScalar(std::uint32_t* window, std::ptrdiff_t pitch, const std::uint32_t* source, std::ptrdiff_t sourcePitch, int width,
                    int height, SDL_Color m) {
    EachRow(window, pitch, height, [&](std::uint32_t* row, int y) { CopyRowScalar<Alpha>(row, source + y * sourcePitch, width, m); });
}

template <bool Alpha>
void CoverRectScalar(std::uint32_t* window, std::ptrdiff_t pitch, const std::uint8_t* coverage, std::ptrdiff_t coveragePitch, int width,
                     int height, SDL_Color m) {
    EachRow(window, pitch, height, [&](std::uint32_t* row, int y) { CoverRowScalar<Alpha>(row, coverage + y * coveragePitch, width, m); });
}

}  // namespace
}  // namespace RenderSdl::PixelKernels
