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
        EXPECT_FLOAT_EQ(label.Lines().Size.Y, 20.0f * static_cast<float>(c.Lines.size()));
    }
}

TEST_F(TextTest, BestFitTakesTheLargestWholeSizeThatFits) {
    Text& wrapped = Label("abcdefghij", {100, 40});
    wrapped.SetBestFit(10, 40);
    // 20: one line of 100; 21: two lines of 21, too high.
    EXPECT_FLOAT_EQ(wrapped.Lines().FontSize, 20.0f);
    Text& single = Label("abcdefghij", {200, 30});
    single.SetWrap(false);
    single.SetBestFit(10, 40);
    EXPECT_FLOAT_EQ(single.Lines().FontSize, 30.0f);  // the height decides
    Text& tight = Label("abcdefghij", {10, 5});
    tight.SetBestFit(12, 40);
    EXPECT_FLOAT_EQ(tight.Lines().FontSize, 12.0f);  // nothing fits: the smallest
    EXPECT_THROW(tight.SetBestFit(20, 10), ArgumentOutOfRangeError);
    EXPECT_THROW(tight.SetFontSize(0), ArgumentOutOfRangeError);
}

TEST_F(TextTest, LinesFollowTheStringAndTheRectangleAndLayoutAsksForTheirSize) {
    Text& label = Label("aaaa bbbb", {200, 100});
    EXPECT_EQ(LineTexts(label), (std::vector<std::string>{"aaaa bbbb"}));
    label.Node().SetSizeDelta({60, 100});
    EXPECT_EQ(LineTexts(label), (std::vector<std::string>{"aaaa", "bbbb"}));
    EXPECT_EQ(label.LayoutInput(Axis::Horizontal), (LayoutSizes{0, 90, 0}));  // unwrapped
    EXPECT_EQ(label.LayoutInput(Axis::Vertical), (LayoutSizes{0, 40, 0}));    // wrapped at 60
    label.SetString("aaaa bbbb cccc");
    EXPECT_EQ(label.Lines().Lines.size(), 3u);
    label.SetLineSpacing(1.5f);
    EXPECT_FLOAT_EQ(label.Lines().Size.Y, 90.0f);
}

}  // namespace
}  // namespace Platform::Ui
