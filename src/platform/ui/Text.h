#pragma once

// Text: a string drawn in the node's rectangle, as data for the renderer. Sizes come from the
// installed video driver's MeasureText (the null driver's fixed advance headless, the real font
// with the SDL driver). The text is broken into lines when read (Lines()) and kept until the
// string, the font settings or the rectangle change:
//   - explicit "\n" always breaks; with Wrap, lines also break between words to fit the width,
//     and a word longer than the width breaks between characters;
//   - with BestFit, the largest whole font size between MinSize and MaxSize at which the lines
//     fit the rectangle (width, and height) is used; MinSize when none fits;
//   - a line is LineSpacing times the font's line height high; an empty string has no lines;
//   - a rectangle without width (before its first layout) does not wrap.
// For layout it asks for its unwrapped width and its wrapped height at the current width.

#include <string>
#include <string_view>
#include <vector>

#include "ui/Geometry.h"
#include "ui/Graphic.h"

namespace Platform::Ui {

struct TextLine final {
    std::string Text;
    float Width = 0.0f;
};

struct TextLayout final {
    float FontSize = 0.0f;    // the size used (best fit chooses it)
    float LineHeight = 0.0f;  // from one line's top to the next
    std::vector<TextLine> Lines;
    Vector2 Size;             // the widest line by the lines' height
};

class Text final : public Graphic {
public:
    Text() = default;
    explicit Text(std::string text) : _text(std::move(text)) {}

    const std::string& String() const { return _text; }
    // Marks the layout when the string differs.
    void SetString(std::string text);
    // The font as the resources name it; empty is the renderer's default font.
    const std::string& Font() const { return _font; }
    void SetFont(std::string font);
    float FontSize() const { return _fontSize; }
    // Throws ArgumentOutOfRangeError unless positive and finite.
    void SetFontSize(float size);
    Ui::Alignment Alignment() const { return _alignment; }
    void SetAlignment(Ui::Alignment alignment) { _alignment = alignment; }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap);
    bool BestFit() const { return _bestFit; }
    float MinSize() const { return _minSize; }
    float MaxSize() const { return _maxSize; }
    // Throws ArgumentOutOfRangeError unless 0 < min <= max.
    void SetBestFit(float minSize, float maxSize);
    void ClearBestFit();
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);

    // The lines for the current rectangle.
    const TextLayout& Lines() const;

    LayoutSizes LayoutInput(Axis axis) const override;

private:
    void Changed();
    template <typename T>
    void Change(T& setting, T value);
    // The lines at a font size, wrapped to `width` (not wrapped when it is not positive).
    TextLayout Arrange(float fontSize, float width) const;
    float Measure(std::string_view text, float fontSize) const;

    std::string _text;
    std::string _font;
    float _fontSize = 40.0f;
    Ui::Alignment _alignment = Ui::Alignment::UpperLeft;
    bool _wrap = true;
    bool _bestFit = false;
    float _minSize = 10.0f;
    float _maxSize = 40.0f;
    float _lineSpacing = 1.0f;

    mutable TextLayout _layout;
    mutable float _preferredWidth = -1.0f;  // unwrapped; negative until measured
    mutable Vector2 _layoutFor{-1.0f, -1.0f};  // the rectangle size the lines were made for
    mutable bool _layoutDirty = true;
};

}  // namespace Platform::Ui
