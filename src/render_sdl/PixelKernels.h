#pragma once

// The blending loops of SoftwarePixels, written once over a vector type: `Sse2` (four pixels at a
// time, every x86-64 processor) and, where the file is compiled for it, `Avx2` (eight). Each
// channel is a 16-bit lane, so the product of two channels fits. Everything here has internal
// linkage: SoftwarePixelsAvx2.cpp is compiled for AVX2, and none of its code may stand in for the
// SSE2 code of another file.

#include <SDL_pixels.h>

#include <cstdint>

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

// A row of the window under a plain colour of alpha below 255.
template <class Ops, bool Alpha>
void BlendRow(std::uint32_t* row, int count, SDL_Color colour) {
    std::uint32_t a = colour.a;
    std::uint32_t r = Div255(colour.r * a), g = Div255(colour.g * a), b = Div255(colour.b * a);
    const auto source = Ops::Lanes(static_cast<short>(b), static_cast<short>(g), static_cast<short>(r), static_cast<short>(a));
    const auto alpha = Ops::Same(static_cast<short>(a));
    int i = 0;
    for (; i + Ops::Pixels <= count; i += Ops::Pixels) {
        auto d = Ops::Load(row + i);
        Ops::Store(row + i, Ops::Pack(Over<Ops, Alpha>(Ops::Low(d), source, alpha), Over<Ops, Alpha>(Ops::High(d), source, alpha)));
    }
    for (; i < count; ++i) row[i] = OverPixel<Alpha>(row[i], r, g, b, a);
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
    int i = 0;
    for (; i + Ops::Pixels <= count; i += Ops::Pixels) {
        auto s = Ops::Load(source + i);
        // Clear pixels (most of a line of text around its letters) leave the window as it is.
        if (Ops::Clear(s)) continue;
        auto d = Ops::Load(row + i);
        Ops::Store(row + i, Ops::Pack(over(Ops::Low(s), Ops::Low(d)), over(Ops::High(s), Ops::High(d))));
    }
    for (; i < count; ++i) row[i] = CopyOver<Alpha>(row[i], source[i], m);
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

}  // namespace
}  // namespace RenderSdl::PixelKernels
