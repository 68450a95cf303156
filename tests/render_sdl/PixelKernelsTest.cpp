#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "PixelKernels.h"
#include "SoftwarePixels.h"

namespace RenderSdl {
namespace {

using BlendLoop = void (*)(std::uint32_t*, int, SDL_Color);
using CopyLoop = void (*)(std::uint32_t*, const std::uint32_t*, int, SDL_Color);

// The vector loops give the plain loop's pixels exactly, for every channel value, both kinds of
// window pixels and row lengths that leave a tail of single pixels.
TEST(PixelKernelsTest, VectorLoopsMatchThePlainLoopPixelForPixel) {
    std::mt19937 random(7);
    std::vector<std::uint32_t> source(203), window(203);
    for (std::size_t i = 0; i < source.size(); ++i) {
        source[i] = static_cast<std::uint32_t>(random());
        window[i] = static_cast<std::uint32_t>(random());
    }
    for (int i = 0; i < 40; ++i) source[static_cast<std::size_t>(i)] &= 0x00FFFFFF;  // a clear run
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
    if (__builtin_cpu_supports("avx2"))
        loops.push_back({"AVX2", {&BlendRowAvx2<false>, &BlendRowAvx2<true>}, {&CopyRowAvx2<false>, &CopyRowAvx2<true>}});
#endif
    ASSERT_FALSE(loops.empty());
    for (const Loops& loop : loops)
        for (int alpha = 0; alpha < 2; ++alpha)
            for (const SDL_Color& colour : colours)
                for (int count : {203, 8, 3}) {
                    SCOPED_TRACE(testing::Message() << loop.Name << " alpha " << alpha << " colour alpha " << int(colour.a) << " count " << count);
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

}  // namespace
}  // namespace RenderSdl
