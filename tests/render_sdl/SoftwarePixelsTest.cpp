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

// Everything blended directly, drawn once by SoftwarePixels and once by SDL: translucent plain
// rectangles over each other, coloured and fading text, a tinted picture from its scaled copy, a
// burst of particles, a mask cutting a rectangle and a line, all in a letterboxed view (the view
// starts right of the window's left edge).
TEST(SoftwarePixelsTest, TheFrameLooksAsSdlDrawsIt) {
    TestHost test(640, 960);  // a 540 x 960 view with 50-pixel bars left and right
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
    auto& burst = Box(canvas, 800, 500, 10, 10).Add<ParticleEmitter>(ParticleSettings{});
    burst.Emit(40);

    test.Shoot();
    test.Shoot();  // the picture's scaled copy is made in the second frame
    std::size_t before = test.Host.Renderer().Direct().Draws();
    // Particles move with time; both pictures are of frames with the same particles.
    test.Host.App().SetTimeScale(0.0);
    auto direct = test.Shoot();
    EXPECT_GE(test.Host.Renderer().Direct().Draws() - before, 40u) << "rectangles, lines, the picture and the particles";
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

}  // namespace
}  // namespace RenderSdl
