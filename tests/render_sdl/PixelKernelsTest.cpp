/*
 * Checks the row loops for tinted copies, blended fills and text coverage by demanding exactly the
 * pixels a scalar reference gives. Each test prepares a window row, runs the reference and the
 * loop under test on separate copies of it and compares the copies whole. The boolean template
 * argument selects the kind of window pixels and doubles as an array index, false at 0 and true at
 * 1. SSE2 loops take part when the build targets SSE2, AVX2 loops only when they are built in and
 * the running processor has them.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "PixelKernels.h"
#include "SoftwarePixels.h"

namespace RenderSdl {
namespace {

using BlendLoop = void (*)(std::uint32_t*, int, SDL_Color);
using CopyLoop = void (*)(std::uint32_t*, const std::uint32_t*, int, SDL_Color);
using CoverLoop = void (*)(std::uint32_t*, const std::uint8_t*, int, SDL_Color);

// The vector loops give the plain loop's pixels exactly, for every channel value, both kinds of
// window pixels and row lengths that leave a tail of single pixels.
TEST(PixelKernelsTest, VectorLoopsMatchThePlainLoopPixelForPixel) {
    // The fixed seed gives the same pixels on every run, so a failure can be repeated. 203 is 25 *
    // 8 + 3 and 50 * 4 + 3, so rows handled eight or four pixels at a time both leave three single
    // pixels.
    std::mt19937 random(7);
    std::vector<std::uint32_t> source(203), window(203);
    for (std::size_t i = 0; i < source.size(); ++i) {
        source[i] = static_cast<std::uint32_t>(random());
        window[i] = static_cast<std::uint32_t>(random());
    }
    // Only the alpha byte is cleared; the colour bits stay random. Forty pixels in a row make sure
    // that whole vectors of clear pixels occur, not just single ones among others.
    for (int i = 0; i < 40; ++i) source[static_cast<std::size_t>(i)] &= 0x00FFFFFF;  // a clear run
    // The alphas cover opaque, the middle and both ends of the blended range, 1 and 254, where a
    // rounding difference would show.
    const SDL_Color colours[] = {{255, 255, 255, 255}, {200, 100, 50, 128}, {0, 0, 0, 1}, {17, 240, 99, 254}};

    struct Loops {
        const char* Name;
        BlendLoop Blend[2];
        CopyLoop Copy[2];
    };
    std::vector<Loops> loops;
#if defined(__SSE2__)
    using Sse2 = PixelKernels::Sse2;
    loops.push_back({"SSE2", {&PixelKernels::BlendRow<Sse2, false>, &PixelKernels::BlendRow<Sse2, true>},
                     {&PixelKernels::CopyRow<Sse2, false>, &PixelKernels::CopyRow<Sse2, true>}});
#endif
#if defined(BRINDLEMOOR_AVX2_PIXELS)
    // Being compiled in is not enough: AVX2 instructions fault on a processor without them, so it
    // is asked before the loops are listed.
    if (__builtin_cpu_supports("avx2"))
        loops.push_back({"AVX2", {&BlendRowAvx2<false>, &BlendRowAvx2<true>}, {&CopyRowAvx2<false>, &CopyRowAvx2<true>}});
#endif
    // With no vector loop listed, the nested loops below would run nothing and the test would pass
    // without comparing a pixel.
    ASSERT_FALSE(loops.empty());
    for (const Loops& loop : loops)
        for (int alpha = 0; alpha < 2; ++alpha)
            for (const SDL_Color& colour : colours)
                for (int count : {203, 8, 3}) {
                    SCOPED_TRACE(testing::Message() << loop.Name << " alpha " << alpha << " colour alpha " << int(colour.a) << " count " << count);
                    // The loops write in place, so both sides start from the untouched window. The
                    // whole row is compared even for counts of 8 and 3, so a vector loop that
                    // writes beyond its count is caught too.
                    auto expected = window, got = window;
                    (alpha ? &PixelKernels::CopyRowScalar<true> : &PixelKernels::CopyRowScalar<false>)(expected.data(), source.data(), count, colour);
                    loop.Copy[alpha](got.data(), source.data(), count, colour);
                    EXPECT_EQ(got, expected) << "copy";
                    if (colour.a == 255) continue;  // an opaque fill is a plain fill
                    expected = window, got = window;
                    (alpha ? &PixelKernels::BlendRowScalar<true> : &PixelKernels::BlendRowScalar<false>)(expected.data(), count, colour);
                    loop.Blend[alpha](got.data(), count, colour);
                    EXPECT_EQ(got, expected) << "fill";
                }
}

// A plain colour's blend divides by one high multiply: exact for every alpha a fill blends (1 to
// 254) and every channel value of the window, each in all four channels.
TEST(PixelKernelsTest, ABlendedFillIsExactForEveryAlphaAndWindowValue) {
    // 261 pixels leave a tail of five after steps of eight and of one after steps of four.
    std::vector<std::uint32_t> window(256 + 5);  // every value, and a tail of single pixels
    for (std::size_t i = 0; i < window.size(); ++i) {
        std::uint32_t v = static_cast<std::uint32_t>(i % 256);
        // Each channel runs through all 256 values in its own order; 7 is odd, so v * 7 modulo 256
        // repeats none. For i = 10 the pixel has alpha 10, red 245, green 10 and blue 70.
        window[i] = v << 24 | (255 - v) << 16 | v << 8 | ((v * 7) & 0xFF);
    }
    std::vector<std::pair<const char*, std::array<BlendLoop, 2>>> loops;
#if defined(__SSE2__)
    using Sse2 = PixelKernels::Sse2;
    loops.push_back({"SSE2", {&PixelKernels::BlendRow<Sse2, false>, &PixelKernels::BlendRow<Sse2, true>}});
#endif
#if defined(BRINDLEMOOR_AVX2_PIXELS)
    if (__builtin_cpu_supports("avx2")) loops.push_back({"AVX2", {&BlendRowAvx2<false>, &BlendRowAvx2<true>}});
#endif
    int wrong = 0;
    for (const auto& [name, loop] : loops)
        for (int alpha = 0; alpha < 2; ++alpha)
            for (int a = 0; a < 255; ++a) {
                // The casts wrap modulo 256, so the colour varies along with the alpha. For a = 10
                // red is 370 - 256 = 114, green 245, blue 30 and alpha 10.
                SDL_Color colour{static_cast<Uint8>(a * 37), static_cast<Uint8>(255 - a), static_cast<Uint8>(a * 3), static_cast<Uint8>(a)};
                auto expected = window, got = window;
                (alpha ? &PixelKernels::BlendRowScalar<true> : &PixelKernels::BlendRowScalar<false>)(expected.data(), static_cast<int>(window.size()), colour);
                loop[static_cast<std::size_t>(alpha)](got.data(), static_cast<int>(window.size()), colour);
                // Every mismatch raises the count, but only the first three are reported, which
                // keeps a broken loop from flooding the output with hundreds of lines. The total
                // is checked at the end.
                if (got != expected && ++wrong <= 3) ADD_FAILURE() << name << " alpha " << alpha << " colour alpha " << a;
            }
    EXPECT_EQ(wrong, 0);
}

// A line of text kept as coverage draws what the copy of the white line it came from drew: every
// loop, both kinds of window pixels, clear and opaque coverage, tails of single pixels.
TEST(PixelKernelsTest, CoverageLoopsDrawWhatTheCopyOfTheWhiteLineDraws) {
    std::mt19937 random(11);
    std::vector<std::uint8_t> coverage(203);
    std::vector<std::uint32_t> white(203), window(203);
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        coverage[i] = static_cast<std::uint8_t>(random());
        window[i] = static_cast<std::uint32_t>(random());
    }
    for (std::size_t i = 0; i < 40; ++i) coverage[i] = 0;      // a clear run
    for (std::size_t i = 60; i < 75; ++i) coverage[i] = 255;   // fully covered
    // The white line carries the coverage as its alpha: coverage 128 becomes 0x80FFFFFF. Copying
    // it with a tint must therefore equal covering with that same tint.
    for (std::size_t i = 0; i < coverage.size(); ++i) white[i] = std::uint32_t{coverage[i]} << 24 | 0xFFFFFFu;
    // The last colour has alpha 0, so a fully transparent tint is compared as well.
    const SDL_Color colours[] = {{255, 255, 255, 255}, {200, 100, 50, 128}, {0, 0, 0, 1}, {17, 240, 99, 254}, {90, 10, 200, 0}};

    std::vector<std::pair<const char*, std::array<CoverLoop, 2>>> loops;
    // The scalar coverage loop is itself under test here, because the expected row comes from the
    // scalar copy loop. The list is thus never empty, even in a build without vector loops.
    loops.push_back({"scalar", {&PixelKernels::CoverRowScalar<false>, &PixelKernels::CoverRowScalar<true>}});
#if defined(__SSE2__)
    using Sse2 = PixelKernels::Sse2;
    loops.push_back({"SSE2", {&PixelKernels::CoverRow<Sse2, false>, &PixelKernels::CoverRow<Sse2, true>}});
#endif
#if defined(BRINDLEMOOR_AVX2_PIXELS)
    if (__builtin_cpu_supports("avx2")) loops.push_back({"AVX2", {&CoverRowAvx2<false>, &CoverRowAvx2<true>}});
#endif
    for (const auto& [name, loop] : loops)
        for (int alpha = 0; alpha < 2; ++alpha)
            for (const SDL_Color& colour : colours)
                for (int count : {203, 8, 3}) {
                    SCOPED_TRACE(testing::Message() << name << " alpha " << alpha << " colour alpha " << int(colour.a) << " count " << count);
                    auto expected = window, got = window;
                    (alpha ? &PixelKernels::CopyRowScalar<true> : &PixelKernels::CopyRowScalar<false>)(expected.data(), white.data(), count, colour);
                    loop[static_cast<std::size_t>(alpha)](got.data(), coverage.data(), count, colour);
                    EXPECT_EQ(got, expected);
                }
}

}  // namespace
}  // namespace RenderSdl
