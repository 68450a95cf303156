#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "errors/Error.h"
#include "ui/Text.h"

namespace Platform::Ui {
namespace {

class TextTest : public Testing::UiFixture {
protected:
    // Headless text: each character is half the font size wide, a line the font size high.
    Text& Label(std::string text, Vector2 size, float fontSize = 20) {
        // Labels made in one test share a name and a place on the canvas, so tests keep the
        // returned reference instead of finding them by path.
        auto& node = Box("Label", canvas, {0, 0, size.X, size.Y});
        auto& label = node.Add<Text>(std::move(text));
        label.SetFontSize(fontSize);
        return label;
    }
    static std::vector<std::string> LineTexts(const Text& text) {
        std::vector<std::string> lines;
        for (const TextLine& line : text.Lines().Lines) lines.push_back(line.Text);
        return lines;
    }
};

struct WrapCase {
    const char* Text;
    float Width;
    bool Wrap;
    std::vector<std::string> Lines;
};

TEST_F(TextTest, LinesBreakAtNewlinesThenBetweenWordsThenInsideWordsTooLong) {
    // At 100 wide "hello world" needs 110 and breaks, while at 110 it just fits. A word wider than
    // the line is split by characters, 35 holding three of them, and it starts on a new line
    // rather than filling up the one before: "ab" stands alone although 55 has room for more. An
    // empty string has no lines at all, whereas the blank line between two newlines counts.
    const WrapCase cases[] = {
        {"hello world foo", 100, true, {"hello", "world foo"}},
        {"hello world foo", 110, true, {"hello world", "foo"}},  // a line may fill the width exactly
        {"hello world foo", 60, true, {"hello", "world", "foo"}},
        {"hello world foo", 60, false, {"hello world foo"}},
        {"a\n\nb", 500, true, {"a", "", "b"}},
        {"abcdefghij", 35, true, {"abc", "def", "ghi", "j"}},
        {"ab abcdefghij", 55, true, {"ab", "abcde", "fghij"}},
        {"éééé ü", 45, true, {"éééé", "ü"}},  // characters, not bytes
        {"wide", 0, true, {"wide"}},            // no width yet: no wrapping
        {"", 100, true, {}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.Text);
        Text& label = Label(c.Text, {c.Width, 100});
        label.SetWrap(c.Wrap);
        EXPECT_EQ(LineTexts(label), c.Lines);
        // Blank lines add their height too: "a\n\nb" is 60 high, and the empty string 0.
        EXPECT_FLOAT_EQ(label.Lines().Size.Y, 20.0f * static_cast<float>(c.Lines.size()));
    }
}

TEST_F(TextTest, BestFitTakesTheLargestWholeSizeThatFits) {
    Text& wrapped = Label("abcdefghij", {100, 40});
    // The bounds are inclusive, and whole sizes between them are considered.
    wrapped.SetBestFit(10, 40);
    // 20: one line of 100; 21: two lines of 21, too high.
    EXPECT_FLOAT_EQ(wrapped.Lines().FontSize, 20.0f);
    Text& single = Label("abcdefghij", {200, 30});
    single.SetWrap(false);
    single.SetBestFit(10, 40);
    // At 30 the text is 150 wide and 30 high. The width alone would allow 40, which needs exactly
    // 200.
    EXPECT_FLOAT_EQ(single.Lines().FontSize, 30.0f);  // the height decides
    Text& tight = Label("abcdefghij", {10, 5});
    tight.SetBestFit(12, 40);
    // Even 12 needs more than the 10 by 5 available; the lower bound wins over fitting.
    EXPECT_FLOAT_EQ(tight.Lines().FontSize, 12.0f);  // nothing fits: the smallest
    EXPECT_THROW(tight.SetBestFit(20, 10), ArgumentOutOfRangeError);
    EXPECT_THROW(tight.SetFontSize(0), ArgumentOutOfRangeError);
}

TEST_F(TextTest, LinesFollowTheStringAndTheRectangleAndLayoutAsksForTheirSize) {
    Text& label = Label("aaaa bbbb", {200, 100});
    EXPECT_EQ(LineTexts(label), (std::vector<std::string>{"aaaa bbbb"}));
    label.Node().SetSizeDelta({60, 100});
    EXPECT_EQ(LineTexts(label), (std::vector<std::string>{"aaaa", "bbbb"}));
    // The preferred width is that of the whole string, nine characters, though the rectangle is
    // only 60 wide. The height does depend on the current width: two lines of 20.
    EXPECT_EQ(label.LayoutInput(Axis::Horizontal), (LayoutSizes{0, 90, 0}));  // unwrapped
    EXPECT_EQ(label.LayoutInput(Axis::Vertical), (LayoutSizes{0, 40, 0}));    // wrapped at 60
    label.SetString("aaaa bbbb cccc");
    EXPECT_EQ(label.Lines().Lines.size(), 3u);
    label.SetLineSpacing(1.5f);
    // Spacing scales the last line too: 3 * 20 * 1.5 = 90.
    EXPECT_FLOAT_EQ(label.Lines().Size.Y, 90.0f);
}

struct OverflowCase {
    const char* Text;
    Vector2 Size;
    bool Wrap;
    TextOverflow Overflow;
    std::vector<std::string> Lines;
    // The default equals the fixture's font size, so a case names a size only where shrinking
    // changes it.
    float FontSize = 20;
};

TEST_F(TextTest, WhatDoesNotFitIsCutWithAnEllipsisShrunkOrLeftToOverflow) {
    // The ellipsis takes up one character: 100 holds ten, so nine letters and spaces remain. With
    // wrapping, lines are broken first and the last one that fits gets the ellipsis; words from
    // dropped lines are not pulled up, hence "hello…" and not "hello wor…". Clip leaves the lines
    // as Overflow does. For Shrink, "Production" at 12 is 10 * 6 = 60 wide, while at 13 it would
    // be 65 and break, even though two broken lines would be low enough.
    const OverflowCase cases[] = {
        {"Lumber mill deluxe", {100, 20}, false, TextOverflow::Ellipsis, {"Lumber mi…"}},
        {"Lumber mill", {110, 20}, false, TextOverflow::Ellipsis, {"Lumber mill"}},  // fits: untouched
        {"Lumber mill deluxe", {75, 20}, false, TextOverflow::Ellipsis, {"Lumber…"}},  // no space before it
        {"hello world foo", {100, 20}, true, TextOverflow::Ellipsis, {"hello…"}},      // the lines that fit
        {"hello world foo", {100, 40}, true, TextOverflow::Ellipsis, {"hello", "world foo"}},
        {"Production", {60, 40}, true, TextOverflow::Ellipsis, {"Produ…"}},  // a word too long is cut, not broken
        {"Production", {60, 40}, true, TextOverflow::Overflow, {"Produc", "tion"}},
        {"Production", {60, 40}, true, TextOverflow::Clip, {"Produc", "tion"}},
        // Shrinking never takes a size at which a word breaks: 12 fits "Production" on one line.
        {"Production", {60, 40}, true, TextOverflow::Shrink, {"Production"}, 12},
        {"Buy all", {60, 40}, true, TextOverflow::Shrink, {"Buy", "all"}, 20},
    };
    for (const OverflowCase& c : cases) {
        // The size is part of the trace because several cases share a text.
        SCOPED_TRACE(c.Text + std::string(" in ") + std::to_string(c.Size.X) + "x" + std::to_string(c.Size.Y));
        Text& label = Label(c.Text, c.Size);
        label.SetWrap(c.Wrap).SetOverflow(c.Overflow);
        // Sets 8 as the smallest size shrinking may reach; the cases stop above it.
        if (c.Overflow == TextOverflow::Shrink) label.SetShrink(8);
        EXPECT_EQ(LineTexts(label), c.Lines);
        EXPECT_FLOAT_EQ(label.Lines().FontSize, c.FontSize);
        label.Node().Owner().Destroy();
    }
}

TEST_F(TextTest, CutLinesFollowTheRectangleWhetherTheyWereCutOrKeptWhole) {
    // Lines kept from one rectangle to the next must still be the right ones for the new one.
    Text& label = Label("hello world foo", {100, 40});
    label.SetOverflow(TextOverflow::Ellipsis);
    EXPECT_EQ(LineTexts(label), (std::vector<std::string>{"hello", "world foo"}));
    // The width, and with it the line breaks, stays the same; only the height can tell that a line
    // must go.
    label.Node().SetSizeDelta({100, 20});
    EXPECT_EQ(LineTexts(label), (std::vector<std::string>{"hello…"})) << "a lower rectangle cuts";
    label.Node().SetSizeDelta({100, 40});
    EXPECT_EQ(LineTexts(label), (std::vector<std::string>{"hello", "world foo"}));
    label.Node().SetSizeDelta({200, 40});
    EXPECT_EQ(LineTexts(label), (std::vector<std::string>{"hello world foo"}));
    // Asks for the unwrapped width, 15 characters, between two layouts. The next check fails if
    // that measurement is taken for the wrapped lines.
    EXPECT_EQ(label.LayoutInput(Axis::Horizontal).Preferred, 150.0f);
    label.Node().SetSizeDelta({100, 20});
    EXPECT_EQ(LineTexts(label), (std::vector<std::string>{"hello…"})) << "after the unwrapped width was asked";

    Text& single = Label("Lumber mill deluxe", {100, 20});
    single.SetWrap(false).SetOverflow(TextOverflow::Ellipsis);
    EXPECT_EQ(LineTexts(single), (std::vector<std::string>{"Lumber mi…"}));
    // Without wrapping, more height gives no more room, so the cut stays.
    single.Node().SetSizeDelta({100, 60});
    EXPECT_EQ(LineTexts(single), (std::vector<std::string>{"Lumber mi…"}));
    // The whole string must come back from the original text, not from the shortened line: 18
    // characters need 180.
    single.Node().SetSizeDelta({400, 60});
    EXPECT_EQ(LineTexts(single), (std::vector<std::string>{"Lumber mill deluxe"}));
    single.SetString("Mill");
    EXPECT_EQ(LineTexts(single), (std::vector<std::string>{"Mill"}));
}

TEST_F(TextTest, ColourAndMonospaceTagsAreMeasuredAndDrawnAsRunsAndOtherTagsStayText) {
    Text& label = Label("<color=#FF000080>Not</color> enough <mspace=1em>12</mspace>", {500, 40});
    const TextLine& line = label.Lines().Lines.at(0);
    EXPECT_EQ(line.Text, "Not enough 12");
    // Three characters, then eight with both spaces, then two cells of 20. The tags themselves
    // take no width.
    EXPECT_FLOAT_EQ(line.Width, 30 + 80 + 40);  // a monospace cell is 1 font size wide
    ASSERT_EQ(line.Runs.size(), 3u);
    EXPECT_EQ(line.Runs[0].Text, "Not");
    EXPECT_EQ(line.Runs[0].Color, Color::Rgba(0xFF000080));
    EXPECT_EQ(line.Runs[1].Text, " enough ");
    EXPECT_FLOAT_EQ(line.Runs[1].X, 30);
    // No colour means that no tag set one here.
    EXPECT_FALSE(line.Runs[1].Color.has_value());
    EXPECT_EQ(line.Runs[2].Text, "12");
    // Runs start where the earlier ones end: 30 + 80 = 110.
    EXPECT_FLOAT_EQ(line.Runs[2].X, 110);
    EXPECT_FLOAT_EQ(line.Runs[2].Cell, 20);
    EXPECT_EQ(label.LayoutInput(Axis::Horizontal).Preferred, 150);

    // Tags wrap with their words, nest, and close where they close.
    label.SetString("<color=#00FF00>aaaa <color=#0000FF>bb</color>bb</color> c");
    // The visible text is "aaaa bbbb c". A line of 55 holds one group of four, and "bbbb c" would
    // need 60.
    label.Node().SetSizeDelta({55, 100});
    EXPECT_EQ(LineTexts(label), (std::vector<std::string>{"aaaa", "bbbb", "c"}));
    const auto& second = label.Lines().Lines[1].Runs;
    ASSERT_EQ(second.size(), 2u);
    // Six digits mean full alpha, so FF is added at the end.
    EXPECT_EQ(second[0].Color, Color::Rgba(0x0000FFFF));
    // Closing the inner tag brings back the outer colour, which was opened on the line before.
    EXPECT_EQ(second[1].Color, Color::Rgba(0x00FF00FF));
    EXPECT_FALSE(label.Lines().Lines[2].Runs[0].Color.has_value());

    // An unknown tag, a colour with too few digits, a cell width without a number and a lone
    // bracket are all kept as typed.
    for (const char* asWritten : {"a <b>bold</b>", "<color=#12>x", "<mspace=em>1", "1 < 2"}) {
        label.SetString(asWritten);
        label.Node().SetSizeDelta({500, 100});
        EXPECT_EQ(LineTexts(label), std::vector<std::string>{asWritten});
        // Without recognised tags a line has no runs, unlike the uncoloured "c" above, which has
        // one because its string was tagged. It also shows that the earlier string's runs are
        // gone.
        EXPECT_TRUE(label.Lines().Lines[0].Runs.empty());
    }
}

// `Before` is laid out first and then replaced by `After`. The pairs go from long to short and
// back, and from tagged to plain, since leftovers would show in different places.
struct RearrangeCase {
    const char* Before;
    const char* After;
    TextOverflow Overflow;
};

TEST_F(TextTest, ArrangingAChangedTextAgainGivesTheLinesOfANewText) {
    // A changed text reuses its line buffers: nothing of the earlier lines may be left behind.
    const std::vector<RearrangeCase> cases = {
        {"one two three four five six", "seven", TextOverflow::Overflow},
        {"a\nb\nc", "longer words here", TextOverflow::Overflow},
        {"<color=#FF0000>red</color> <mspace=1em>12</mspace> plain", "plain <color=#00FF00>green</color>", TextOverflow::Overflow},
        {"<color=#FF0000>red</color> words", "no tags at all", TextOverflow::Overflow},
        {"many words that will not fit at all", "fits", TextOverflow::Ellipsis},
        {"short", "many words that will not fit at all", TextOverflow::Ellipsis},
        {"many words that will not fit at all", "two words", TextOverflow::Shrink},
        {"ab", "many words that will not fit at all", TextOverflow::Shrink},
    };
    for (const RearrangeCase& c : cases) {
        Text& reused = Label(c.Before, {100, 60});
        // A rectangle of 100 by 60 holds three lines of ten characters. The long sentence needs
        // four, so Ellipsis and Shrink really act on it.
        reused.SetOverflow(c.Overflow);
        (void)reused.Lines();
        (void)reused.LayoutInput(Axis::Horizontal);
        // By now both the lines and the preferred width of the old string have been computed, so
        // either could leave something behind.
        reused.SetString(c.After);
        (void)reused.LayoutInput(Axis::Horizontal);
        Text& fresh = Label(c.After, {100, 60});
        fresh.SetOverflow(c.Overflow);
        (void)fresh.LayoutInput(Axis::Horizontal);
        // The references belong to two separate labels, so reading one layout does not overwrite
        // the other.
        const TextLayout& got = reused.Lines();
        const TextLayout& want = fresh.Lines();
        SCOPED_TRACE(std::string(c.Before) + " -> " + c.After);
        // Exact comparison is meant even for floating-point values: equal input must take the same
        // path to the same result.
        EXPECT_EQ(got.FontSize, want.FontSize);
        EXPECT_EQ(got.Size, want.Size);
        EXPECT_EQ(got.BrokeWord, want.BrokeWord);
        // The counts are asserted before the loops because both sides are indexed by the first
        // one's size.
        ASSERT_EQ(got.Lines.size(), want.Lines.size());
        for (std::size_t i = 0; i < got.Lines.size(); ++i) {
            EXPECT_EQ(got.Lines[i].Text, want.Lines[i].Text);
            EXPECT_EQ(got.Lines[i].Width, want.Lines[i].Width);
            ASSERT_EQ(got.Lines[i].Runs.size(), want.Lines[i].Runs.size());
            for (std::size_t r = 0; r < got.Lines[i].Runs.size(); ++r) {
                EXPECT_EQ(got.Lines[i].Runs[r].Text, want.Lines[i].Runs[r].Text);
                EXPECT_EQ(got.Lines[i].Runs[r].X, want.Lines[i].Runs[r].X);
                EXPECT_EQ(got.Lines[i].Runs[r].Color, want.Lines[i].Runs[r].Color);
                EXPECT_EQ(got.Lines[i].Runs[r].Cell, want.Lines[i].Runs[r].Cell);
            }
        }
    }
}

}  // namespace
}  // namespace Platform::Ui
