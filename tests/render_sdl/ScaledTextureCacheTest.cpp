#include <gtest/gtest.h>

#include "ScaledTextureCache.h"
#include "SdlRenderer.h"
#include "SdlWindow.h"
#include "support/SdlTestSupport.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace RenderSdl {
namespace {

using namespace Platform::Ui;
using Testing::TestHost;

TEST(ScaledTextureCacheTest, APictureDrawnAgainAtItsSizeComesFromOneCopyAndLooksTheSame) {
    TestHost test;  // a 540 x 960 view: the 8 x 8 sprite drawn at 200 x 200 pixels
    auto& node = RectTransform::Create("Picture", &test.CreateCanvas()).Pin({0, 0}, {100, 100}, {400, 400});
    auto& image = node.Add<Image>("quadrants");
    image.SetColor(Color{1.0f, 0.5f, 1.0f, 0.75f});  // the copy takes the tint as the sprite did
    auto scaled = test.Shoot();  // drawn scaled: a size seen in one frame leaves no copy
    EXPECT_EQ(test.Host.Renderer().Scaled().Count(), 0u);
    test.Shoot();
    auto copied = test.Shoot();
    const ScaledTextureCache& cache = test.Host.Renderer().Scaled();
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_EQ(cache.Made(), 1u) << "made once, then kept";
    int differing = 0;
    for (int y = 710; y < 910; ++y)
        for (int x = 50; x < 250; ++x)
            if (!Testing::Near(scaled->At(x, y), copied->At(x, y), 2)) ++differing;
    EXPECT_EQ(differing, 0);

    // Growing every frame (a show animation): drawn scaled, no copy made for the passing sizes.
    for (float side : {410.0f, 420.0f, 430.0f}) {
        node.SetSizeDelta({side, side});
        test.Shoot();
    }
    EXPECT_EQ(cache.Made(), 1u);
}

TEST(ScaledTextureCacheTest, CopiesNotDrawnInAFrameGoOnceOverTheBudgetAndClearDropsAll) {
    TestHost test;
    SDL_Renderer* renderer = test.Host.Window().Renderer();
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 8);
    ASSERT_NE(texture, nullptr);
    ScaledTextureCache cache(renderer, 300);
    auto twoFrames = [&](int side) {
        EXPECT_EQ(cache.Get(texture, side, side), nullptr) << "the first frame of a size";
        cache.EndFrame();
        const ScaledCopy* copy = cache.Get(texture, side, side);
        EXPECT_NE(copy, nullptr);
        cache.EndFrame();
        return copy;
    };
    twoFrames(10);
    EXPECT_EQ(cache.Pixels(), 100u);
    twoFrames(16);  // 356 pixels: over the budget, and the 10 x 10 copy was not drawn in the frame
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_EQ(cache.Pixels(), 256u);
    EXPECT_NE(cache.Get(texture, 16, 16), nullptr) << "kept while drawn";
    cache.Clear();
    EXPECT_EQ(cache.Count(), 0u);
    EXPECT_EQ(cache.Get(texture, 16, 16), nullptr);
    SDL_DestroyTexture(texture);
}

}  // namespace
}  // namespace RenderSdl
