#pragma once

// Text: a string drawn in the node's rectangle, as data for the renderer. Sizes come from the
// installed video driver's MeasureText (the null driver's fixed advance headless, the real font
// with the SDL driver). The text is broken into lines when read (Lines()) and kept until the
// string, the font settings or the rectangle change:
//   - explicit "\n" always breaks; with Wrap, lines also break between words to fit the width,
//     and only a word wider than the whole line breaks between characters;
//   - a line is LineSpacing times the font's line height high; an empty string has no lines;
//   - a rectangle without width (before its first layout) does not wrap.
// What does not fit the rectangle follows the overflow mode:
//   - Overflow (the default): drawn beyond the rectangle;
//   - Clip: drawn only inside the rectangle;
//   - Ellipsis: the lines that fit the height are kept, and a line cut short (the last one kept,
//     or one wider than the rectangle) ends in "…";
//   - Shrink: the largest whole font size between MinSize and MaxSize (the font size unless
//     SetBestFit names one) at which the lines fit the rectangle without breaking a word; MinSize
//     when none does.
// Rich text: the tags <color=#RRGGBB> (or #RRGGBBAA) ... </color> and <mspace=Nem> ... </mspace>
// (every character in a cell N font sizes wide, as counters use) are measured and drawn, and can
// nest; any other '<' is drawn as it stands. Lines().Lines[i].Text is a line without its tags.
// For layout it asks for its unwrapped width and its wrapped height at the current width. A text
// is not a raycast target unless set to be (a label does not take the taps of its button). The
// setters return the text, for chaining.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/Color.h"
#include "ui/Geometry.h"
#include "ui/Graphic.h"

namespace Platform::Ui {

enum class TextOverflow { Overflow, Clip, Ellipsis, Shrink };

// A piece of a line in one style of a rich text.
struct TextRun final {
    std::string Text;
    float X = 0.0f;  // from the line's left edge
    float Width = 0.0f;
    std::optional<Ui::Color> Color;  // a <color> tag's; empty: the graphic's
    float Cell = 0.0f;               // a <mspace> run's width per character; 0: the font's own advance
};

struct TextLine final {
    std::string Text;
    float Width = 0.0f;
    // The styled pieces of a rich text's line, left to right; empty for a text without tags.
    std::vector<TextRun> Runs;
};

struct TextLayout final {
    float FontSize = 0.0f;    // the size used (shrinking chooses it)
    float LineHeight = 0.0f;  // from one line's top to the next
    std::vector<TextLine> Lines;
    Vector2 Size;             // the widest line by the lines' height
    bool BrokeWord = false;   // a word wider than the line was broken between characters
};

class Text final : public GraphicSetters<Text> {
public:
    static constexpr std::string_view Ellipsis = "\u2026";
    static constexpr GraphicKind ClassKind = GraphicKind::Text;

    Text();
    explicit Text(std::string text);

    const std::string& String() const { return _text; }
    // Marks the layout when the string differs.
    Text& SetString(std::string text);
    // The font as the resources name it; empty is the renderer's default font.
    const std::string& Font() const { return _font; }
    Text& SetFont(std::string font);
    float FontSize() const { return _fontSize; }
    // Throws ArgumentOutOfRangeError unless positive and finite.
    Text& SetFontSize(float size);
    Ui::Alignment Alignment() const { return _alignment; }
    Text& SetAlignment(Ui::Alignment alignment);
    bool Wrap() const { return _wrap; }
    Text& SetWrap(bool wrap);
    TextOverflow Overflow() const { return _overflow; }
    Text& SetOverflow(TextOverflow overflow);
    // Shrink from the font size down to `minSize`. Throws ArgumentOutOfRangeError unless positive.
    Text& SetShrink(float minSize);
    bool BestFit() const { return _overflow == TextOverflow::Shrink; }
    float MinSize() const { return _minSize; }
    float MaxSize() const { return _maxSize > 0.0f ? _maxSize : _fontSize; }
    // Shrink between the two sizes. Throws ArgumentOutOfRangeError unless 0 < min <= max.
    Text& SetBestFit(float minSize, float maxSize);
    // Back to Overflow when shrinking.
    Text& ClearBestFit();
    float LineSpacing() const { return _lineSpacing; }
    Text& SetLineSpacing(float spacing);

    // The lines for the current rectangle.
    const TextLayout& Lines() const;

    LayoutSizes LayoutInput(Axis axis) const override;

private:
    // Where a style starts in the text without tags; it lasts until the next mark.
    struct StyleMark {
        std::size_t At = 0;
        std::optional<Ui::Color> Color;
        float Em = 0.0f;
    };

    void Changed();
    template <typename T>
    Text& Change(T& setting, T value);
    void Parse() const;
    // The text without its tags: the text itself when it has none it understands.
    std::string_view Plain() const { return _marks.empty() ? std::string_view(_text) : std::string_view(_plain); }
    using Ranges = std::vector<std::pair<std::size_t, std::size_t>>;
    // The lines at a font size, wrapped to `width` (not wrapped when it is not positive), into
    // `layout` (its lines and their strings are reused, so a changed text allocates nothing once
    // its buffers are large enough), and where each starts and ends in the text without tags.
    void Arrange(TextLayout& layout, float fontSize, float width, Ranges* ranges = nullptr) const;
    // Arrange at the font size, kept while the width it depends on (none without wrapping) stays:
    // layout asks for the unwrapped width and then for the lines, often of the same arrangement.
    struct Arrangement {
        TextLayout Layout;
        Ranges Lines;
    };
    const Arrangement& ArrangedAt(float width) const;
    // The width of the tag-free text from `begin` to `end`.
    float Measure(std::size_t begin, std::size_t end, float fontSize) const;
    // Fills `line` (reusing its buffers) with the text from `begin` to `end`.
    void FillLine(TextLine& line, std::size_t begin, std::size_t end, float width, float fontSize) const;
    // Keeps the lines that fit `size` and ends a line cut short with an ellipsis.
    void Ellipsize(TextLayout& layout, const Ranges& ranges, Vector2 size) const;
    // The lines kept in a rectangle of `size` (at least one); whether any is cut or cut short.
    static std::size_t FittingLines(const TextLayout& layout, Vector2 size);
    static bool NeedsEllipsis(const TextLayout& layout, Vector2 size);

    std::string _text;
    std::string _font;
    float _fontSize = 40.0f;
    Ui::Alignment _alignment = Ui::Alignment::UpperLeft;
    bool _wrap = true;
    TextOverflow _overflow = TextOverflow::Overflow;
    float _minSize = 10.0f;
    float _maxSize = 0.0f;  // 0: the font size
    float _lineSpacing = 1.0f;

    // The string without its tags (made only for a text with tags), the styles of its parts.
    mutable std::string _plain;
    mutable std::vector<StyleMark> _marks;
    mutable bool _parsed = false;

    mutable TextLayout _layout;
    mutable float _preferredWidth = -1.0f;  // unwrapped; negative until measured
    mutable Vector2 _layoutFor{-1.0f, -1.0f};  // the rectangle size the lines were made for
    mutable bool _layoutUsesHeight = false;    // false: any height gives the same lines
    mutable TextLayout _candidate;  // a shrinking text's trial size, or the unwrapped width's
    mutable Arrangement _arranged;
    mutable float _arrangedFor = -1.0f;  // the wrapping width, -1 for none
    mutable bool _arrangedValid = false;
    mutable bool _linesArranged = false;  // Lines() is _arranged.Layout itself (nothing cut), else _layout
    mutable bool _layoutDirty = true;
};

}  // namespace Platform::Ui
