/*
 * Draws small scenes through a real host and checks the resulting pictures pixel by pixel, along
 * with the screenshots, frame pacing and command line options of the host itself. Most tests build
 * nodes on a canvas, shoot one frame and sample points given in UI units. Those points count
 * upwards from the bottom left at 1080 x 1920, while picture rows count downwards from the top, so
 * the helpers convert between the two. Samples sit in flat areas or just to either side of an
 * edge, so smoothing does not disturb exact comparisons.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Letterbox.h"
#include "SdlApplicationHost.h"
#include "SdlRenderer.h"
#include "SpriteLibrary.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "errors/Error.h"
#include "log/EngineLog.h"
#include "support/SdlTestSupport.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/Mask.h"
#include "ui/ParticleEmitter.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace RenderSdl {
namespace {

using namespace Platform::Ui;
using Testing::Near;
using Testing::Rgb;
using Testing::TestHost;

// Sampled pixels are compared as 0xRRGGBB with nothing in the top byte, so an expected colour must
// not carry an alpha.
constexpr Uint32 Red = 0xFF0000, Green = 0x00FF00, Blue = 0x0000FF, White = 0xFFFFFF;
const Uint32 BackgroundRgb = Rgb(SdlRenderer::Background);

// A node of the canvas covering [x, x + w] x [y, y + h] of UI space.
RectTransform& Box(RectTransform& parent, float x, float y, float w, float h) {
    return RectTransform::Create("Box", &parent).Pin({0, 0}, {x, y}, {w, h});
}

// No sprite id is given, so the node is filled with the plain colour.
Image& Plain(RectTransform& parent, float x, float y, float w, float h, Color color) {
    auto& image = Box(parent, x, y, w, h).Add<Image>();
    image.SetColor(color);
    return image;
}

// The pixel of a UI point on a 540 x 960 view (half the reference) placed `offsetX` into the window.
Uint32 PixelAt(const Testing::Picture& picture, float uiX, float uiY, int offsetX = 0) {
    // Flips y and halves both axes: UI (200, 200) is pixel (100, 860), or (180, 860) behind a bar
    // of 80. A uiY of 0 would give row 960, one past the last, so points have to lie above the
    // bottom edge.
    return picture.At(offsetX + static_cast<int>(uiX * 0.5f), static_cast<int>(960.0f - uiY * 0.5f));
}

TEST(SdlRendererTest, DrawsAnImageWhereItsNodeIsWithTheViewLetterboxed) {
    struct Case {
        int WindowWidth;
        int ViewOffset;
    };
    // 700 - 540 leaves 160 pixels, a bar of 80 on each side.
    for (Case c : {Case{540, 0}, Case{700, 80}}) {
        SCOPED_TRACE(c.WindowWidth);
        TestHost test(c.WindowWidth, 960);
        Plain(test.CreateCanvas(), 100, 100, 200, 200, Color::Rgba(0xFF0000FF));
        auto picture = test.Shoot();
        ASSERT_TRUE(picture->IsLoaded());
        EXPECT_EQ(picture->Width(), c.WindowWidth);
        // The image covers 100 to 300 on both axes. The points at 110 and 290 are 10 units (5
        // pixels) inside its edges, those at 90 and 310 as far outside, so a small shift or a
        // wrong size fails.
        EXPECT_EQ(PixelAt(*picture, 200, 200, c.ViewOffset), Red);
        EXPECT_EQ(PixelAt(*picture, 110, 290, c.ViewOffset), Red);
        EXPECT_EQ(PixelAt(*picture, 90, 200, c.ViewOffset), BackgroundRgb);
        EXPECT_EQ(PixelAt(*picture, 200, 310, c.ViewOffset), BackgroundRgb);
        if (c.ViewOffset > 0) {
            // Bars are black, unlike the view's background; each is sampled in its middle column.
            EXPECT_EQ(picture->At(c.ViewOffset / 2, 480), 0x000000u) << "the bar";
            EXPECT_EQ(picture->At(c.WindowWidth - c.ViewOffset / 2, 480), 0x000000u) << "the bar";
        }
    }
}

TEST(SdlRendererTest, TheDriversCaptureWritesTheNextFrameAtTheWindowsSize) {
    TestHost test(700, 960);
    Plain(test.CreateCanvas(), 100, 100, 200, 200, Color::Rgba(0xFF0000FF));
    Platform::Engine::IVideoDriver& video = test.Host.App().Video();
    // The driver reports the whole window with its bars, because that is the size a capture has.
    EXPECT_EQ(video.ScreenSize(), (Platform::Engine::ScreenPixels{700, 960}));
    const auto file = test.Folder.Path() / "captured.png";
    // The call only registers the request and its true means accepted; the picture is written by
    // the frame that follows.
    EXPECT_TRUE(video.CaptureScreen(file));
    EXPECT_FALSE(std::filesystem::exists(file)) << "written after the next frame";
    test.Host.App().Frame(1.0 / 60);
    const Testing::Picture picture(file);
    ASSERT_TRUE(picture.IsLoaded());
    EXPECT_EQ(picture.Width(), 700);
    EXPECT_EQ(PixelAt(picture, 200, 200, 80), Red);
}

TEST(SdlRendererTest, MaskClipsWhatIsBelowIt) {
    TestHost test;
    auto& canvas = test.CreateCanvas();
    auto& mask = Box(canvas, 0, 0, 400, 400);
    mask.Add<Mask>().SetShowMaskGraphic(false);
    mask.Add<Image>().SetColor(Color::Rgba(0x0000FFFF));  // the mask's own graphic stays hidden
    // The child covers 200 to 600 and the mask 0 to 400, so only 200 to 400 may show. (300, 300)
    // lies in both. (100, 100) lies in the mask alone and proves its graphic hidden; (500, 300)
    // and (300, 500) lie in the child alone and must be clipped.
    Plain(mask, 200, 200, 400, 400, Color::Rgba(0xFF0000FF));
    auto picture = test.Shoot();
    EXPECT_EQ(PixelAt(*picture, 300, 300), Red);
    EXPECT_EQ(PixelAt(*picture, 100, 100), BackgroundRgb);
    EXPECT_EQ(PixelAt(*picture, 500, 300), BackgroundRgb);
    EXPECT_EQ(PixelAt(*picture, 300, 500), BackgroundRgb);
}

TEST(SdlRendererTest, CanvasGroupAlphaBlendsOverWhatIsBehind) {
    TestHost test;
    auto& group = Box(test.CreateCanvas(), 0, 0, 400, 400);
    group.Add<CanvasGroup>().SetAlpha(0.5f);
    Plain(group, 0, 0, 400, 400, Color::White());
    auto picture = test.Shoot();
    Uint32 half = 0;
    // The expected colour is the mean of background and white, taken channel by channel and
    // rounded up: a background channel of 20 would give (20 + 255 + 1) / 2 = 138. The comparison
    // allows a small difference for the renderer's own rounding.
    for (int shift : {16, 8, 0}) half |= ((((BackgroundRgb >> shift) & 0xFF) + 255 + 1) / 2) << shift;
    EXPECT_TRUE(Near(PixelAt(*picture, 200, 200), half)) << std::hex << PixelAt(*picture, 200, 200);
}

TEST(SdlRendererTest, FillAmountDrawsOnlyTheFilledPart) {
    struct Case {
        const char* Name;
        FillMethod Method;
        int Origin;
        Vector2 Filled;  // UI points of the 400 x 400 image at (0, 0)
        Vector2 Empty;
    };
    // What an origin means depends on the method: 0 is the left edge for horizontal fills but the
    // bottom for full circles, where 2 is the top. Each case samples one point that must be filled
    // and one that must not, so a fill from the wrong side or in the wrong direction fails twice.
    const Case cases[] = {
        {"left half", FillMethod::Horizontal, 0, {100, 200}, {300, 200}},
        {"right half", FillMethod::Horizontal, 1, {300, 200}, {100, 200}},
        {"top half", FillMethod::Vertical, 1, {200, 300}, {200, 100}},
        {"clockwise from the top", FillMethod::Radial360, 2, {300, 300}, {100, 300}},
        {"clockwise from the bottom", FillMethod::Radial360, 0, {100, 100}, {300, 100}},
        {"quarter of the bottom-left corner", FillMethod::Radial90, 0, {100, 300}, {300, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TestHost test;
        auto& image = Plain(test.CreateCanvas(), 0, 0, 400, 400, Color::Rgba(0x00FF00FF));
        image.SetType(ImageType::Filled);
        image.SetFillMethod(c.Method);
        image.SetFillOrigin(c.Origin);
        // A quarter of the full circle covers exactly one quadrant: clockwise from the top that is
        // the top right, so (300, 300) is filled and (100, 300) is not. Half of the 90 degree fill
        // ends on the diagonal, with (100, 300) and (300, 100) on either side of it.
        image.SetFillAmount(c.Method == FillMethod::Radial360 ? 0.25f : 0.5f);
        auto picture = test.Shoot();
        EXPECT_EQ(PixelAt(*picture, c.Filled.X, c.Filled.Y), Green);
        EXPECT_EQ(PixelAt(*picture, c.Empty.X, c.Empty.Y), BackgroundRgb);
    }
}

TEST(SdlRendererTest, PngSpritesAreUprightAndSlicedBordersKeepTheirSize) {
    TestHost test;
    auto& canvas = test.CreateCanvas();
    Box(canvas, 0, 0, 400, 400).Add<Image>("quadrants");
    auto& frame = Box(canvas, 500, 0, 400, 400).Add<Image>("frame");
    frame.SetType(ImageType::Sliced);
    auto picture = test.Shoot();
    // The four quarters differ in colour, so a picture drawn upside down or mirrored cannot pass.
    EXPECT_EQ(PixelAt(*picture, 100, 300), Red);
    EXPECT_EQ(PixelAt(*picture, 300, 300), Green);
    EXPECT_EQ(PixelAt(*picture, 100, 100), Blue);
    EXPECT_EQ(PixelAt(*picture, 300, 100), White);
    // The border is 4 units wide whatever the size; stretched it would be a third of the image.
    EXPECT_EQ(PixelAt(*picture, 501, 200), Red);
    // 20 units in from the edge is well past a border of 4 units, but would still be red if the
    // border were stretched to a third of 400, about 133 units.
    EXPECT_EQ(PixelAt(*picture, 520, 200), Green);
    EXPECT_EQ(PixelAt(*picture, 700, 398), Red);
    EXPECT_EQ(PixelAt(*picture, 700, 380), Green);
}

TEST(SdlRendererTest, SpritesThatDoNotShipAreGeneratedFromTheirId) {
    TestHost test;
    auto& canvas = test.CreateCanvas();
    Box(canvas, 0, 0, 400, 400).Add<Image>("coin");
    // The second sprite is drawn fully in grey, to be checked at the end by its equal channels.
    Box(canvas, 500, 0, 400, 400).Add<Image>("gem").SetMaterialValue(SdlRenderer::GrayscaleValue, 1.0f);
    auto picture = test.Shoot();
    const Sprite& coin = test.Host.Renderer().Sprites().Get("coin");
    EXPECT_TRUE(coin.Generated);
    EXPECT_EQ(coin.Letter, "C");
    EXPECT_NE(Rgb(SpriteLibrary::GeneratedColor("coin")), Rgb(SpriteLibrary::GeneratedColor("gem")));
    // The point is close to the left edge at half height: inside the shape but clear of the letter
    // in the middle.
    EXPECT_TRUE(Near(PixelAt(*picture, 30, 200), Rgb(SpriteLibrary::GeneratedColor("coin"))));
    EXPECT_EQ(PixelAt(*picture, 1, 1), BackgroundRgb) << "a rounded corner";
    // Counts the points of a 50 by 50 grid over the middle that differ from the tint. More than
    // 100 of the 2500 must do so, which shows that a letter is there without depending on the
    // font's exact outline.
    int letter = 0;
    for (float y = 100; y < 300; y += 4)
        for (float x = 100; x < 300; x += 4) letter += PixelAt(*picture, x, y) != PixelAt(*picture, 30, 200);
    EXPECT_GT(letter, 100) << "the initial letter";
    Uint32 gray = PixelAt(*picture, 530, 200);
    EXPECT_EQ(gray >> 16, gray & 0xFF) << std::hex << gray;
    EXPECT_EQ((gray >> 8) & 0xFF, gray & 0xFF) << std::hex << gray;
}

TEST(SdlRendererTest, LayoutAsksForAPngsOwnSizeAndThePlaceholderForAGeneratedSprite) {
    using Platform::Engine::IVideoDriver;
    using Platform::Engine::TextSize;
    TestHost test;
    const SdlRenderer& renderer = test.Host.Renderer();
    // For a shipped picture the size is that of its pixels.
    EXPECT_EQ(renderer.SpriteSize("quadrants"), (TextSize{8, 8}));
    EXPECT_EQ(renderer.SpriteSize("frame"), (TextSize{12, 12}));
    EXPECT_EQ(renderer.SpriteSize("coin"), IVideoDriver::PlaceholderSpriteSize) << "generated";
    auto& canvas = test.CreateCanvas();
    auto& image = Box(canvas, 0, 0, 400, 400).Add<Image>("frame");
    // The preferred size comes from the sprite and not from the node, which is 400 units wide and
    // high here.
    EXPECT_EQ(image.LayoutInput(Axis::Horizontal).Preferred, 12.0f);
    EXPECT_EQ(image.LayoutInput(Axis::Vertical).Preferred, 12.0f);
}

TEST(SdlRendererTest, AGeneratedPanelDrawsItsSetColourWithoutSeamsOrALetter) {
    // A panel of a generated (sliced) sprite whose slice edges fall between pixels: in a letterboxed
    // window (a view 506.25 pixels wide) and scaled as a dialog's panel is in its show animation.
    struct Case {
        int Width, Height;
        float Scale;
    };
    const Color slate = Color::Rgba(0x3A4158FF);
    for (Case c : {Case{1600, 900, 1.0f}, Case{540, 960, 0.937f}, Case{777, 1333, 0.9713f}}) {
        SCOPED_TRACE(std::to_string(c.Width) + "x" + std::to_string(c.Height) + " scale " + std::to_string(c.Scale));
        TestHost test(c.Width, c.Height);
        // Anchored to the middle of the canvas, the panel has its centre at (540.3, 960.7); the
        // pixel checks below run through that point.
        auto& panel = RectTransform::Create("Panel", &test.CreateCanvas()).Pin({0.5f, 0.5f}, {0.3f, 0.7f}, {860.3f, 700.6f});
        panel.SetScale(c.Scale);
        // Setting a colour replaces the tint derived from the id and also leaves out the letter.
        // The coin next to it sets none and keeps its tint.
        panel.Add<Image>("panel").SetColor(slate);
        Box(test.CreateCanvas(), 0, 0, 100, 100).Add<Image>("coin");  // no colour set: the placeholder's own
        auto picture = test.Shoot();
        // Across the middle of the panel (through every slice and where a letter would be), and down.
        Letterbox view = Letterbox::Fit(c.Width, c.Height, {1080, 1920});
        // Pixels a unit, taken from the view's height: 900 / 1920 = 0.46875 in the 1600 x 900
        // window.
        float scale = static_cast<float>(view.Height) / 1920.0f;
        auto pixel = [&](float uiX, float uiY) {
            return picture->At(view.X + static_cast<int>(uiX * scale), view.Y + static_cast<int>((1920.0f - uiY) * scale));
        };
        int wrong = 0;
        // 20 units come off here and the loop adds 15 again, so the lines end 5 units inside the
        // panel's scaled edges and never touch the background.
        float halfWidth = 860.3f * c.Scale * 0.5f - 20, halfHeight = 700.6f * c.Scale * 0.5f - 20;
        // About a thousand steps over at most some 850 units stay below one pixel in all three
        // cases, so no column or row is skipped and a seam one pixel wide is found.
        for (float d = -1; d <= 1; d += 0.002f) {
            wrong += !Near(pixel(540.3f + d * (halfWidth + 15), 960.7f), Rgb(slate), 2);
            wrong += !Near(pixel(540.3f, 960.7f + d * (halfHeight + 15)), Rgb(slate), 2);
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_TRUE(Near(pixel(20, 50), Rgb(SpriteLibrary::GeneratedColor("coin"))));
    }
}

TEST(SdlRendererTest, SpritesThatCannotBeReadAreGeneratedAndLogged) {
    TestHost test;
    Testing::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "Sprites");
    std::filesystem::copy_file(std::filesystem::path(BRINDLEMOOR_TEST_DATA) / "Sprites" / "frame.png", folder.Path() / "Sprites" / "odd.png");
    // The picture is good, but a border cannot have a negative side.
    std::ofstream(folder.Path() / "Sprites" / "odd.json") << R"({"border": [4, 4, -1, 4]})";
    std::ofstream(folder.Path() / "Sprites" / "broken.png") << "not a picture";
    Platform::ResourceFolder resources(folder.Path());
    // A library of its own over the temporary folder, because the host's library reads other
    // resources.
    SpriteLibrary sprites(test.Host.Window().Renderer(), &resources);
    // The capture has to be in place before the first lookup, as that is when the messages are
    // logged.
    Platform::ScopedEngineLogCapture log;

    EXPECT_TRUE(sprites.Get("broken").Generated);
    EXPECT_TRUE(log.Contains("Sprite 'broken'"));
    // Joined to the sprite folder as it stands, this id would lead back to odd.png, which exists.
    // Getting a generated sprite shows that the path is not followed.
    EXPECT_TRUE(sprites.Get("../Sprites/odd").Generated) << "an id is no way out of the folder";
    const Sprite& odd = sprites.Get("odd");
    // A bad border costs only the border: the picture is kept at its own 12 pixels and can still
    // be drawn unsliced.
    EXPECT_FALSE(odd.Generated);
    EXPECT_EQ(odd.Width, 12);
    EXPECT_TRUE(odd.Border.IsZero());
    EXPECT_TRUE(log.Contains("does not hold a border"));
}

TEST(SdlRendererTest, TiledSpritesRepeatAtTheirOwnSize) {
    TestHost test(1080, 1920);  // one pixel a unit
    auto& image = Box(test.CreateCanvas(), 0, 0, 24, 24).Add<Image>("quadrants");  // 8 x 8: three by three copies
    image.SetType(ImageType::Tiled);
    auto picture = test.Shoot();
    // Takes y from the bottom, as in UI space. (6, 14) is the upper right part of the copy
    // covering 0 to 8 by 8 to 16, hence green; (18, 2) is the lower left part of the copy covering
    // 16 to 24 by 0 to 8, hence blue.
    auto at = [&](int x, int y) { return picture->At(x, 1920 - y); };
    EXPECT_EQ(at(6, 14), Green) << "the middle row's first copy";
    EXPECT_EQ(at(18, 2), Blue) << "the bottom row's last copy";
    EXPECT_EQ(at(22, 22), Green);
    EXPECT_EQ(at(26, 10), BackgroundRgb);
}

TEST(SdlRendererTest, ParticlesAreDrawnWhereTheyAre) {
    TestHost test;
    ParticleSettings settings;
    // Equal start and end colours, no speed and a single size take chance and time out of the
    // result, so the pixels can be foretold.
    settings.StartColor = settings.EndColor = Color::Rgba(0xFF0000FF);
    settings.MinSpeed = settings.MaxSpeed = 0;
    settings.MinSize = settings.MaxSize = 100;
    auto& emitter = Box(test.CreateCanvas(), 400, 400, 10, 10).Add<ParticleEmitter>(settings);
    emitter.Emit(3);
    auto picture = test.Shoot();
    EXPECT_EQ(PixelAt(*picture, 400, 400), Red);
    // Particles 100 units wide reach 50 from their centre: a point about 40 away on both axes is
    // covered, one about 70 away is not.
    EXPECT_EQ(PixelAt(*picture, 440, 360), Red);
    EXPECT_EQ(PixelAt(*picture, 470, 400), BackgroundRgb);
}

TEST(SdlRendererTest, TwirlTurnsTheImageAboutItsCentre) {
    TestHost test;
    auto& image = Box(test.CreateCanvas(), 200, 200, 400, 400).Add<Image>("quadrants");
    image.SetMaterialValue(SdlRenderer::TwirlValue, 0.5f);  // a quarter turn, counter-clockwise
    auto picture = test.Shoot();
    // The image is centred on (400, 400). Turning counter-clockwise brings red from the top left
    // to the bottom left, green from the top right to the top left and blue from the bottom left
    // to the bottom right.
    EXPECT_EQ(PixelAt(*picture, 300, 300), Red) << "the top-left quarter turned to the bottom-left";
    EXPECT_EQ(PixelAt(*picture, 300, 500), Green);
    EXPECT_EQ(PixelAt(*picture, 500, 300), Blue);
}

TEST(SdlRendererTest, TextIsDrawnInItsRectangleInItsColour) {
    TestHost test;
    auto& text = Box(test.CreateCanvas(), 0, 0, 600, 200).Add<Text>("HHHH");
    text.SetColor(Color::Rgba(0xFF0000FF));
    text.SetFontSize(80);
    text.SetAlignment(Alignment::MiddleLeft);
    auto picture = test.Shoot();
    int red = 0, other = 0;
    for (int y = 0; y < 960; y += 2)
        for (int x = 0; x < 540; x += 2) {
            Uint32 pixel = picture->At(x, y);
            // The text's 600 x 200 units at the bottom left are the pixels with x below 300 and y
            // from 860.
            bool inside = x < 300 && y >= 860;
            // A red pixel outside adds 1000, so a single one breaks the upper limit checked below,
            // while those inside add 1 each and have to stay under it together. Paler edge pixels
            // are not plain red; outside the rectangle they are counted as other.
            if (pixel == Red) red += inside ? 1 : 1000;
            else if (!inside && pixel != BackgroundRgb) ++other;
        }
    EXPECT_GT(red, 50);
    EXPECT_LT(red, 1000) << "red outside the text's rectangle";
    EXPECT_EQ(other, 0);
}

TEST(SdlRendererTest, RichTextDrawsEachRunInItsColour) {
    TestHost test;
    auto& text = Box(test.CreateCanvas(), 0, 0, 1000, 200).Add<Text>("<color=#FF0000>HHHH</color> <mspace=0.8em>HHHH</mspace>");
    text.SetColor(Color::Rgba(0x0000FFFF)).SetFontSize(80);
    text.SetAlignment(Alignment::MiddleLeft);
    auto picture = test.Shoot();
    // The three runs are the red letters, the space between the tags and the letters of fixed
    // width.
    ASSERT_EQ(text.Lines().Lines.at(0).Runs.size(), 3u);
    // Red has to end where the second run starts; the extra pixel allows for rounding at that
    // border.
    float redEnd = text.Lines().Lines[0].Runs[1].X * 0.5f + 1;  // pixels: the view is half the reference
    int red = 0, blue = 0, misplaced = 0;
    for (int y = 860; y < 960; ++y)
        for (int x = 0; x < 500; ++x) {
            Uint32 pixel = picture->At(x, y);
            bool left = static_cast<float>(x) < redEnd;
            // A pixel counts for its colour on the proper side and as misplaced on the other.
            // Blended edge pixels equal neither colour and are passed over.
            if (pixel == Red) (left ? red : misplaced) += 1;
            if (pixel == Blue) (left ? misplaced : blue) += 1;
        }
    EXPECT_GT(red, 50);
    EXPECT_GT(blue, 50);
    EXPECT_EQ(misplaced, 0);
}

TEST(SdlRendererTest, ScreenshotIsWrittenAfterTheAskedFrameAndAFailureIsReported) {
    Testing::TempFolder folder;
    Platform::ResourceFolder resources(BRINDLEMOOR_TEST_DATA);
    auto options = Testing::TestOptions(270, 480);
    options.Screenshot = folder.Path() / "shot.png";
    options.Frames = 3;
    {
        // The inner block destroys this host before a second one is created further down.
        SdlApplicationHost host(options, &resources);
        EXPECT_EQ(host.Run(), 0);
        // Run returns by itself after exactly the number of frames asked for.
        EXPECT_EQ(host.App().FrameTime().FrameCount, 3);
    }
    Testing::Picture picture(folder.Path() / "shot.png");
    ASSERT_TRUE(picture.IsLoaded());
    EXPECT_EQ(picture.Width(), 270);
    EXPECT_EQ(picture.Height(), 480);

    // The folder is never created, so the picture cannot be written and Run must throw instead of
    // returning as if it had worked.
    options.Screenshot = folder.Path() / "missing" / "shot.png";
    SdlApplicationHost host(options, &resources);
    // Caught by hand and not with EXPECT_THROW, because the message is checked too.
    try {
        host.Run();
        ADD_FAILURE() << "no error";
    } catch (const Platform::Error& error) {
        EXPECT_NE(std::string(error.what()).find("could not be written"), std::string::npos) << error.what();
    }
}

// Records each frame's real time and quits the game after a few frames.
class FrameClock final : public Platform::Engine::Component {
public:
    // Keeps a reference, not a copy: the vector has to be alive whenever Update runs.
    explicit FrameClock(std::vector<double>& frames) : _frames(frames) {}

protected:
    void Update() override {
        _frames.push_back(App().FrameTime().UnscaledDeltaTime);
        // Quitting in the fifth update makes Run return, so exactly five times are recorded.
        if (_frames.size() == 5) App().Quit();
    }

private:
    std::vector<double>& _frames;
};

// The software renderer's frames are paced by the host's cap: never faster than 60 a second.
TEST(SdlRendererTest, HostRunsRealTimeFramesCappedAt60UntilTheGameQuits) {
    Platform::ResourceFolder resources(BRINDLEMOOR_TEST_DATA);
    SdlApplicationHost host(Testing::TestOptions(270, 480), &resources);
    // With vertical sync the display would pace the frames and the host's own cap would go
    // untested.
    ASSERT_FALSE(host.Window().HasVSync());
    std::vector<double> frames;
    Platform::Engine::GameObject::Create("Clock").AddComponent<FrameClock>(frames);
    EXPECT_EQ(host.Run(), 0);
    ASSERT_EQ(frames.size(), 5u);
    // The first frame has none before it to measure from, so its time is 0.
    EXPECT_EQ(frames[0], 0.0);
    // Each later frame must take at least 16.7 ms, less 1 ms for the precision of timers. There is
    // no upper limit, since a busy machine may be slower.
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_GE(frames[i], 1.0 / 60 - 0.001) << "frame " << i;
}

TEST(SdlRendererTest, HostOptionsFromTheCommandLine) {
    // Mixes both spellings, a value as the next argument and one after an equals sign, with an
    // option that sets neither of the checked fields and must not disturb them.
    const char* good[] = {"game", "--data-dir", "x", "--screenshot", "out.png", "--frames=5"};
    auto options = SdlHostOptions::FromArguments(6, good);
    EXPECT_EQ(options.Screenshot, std::filesystem::path("out.png"));
    EXPECT_EQ(options.Frames, 5);
    // With a count of 1 only the program's name is read, which leaves the defaults: 60 frames and
    // no screenshot.
    EXPECT_EQ(SdlHostOptions::FromArguments(1, good).Frames, 60);
    EXPECT_FALSE(SdlHostOptions::FromArguments(1, good).Screenshot);

    // A count of zero, a number with trailing characters and an option without its value must each
    // be refused, not replaced by a default.
    const std::vector<std::vector<const char*>> bad = {{"game", "--frames", "0"}, {"game", "--frames", "2x"}, {"game", "--screenshot"}};
    for (const auto& arguments : bad)
        EXPECT_THROW(SdlHostOptions::FromArguments(static_cast<int>(arguments.size()), arguments.data()), Platform::ArgumentError)
            << arguments.back();
}

}  // namespace
}  // namespace RenderSdl
