/*
 * Checks the cache of rendered text lines, the coverage masks kept for software drawing, and the
 * font measuring that layout shares. A test host supplies the window, renderer and fonts. Cache
 * hits are told from new renders by pointer identity and the render counter, and what is released
 * depends on which lines were fetched since the last EndFrame. The mask test also builds a small
 * surface by hand, to reach pixels that rendered text need not contain.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "FontLibrary.h"
#include "GlyphCache.h"
#include "SdlRenderer.h"
#include "errors/Error.h"
#include "support/SdlTestSupport.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace RenderSdl {
namespace {

using Platform::Ui::RectTransform;
using Platform::Ui::Text;

TEST(GlyphCacheTest, ALineIsRenderedOncePerStringFontAndSize) {
    Testing::TestHost test;
    GlyphCache& glyphs = test.Host.Renderer().Glyphs();
    const GlyphRun* gold = glyphs.Get("1,234 gold", "", 32);
    ASSERT_NE(gold, nullptr);
    EXPECT_GT(gold->Width, 0);
    EXPECT_EQ(glyphs.Get("1,234 gold", "", 32), gold);
    EXPECT_EQ(glyphs.Renders(), 1u);
    EXPECT_NE(glyphs.Get("1,234 gold", "", 48), gold);
    EXPECT_GT(glyphs.Get("1,234 gold", "", 48)->Height, gold->Height);
    EXPECT_NE(glyphs.Get("1,234 gold", "DejaVuSans-Bold", 32), gold);
    EXPECT_NE(glyphs.Get("1,235 gold", "", 32), gold);
    // The four are the first line, the larger size, the bold font and the other string; the
    // repeated fetches render nothing.
    EXPECT_EQ(glyphs.Renders(), 4u);
    EXPECT_EQ(glyphs.Get("", "", 32), nullptr);
}

TEST(GlyphCacheTest, FramesKeepWhatTheyDrewAndReleaseTheRestBeyondTheBudget) {
    Testing::TestHost test;
    // A cache of its own, so the tiny budget and the counts are not mixed with the renderer's.
    GlyphCache glyphs(test.Host.Window().Renderer(), test.Host.Renderer().Fonts(), 1);  // every line is over budget
    glyphs.Get("first", "", 20);
    glyphs.Get("second", "", 20);
    glyphs.EndFrame();
    EXPECT_EQ(glyphs.Count(), 2u) << "drawn in the frame that ends";
    // Only "second" is fetched in this frame, so the next EndFrame may let "first" go.
    glyphs.Get("second", "", 20);
    glyphs.EndFrame();
    EXPECT_EQ(glyphs.Count(), 1u);
    std::size_t renders = glyphs.Renders();
    glyphs.Get("second", "", 20);
    EXPECT_EQ(glyphs.Renders(), renders) << "kept";
    glyphs.Get("first", "", 20);
    EXPECT_EQ(glyphs.Renders(), renders + 1) << "released, rendered again";
}

// Under the software renderer a line keeps its coverage, the alpha of the white line SDL_ttf
// rendered; a line that is not white everywhere it shows is no coverage mask and is drawn by SDL.
TEST(GlyphCacheTest, ASoftwareLineKeepsTheAlphaOfItsWhitePixelsAsCoverage) {
    Testing::TestHost test;
    ASSERT_TRUE(test.Host.Window().IsSoftware());
    const GlyphRun* run = test.Host.Renderer().Glyphs().Get("Planks +12", "", 40);
    ASSERT_NE(run, nullptr);
    // One byte per pixel, without row padding.
    ASSERT_EQ(run->Coverage.size(), static_cast<std::size_t>(run->Width) * static_cast<std::size_t>(run->Height));
    EXPECT_NE(std::count(run->Coverage.begin(), run->Coverage.end(), std::uint8_t{255}), 0) << "the letters' insides";
    EXPECT_NE(std::count(run->Coverage.begin(), run->Coverage.end(), std::uint8_t{0}), 0) << "around the letters";

    SDL_Surface* line = SDL_CreateRGBSurfaceWithFormat(0, 5, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(line, nullptr);
    auto* pixels = static_cast<std::uint32_t*>(line->pixels);
    // The top byte is the alpha. The last pixel of the first row has a colour but alpha 0, so it
    // counts as clear and gives coverage 0.
    const std::uint32_t rows[2][5] = {{0x00000000, 0x80FFFFFF, 0xFFFFFFFF, 0x01FFFFFF, 0x00123456},
                                      {0x40FFFFFF, 0x00FFFFFF, 0x00000000, 0xFFFFFFFF, 0x20FFFFFF}};
    // Pitch is in bytes and a row may be padded, so it is divided by 4 to step in pixels.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x) pixels[y * line->pitch / 4 + x] = rows[y][x];
    std::vector<std::uint8_t> coverage;
    EXPECT_TRUE(CoverageOfWhiteLine(*line, coverage)) << "clear pixels may have any colour";
    EXPECT_EQ(coverage, (std::vector<std::uint8_t>{0, 0x80, 0xFF, 0x01, 0, 0x40, 0, 0, 0xFF, 0x20}));
    // One step off white in blue with alpha 0x20 is enough to refuse the line, and the ten values
    // from the call before must be cleared.
    pixels[line->pitch / 4 + 4] = 0x20FFFFFE;
    EXPECT_FALSE(CoverageOfWhiteLine(*line, coverage)) << "a coloured pixel that shows";
    EXPECT_TRUE(coverage.empty());
    SDL_FreeSurface(line);
}

TEST(GlyphCacheTest, TheFontsMeasureTheTextThatLayoutBreaks) {
    Testing::TestHost test;
    FontLibrary& fonts = test.Host.Renderer().Fonts();
    auto one = fonts.Measure("W", "", 40), two = fonts.Measure("WW", "", 40), empty = fonts.Measure("", "", 40);
    EXPECT_GT(one.Width, 10.0f);
    EXPECT_NEAR(two.Width, 2 * one.Width, 1.0f);
    EXPECT_EQ(one.Height, two.Height);
    EXPECT_EQ(empty.Width, 0.0f);
    // Empty text has no width but keeps the height of a line.
    EXPECT_EQ(empty.Height, one.Height);
    EXPECT_GT(fonts.Measure("W", "DejaVuSans-Bold", 40).Width, one.Width);
    EXPECT_EQ(fonts.Measure("W", "NoSuchFont", 40), one) << "an unknown font is the default";
    EXPECT_EQ(fonts.Measure("W", "../DejaVuSans-Bold", 40), one) << "a name never leaves the font folder";
    // A fractional size scales the width in proportion, here by 1.01.
    EXPECT_NEAR(fonts.Measure("W", "", 40.4f).Width, one.Width * 40.4f / 40.0f, 0.01f);

    // Texts lay out with the same measure: a line too long for its rectangle wraps.
    auto& text = RectTransform::Create("Label").Pin({0, 0}, {0, 0}, {one.Width * 3, 200}).Add<Text>("WW WW");
    // Must match the size measured above, since the rectangle is three W's wide. "WW WW" needs
    // more than four, so it breaks at the space.
    text.SetFontSize(40);
    test.Host.App().Frame(1.0 / 60);
    ASSERT_EQ(text.Lines().Lines.size(), 2u);
    // Equal to "WW" alone, so the space at the break adds no width.
    EXPECT_EQ(text.Lines().Lines[0].Width, two.Width);
}

TEST(GlyphCacheTest, MissingFontsAreAClearError) {
    Testing::TempFolder empty;
    try {
        // The folder is empty, so the constructor itself must throw, before a font is asked for.
        FontLibrary fonts(empty.Path());
        ADD_FAILURE() << "no error";
    } catch (const Platform::Error& error) {
        EXPECT_NE(std::string(error.what()).find("does not hold DejaVuSans.ttf"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(FontLibrary::SearchFolders().empty());
}

}  // namespace
}  // namespace RenderSdl
