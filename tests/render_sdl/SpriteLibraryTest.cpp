// The icon source of SpriteLibrary: pictures of the colour emoji font between shipped PNGs and
// generated shapes, and every way that source can fail into a generated shape without stopping.

#include <gtest/gtest.h>

#include <fstream>

#include "SpriteLibrary.h"
#include "log/EngineLog.h"
#include "support/SdlTestSupport.h"

namespace RenderSdl {
namespace {

using Testing::TempFolder;
using Testing::TestHost;

// A resources folder with an icon table, and a PNG for "shipped".
struct IconResources {
    // The default table gives each id one path through the library: "shipped" has both a PNG and
    // an entry, "chest_top" asks for half a picture, "nothing" names a private-use code point, and
    // "panel" is a shape coloured from the palette file written below.
    explicit IconResources(const std::string& icons = R"({"Icons": {
        "grain": {"Emoji": "1F33E"},
        "farmer": {"Emoji": "1F9D1 200D 1F33E", "Badge": "round", "BadgeColor": "#3A6EA5"},
        "shipped": {"Emoji": "1F33E"},
        "chest_top": {"Emoji": "1F381", "Half": "top"},
        "nothing": {"Emoji": "E000"},
        "panel": {"Shape": "rounded", "Color": "panel"}}})") {
        std::filesystem::create_directories(Folder.Path() / "UI");
        std::filesystem::create_directories(Folder.Path() / "Sprites");
        std::ofstream(Folder.Path() / "UI" / "Icons.json") << icons;
        std::ofstream(Folder.Path() / "UI" / "WorldPalettes.json")
            << R"({"Worlds": [{"WorldId": "main", "Colors": [{"Id": "panel", "Color": "#3B4A6BFF"}]}]})";
        // The copied picture is 12 pixels wide, which is how the test tells it from an icon of
        // IconSize.
        std::filesystem::copy_file(std::filesystem::path(BRINDLEMOOR_TEST_DATA) / "Sprites" / "frame.png",
                                   Folder.Path() / "Sprites" / "shipped.png");
    }
    // Must stay above Resources: members are initialised in this order and Resources is built from
    // Folder's path. Destruction runs the other way, so the folder outlives its reader.
    TempFolder Folder;
    Platform::ResourceFolder Resources{Folder.Path()};
};

TEST(SpriteLibraryTest, ThePngComesFirstThenTheIconThenTheGeneratedShape) {
    TestHost test;
    IconResources icons;
    SpriteLibrary sprites(test.Host.Window().Renderer(), &icons.Resources);
    // Capturing starts once the library exists, so the line counts below cover only what the
    // lookups log.
    Platform::ScopedEngineLogCapture log;

    EXPECT_FALSE(sprites.IsIcon("shipped"));
    EXPECT_EQ(sprites.Get("shipped").Width, 12) << "the PNG wins over the table";

    for (const char* id : {"grain", "farmer"}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(sprites.IsIcon(id));
        const Sprite& icon = sprites.Get(id);
        EXPECT_FALSE(icon.Generated);
        EXPECT_EQ(icon.Width, SpriteLibrary::IconSize);
        EXPECT_EQ(icon.Height, SpriteLibrary::IconSize);
        EXPECT_TRUE(icon.Letter.empty());
        EXPECT_NE(sprites.GrayTexture(id), icon.Texture) << "an icon has a gray copy of its own";
    }
    // Comparing addresses shows that the second lookup returns the same Sprite object rather than
    // an equal copy.
    EXPECT_EQ(&sprites.Get("grain"), &sprites.Get("grain")) << "made once";
    const Sprite& top = sprites.Get("chest_top");
    EXPECT_EQ(top.Width, SpriteLibrary::IconSize);
    EXPECT_EQ(top.Height, SpriteLibrary::IconSize / 2) << "a half reports its own size";

    const Sprite& panel = sprites.Get("panel");
    EXPECT_TRUE(panel.Generated);
    EXPECT_EQ(panel.Color, Platform::Ui::Color::Parse("#3B4A6B")) << "the main world's palette colour";
    EXPECT_TRUE(panel.Letter.empty());

    EXPECT_TRUE(sprites.Get("timber").Generated) << "not in the table";
    EXPECT_EQ(sprites.Get("timber").Letter, "T");
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().Text;

    EXPECT_TRUE(sprites.Get("nothing").Generated) << "a code point the font has no picture for";
    // The repeated lookup must stay silent: the count below remains 1 although the sprite was
    // asked for twice.
    sprites.Get("nothing");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Text, "Sprite 'nothing': the emoji font has no picture for U+E000; drawn generated");
}

// Every case asks for two different icons and then for one of them again, so a warning for each
// sprite or each lookup would make the count larger than one.
TEST(SpriteLibraryTest, WithoutTheFontOrTheTableEverySpriteIsGeneratedAfterOneWarning) {
    struct Case {
        const char* Name;
        std::string FontBytes;  // empty: no font file in the folder
        std::string Icons;
        const char* Warning;
    };
    // The third case has no font file either, yet expects only the table's warning: an unreadable
    // table must not be followed by a complaint about the font.
    const Case cases[] = {
        {"no font", "", R"({"Icons": {"grain": {"Emoji": "1F33E"}, "cloth": {"Emoji": "1F9F6"}}})",
         "The emoji font (package fonts-noto-color-emoji) was not found: NotoColorEmoji.ttf looked for in "},
        {"a font SDL_ttf refuses", "not a font", R"({"Icons": {"grain": {"Emoji": "1F33E"}, "cloth": {"Emoji": "1F9F6"}}})",
         "could not be opened"},
        {"a table that does not read", "", R"({"Icons": {"grain": {"Emoji": "1F33E", "Size": 3}}})",
         "The icon table UI/Icons.json does not read: Icons[\"grain\"].Size: unknown field"},
    };
    TestHost test;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        IconResources icons(c.Icons);
        TempFolder fonts;
        if (!c.FontBytes.empty()) std::ofstream(fonts.Path() / SpriteLibrary::EmojiFontFile) << c.FontBytes;
        SpriteLibrary sprites(test.Host.Window().Renderer(), &icons.Resources);
        // Set before the first Get, so that the font is looked for in the temporary folder and one
        // installed on the machine cannot make the icons succeed.
        sprites.SetEmojiFontFolders({fonts.Path()});
        Platform::ScopedEngineLogCapture log;
        EXPECT_TRUE(sprites.Get("grain").Generated);
        EXPECT_TRUE(sprites.Get("cloth").Generated);
        EXPECT_EQ(sprites.Get("grain").Letter, "G");
        ASSERT_EQ(log.Lines().size(), 1u);
        // Only a part of the line is compared, because the full text can contain the temporary
        // folder's path, which differs between runs.
        EXPECT_NE(log.Lines()[0].Text.find(c.Warning), std::string::npos) << log.Lines()[0].Text;
    }
}

}  // namespace
}  // namespace RenderSdl
