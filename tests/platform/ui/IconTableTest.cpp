/*
 * Checks how icon definitions are read from JSON and then looked up by name. Each test parses a
 * literal table; the first two query it for pictures, shapes and numbered ranks, and the last
 * feeds it broken input and compares the error text. Parsing reports bad data by throwing, whereas
 * looking up an unknown name yields an empty result, so callers have to test what Find returns.
 */
#include "ui/IconTable.h"

#include <gtest/gtest.h>

#include <string>

#include "errors/Error.h"

namespace Platform::Ui {
namespace {

TEST(IconTableTest, ReadsPicturesBadgesHalvesAndShapes) {
    const auto table = IconTable::FromJson(R"({"Icons": {
        "grain": {"Emoji": "1F33E"},
        "farmer": {"emoji": "1F9D1 200D 1F33E", "Badge": "round", "BadgeColor": "#3A6EA580"},
        "gem": {"Emoji": "1F48E", "Badge": "rounded", "BadgeColor": "crowns"},
        "oak_chest_top": {"Emoji": "1F9F0", "Half": "top"},
        "tooltip_frame": {"Shape": "rounded", "Color": "panel"}}})");
    ASSERT_EQ(table.Entries().size(), 5u);

    auto grain = table.Find("grain");
    ASSERT_TRUE(grain);
    // The hex code point comes back as UTF-8: 1F33E needs four bytes, and its bits split into F0
    // 9F 8C BE.
    EXPECT_EQ(grain->EmojiUtf8(), "\xF0\x9F\x8C\xBE");
    EXPECT_EQ(grain->Badge, IconBadge::None);
    EXPECT_FALSE(grain->IsShape());

    auto farmer = table.Find("farmer");  // a member matching a field ignoring case is that field
    ASSERT_TRUE(farmer);
    // Code points separated by spaces form one sequence in the given order. The joiner 200D in the
    // middle is kept, since it is what makes a renderer draw the two pictures as one.
    EXPECT_EQ(farmer->Emoji, (std::u32string{U'\U0001F9D1', U'\u200D', U'\U0001F33E'}));
    EXPECT_EQ(farmer->EmojiUtf8(), "\xF0\x9F\xA7\x91\xE2\x80\x8D\xF0\x9F\x8C\xBE");
    EXPECT_EQ(farmer->Badge, IconBadge::Round);
    // A literal colour resolves without a palette, so passing no lookup function is fine here.
    EXPECT_EQ(farmer->BadgeColor.Resolve(nullptr), Color::Parse("#3A6EA580"));

    auto gem = table.Find("gem");
    ASSERT_TRUE(gem);
    EXPECT_EQ(gem->BadgeColor.PaletteId, "crowns");
    // A value that is not a # literal is kept as a palette id and looked up only on Resolve, so
    // the same table can serve different palettes. An id the lookup does not know falls back to
    // white, as the next check shows.
    EXPECT_EQ(gem->BadgeColor.Resolve([](std::string_view id) -> std::optional<Color> {
        if (id == "crowns") return Color::Parse("#F2C14E");
        return std::nullopt;
    }), Color::Parse("#F2C14E"));
    EXPECT_EQ(gem->BadgeColor.Resolve([](std::string_view) { return std::optional<Color>(); }), Color::White());

    EXPECT_EQ(table.Find("oak_chest_top")->Half, IconHalf::Top);
    auto frame = table.Find("tooltip_frame");
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->IsShape());
    EXPECT_EQ(frame->Color.PaletteId, "panel");

    EXPECT_FALSE(table.Find("timber"));
    EXPECT_FALSE(table.Find(""));
}

// The pattern matches a plain positive decimal number after the prefix, and that number replaces
// {n} in the text: king_7 gives "Rank 7".
TEST(IconTableTest, ANumberPatternStandsForEveryRankAndFillsItsText) {
    const auto table = IconTable::FromJson(R"({"Icons": {
        "crown_{n}": {"Emoji": "1F451", "Text": "{n}"},
        "crown_1": {"Emoji": "1F947"},
        "king_{n}": {"Emoji": "1F934", "Text": "Rank {n}"}}})");
    EXPECT_EQ(table.Find("crown_1")->Text, "");  // the exact entry wins
    EXPECT_EQ(table.Find("crown_2")->Text, "2");
    EXPECT_EQ(table.Find("crown_250")->Text, "250");
    EXPECT_EQ(table.Find("king_7")->Text, "Rank 7");
    // Refused are a missing number, zero, a leading zero, letters, trailing characters, the
    // pattern's own name and a number of ten digits.
    for (const char* name : {"crown_", "crown_0", "crown_07", "crown_x", "crown_1x", "crown_{n}", "crown_1234567890", "king"})
        EXPECT_FALSE(table.Find(name)) << name;
    EXPECT_TRUE(table.IsPattern("crown_{n}"));
    EXPECT_FALSE(table.IsPattern("crown_1"));
}

TEST(IconTableTest, ABadEntryIsAnErrorNamingTheEntryAndField) {
    struct Case {
        const char* Entry;
        const char* Message;
    };
    // Each pair holds one broken entry and the exact message for it. The code point rows probe the
    // limits: 110000 is one past the last Unicode code point, 10FFFF, and D800 is a surrogate. The
    // number 127806 equals hex 1F33E, but is refused because only strings are accepted. Rules that
    // span several fields name the entry alone or the field at fault.
    const Case cases[] = {
        {R"({"Emoji": "1F33E", "Colour": "#FFFFFF"})", R"(Icons["x"].Colour: unknown field)"},
        {R"({"Emoji": ""})", R"(Icons["x"].Emoji: an empty sequence)"},
        {R"({"Emoji": "   "})", R"(Icons["x"].Emoji: an empty sequence)"},
        {R"({"Emoji": "1F33G"})", R"(Icons["x"].Emoji: '1F33G' is not a code point in hex)"},
        {R"({"Emoji": "110000"})", R"(Icons["x"].Emoji: '110000' is not a code point in hex)"},
        {R"({"Emoji": "D800"})", R"(Icons["x"].Emoji: 'D800' is not a code point in hex)"},
        {R"({"Emoji": 127806})", R"(Icons["x"].Emoji: expected a string)"},
        {R"({"Emoji": "1F33E", "Badge": "round", "BadgeColor": "#12345"})", R"(Icons["x"].BadgeColor: '#12345' is not a colour)"},
        {R"({"Emoji": "1F33E", "Badge": "round", "BadgeColor": "Dark Blue"})",
         R"(Icons["x"].BadgeColor: 'Dark Blue' is neither #RRGGBB[AA] nor a palette colour id)"},
        {R"({"Emoji": "1F33E", "Badge": "round"})", R"(Icons["x"].BadgeColor: a badge needs a colour)"},
        {R"({"Emoji": "1F33E", "BadgeColor": "#FFFFFF"})", R"(Icons["x"].Badge: a badge colour without a badge)"},
        {R"({"Emoji": "1F33E", "Badge": "square", "BadgeColor": "#FFFFFF"})", R"(Icons["x"].Badge: 'square' is none of round, rounded)"},
        {R"({"Emoji": "1F33E", "Half": "left"})", R"(Icons["x"].Half: 'left' is none of top, bottom)"},
        {R"({"Shape": "rounded"})", R"(Icons["x"].Color: a shape needs a colour)"},
        {R"({"Shape": "star", "Color": "panel"})", R"(Icons["x"].Shape: 'star' is none of rounded)"},
        {R"({"Emoji": "1F33E", "Color": "panel"})", R"(Icons["x"].Color: only a shape has a colour (a picture's badge has BadgeColor))"},
        {R"({"Shape": "rounded", "Color": "panel", "Text": "1"})", R"(Icons["x"]: a shape takes no badge, text or half)"},
        {R"({"Emoji": "1F33E", "Shape": "rounded", "Color": "panel"})", R"(Icons["x"]: needs exactly one of Emoji and Shape)"},
        {R"({})", R"(Icons["x"]: needs exactly one of Emoji and Shape)"},
    };
    // The broken entry is placed as "x" after a valid one, so the message has to name the right
    // entry and not just the first. The closing braces end the Icons object and the document.
    for (const auto& c : cases) {
        try {
            IconTable::FromJson(std::string(R"({"Icons": {"grain": {"Emoji": "1F33E"}, "x": )") + c.Entry + "}}");
            // Reached only if the entry was accepted. The failure is recorded without ending the
            // test, so the remaining cases still run.
            ADD_FAILURE() << c.Entry << " was read";
        } catch (const FormatError& error) {
            EXPECT_EQ(std::string(error.what()), c.Message) << c.Entry;
        }
    }
    // Faults in the names or the document itself: a pattern with nothing before {n}, one with text
    // after it, an empty name, a list in place of the object, and text that is not JSON. Only the
    // error type is checked.
    for (const char* text : {R"({"Icons": {"{n}": {"Emoji": "1F451"}}})", R"({"Icons": {"a_{n}_b": {"Emoji": "1F451"}}})",
                             R"({"Icons": {"": {"Emoji": "1F451"}}})", R"({"Icons": [1]})", "not json"})
        EXPECT_THROW(IconTable::FromJson(text), FormatError) << text;
}

}  // namespace
}  // namespace Platform::Ui
