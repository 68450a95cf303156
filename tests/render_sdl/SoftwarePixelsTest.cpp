#include <gtest/gtest.h>

#include "SdlRenderer.h"
#include "SoftwarePixels.h"
#include "support/SdlTestSupport.h"
#include "ui/Image.h"
#include "ui/Mask.h"
#include "ui/ParticleEmitter.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace RenderSdl {
namespace {

using namespace Platform::Ui;
using Testing::TestHost;

RectTransform& Box(RectTransform& parent, float x, float y, float w, float h) {
    return RectTransform::Create("Box", &parent).Pin({0, 0}, {x, y}, {w, h});
}

// Everything blended directly: translucent plain rectangles over each other, coloured and fading
// text, a tinted picture from its scaled copy, generated shapes (their corners scaled, one of them
// translucent, one small enough for smaller corners), a burst of particles, a mask cutting a
// rectangle and a line.
void BuildScene(TestHost& test) {
    auto& canvas = test.CreateCanvas();
    Box(canvas, 0, 0, 1080, 1920).Add<Image>().SetColor(Color::Rgba(0x304050FF));
    Box(canvas, 40, 1500, 600, 300).Add<Image>().SetColor(Color{1.0f, 0.2f, 0.1f, 0.5f});
    Box(canvas, 300, 1600, 600, 300).Add<Image>().SetColor(Color{0.1f, 0.9f, 0.3f, 0.3f});
    auto& picture = Box(canvas, 100, 1000, 400, 400).Add<Image>("quadrants");
    picture.SetColor(Color{1.0f, 0.5f, 1.0f, 0.75f});
    Box(canvas, 540, 1000, 500, 200).Add<Text>("Planks +12").SetFontSize(70).SetColor(Color{1.0f, 0.8f, 0.2f, 1.0f});
    Box(canvas, 540, 1200, 500, 200).Add<Text>("fading").SetFontSize(70).SetColor(Color{0.2f, 0.6f, 1.0f, 0.4f});
    auto& masked = Box(canvas, 100, 300, 500, 400);
    masked.Add<Mask>();
    Box(masked, -100, -100, 400, 300).Add<Image>().SetColor(Color{1.0f, 1.0f, 1.0f, 0.6f});
    Box(masked, 300, 300, 700, 200).Add<Text>("cut by the mask").SetFontSize(80).SetColor(Color::Rgba(0xFFEE88FF));
    Box(canvas, 620, 1450, 400, 300).Add<Image>("panel");
    Box(canvas, 640, 1300, 300, 120).Add<Image>("button").SetColor(Color{0.3f, 0.8f, 1.0f, 0.7f});
    Box(canvas, 960, 1300, 36, 36).Add<Image>("dot");
    auto& burst = Box(canvas, 800, 500, 10, 10).Add<ParticleEmitter>(ParticleSettings{});
    burst.Emit(40);

    test.Shoot();
    test.Shoot();  // the picture's scaled copy is made in the second frame
    // Particles move with time; every picture after this is of the same frame.
    test.Host.App().SetTimeScale(0.0);
}

// The scene drawn once by SoftwarePixels and once by SDL, in a letterboxed view (the view starts
// right of the window's left edge).
TEST(SoftwarePixelsTest, TheFrameLooksAsSdlDrawsIt) {
    TestHost test(640, 960);  // a 540 x 960 view with 50-pixel bars left and right
    BuildScene(test);
    std::size_t before = test.Host.Renderer().Direct().Draws(), flushes = test.Host.Renderer().Direct().Flushes();
    auto direct = test.Shoot();
    EXPECT_GE(test.Host.Renderer().Direct().Draws() - before, 40u) << "rectangles, lines, the picture and the particles";
    EXPECT_EQ(test.Host.Renderer().Direct().Flushes() - flushes, 1u) << "nothing of the frame left to SDL, so it is drawn in bands at once";
    test.Host.Renderer().AllowDirectDrawing(false);
    before = test.Host.Renderer().Direct().Draws();
    auto bySdl = test.Shoot();
    EXPECT_EQ(test.Host.Renderer().Direct().Draws(), before) << "all drawn by SDL";

    int differing = 0, drawn = 0;
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 640; ++x) {
            if (!Testing::Near(direct->At(x, y), bySdl->At(x, y), 2)) ++differing;
            if (direct->At(x, y) != Testing::Rgb(Color::Rgba(0x304050FF))) ++drawn;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(drawn, 100000) << "the frame is not empty";
    EXPECT_EQ(direct->At(20, 480), 0u) << "the bars stay black";
}

// Drawing the kept draws a band of rows at a time gives the pixels of drawing each draw whole, in
// a view that fills the window (so the clear is a kept draw too), whatever the band's height.
TEST(SoftwarePixelsTest, BandsDrawWhatWholeDrawsDraw) {
    TestHost test(540, 960);
    BuildScene(test);
    test.Host.Renderer().Direct().SetBandRows(1 << 20);
    auto whole = test.Shoot();
    for (int rows : {1, 7, SoftwarePixels::DefaultBandRows}) {
        test.Host.Renderer().Direct().SetBandRows(rows);
        auto banded = test.Shoot();
        int differing = 0;
        for (int y = 0; y < 960; ++y)
            for (int x = 0; x < 540; ++x)
                if (banded->At(x, y) != whole->At(x, y)) ++differing;
        EXPECT_EQ(differing, 0) << rows << " rows a band";
    }
}

}  // namespace
}  // namespace RenderSdl
