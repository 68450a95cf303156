/*
 * Turns a string with colour and monospace tags into measured lines, and caches each stage. Parse
 * splits the string into plain text and style marks, Arrange breaks the plain text into lines at
 * one font size, and Lines picks the final layout by the overflow mode: as arranged, cut with an
 * ellipsis, or shrunk to fit. Positions are byte offsets into the plain text, never into the
 * tagged string. Changed drops every cached stage, and the work is done again when Lines or
 * LayoutInput next asks for it.
 */
#include "ui/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/Application.h"
#include "errors/Error.h"
#include "ui/LayoutRebuilder.h"

namespace Platform::Ui {

namespace {

// Slack in UI units, so that rounding does not make a text exactly as large as its box count as
// too large.
constexpr float Tolerance = 0.001f;

// In UTF-8 each byte of a character after its first has the bits 10xxxxxx; lines are cut only
// where no such byte follows.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The bytes of the code point that starts at `start`.
std::size_t CodePointLength(std::string_view text, std::size_t start) {
    // At least one byte is taken, even in malformed text, so loops that step by this length always
    // advance.
    std::size_t end = start + 1;
    while (end < text.size() && IsContinuationByte(text[end])) ++end;
    return end - start;
}

// Where the code point before `end` starts.
std::size_t PreviousCodePoint(std::string_view text, std::size_t end) {
    // `end` must be above 0, or the subtraction wraps around.
    std::size_t start = end - 1;
    while (start > 0 && IsContinuationByte(text[start])) --start;
    return start;
}

std::size_t CodePoints(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(c); }));
}

void CheckSize(float size) {
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // too.
    if (!(size > 0.0f) || !std::isfinite(size)) throw ArgumentOutOfRangeError("A font size must be a positive number");
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The length of a tag the text understands at `at` ('<'), with what it does, or 0.
enum class Tag { None, Color, EndColor, Monospace, EndMonospace };
struct ParsedTag {
    Tag Kind = Tag::None;
    std::size_t Length = 0;
    Color Value;
    float Em = 0.0f;
};

// Anything malformed returns a tag of kind None and length 0, and Parse then keeps the '<' as an
// ordinary character.
ParsedTag ReadTag(std::string_view text, std::size_t at) {
    std::string_view rest = text.substr(at);
    std::size_t close = rest.find('>');
    if (close == std::string_view::npos) return {};
    std::string_view tag = rest.substr(0, close + 1);
    if (tag == "</color>") return {Tag::EndColor, tag.size(), {}, 0.0f};
    if (tag == "</mspace>") return {Tag::EndMonospace, tag.size(), {}, 0.0f};
    constexpr std::string_view ColorTag = "<color=#";
    if (tag.starts_with(ColorTag)) {
        // The last 1 removes the '>': "<color=#FF8800>" has 15 characters, less 8 for the prefix
        // and 1, which leaves the 6 digits.
        std::string_view hex = tag.substr(ColorTag.size(), tag.size() - ColorTag.size() - 1);
        if ((hex.size() != 6 && hex.size() != 8) || !std::all_of(hex.begin(), hex.end(), IsHex)) return {};
        return {Tag::Color, tag.size(), Color::Parse(hex), 0.0f};
    }
    constexpr std::string_view MonospaceTag = "<mspace=";
    if (tag.starts_with(MonospaceTag) && tag.ends_with("em>")) {
        // The 3 is the length of "em>": "<mspace=0.6em>" has 14 characters, less 8 and 3, which
        // leaves "0.6".
        std::string_view number = tag.substr(MonospaceTag.size(), tag.size() - MonospaceTag.size() - 3);
        float em = 0.0f;
        auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), em);
        // The whole number must be consumed, so "0.6x" is refused. from_chars also accepts "inf"
        // and "nan", hence the finite check, and 0 is refused because an Em of 0 means no fixed
        // spacing.
        if (error != std::errc() || end != number.data() + number.size() || !(em > 0.0f) || !std::isfinite(em)) return {};
        return {Tag::Monospace, tag.size(), {}, em};
    }
    return {};
}

}  // namespace

// A text starts out not being a raycast target; a caller that wants the text itself to be hit must
// turn that on.
Text::Text() : GraphicSetters(ClassKind) { SetRaycastTarget(false); }

Text::Text(std::string text) : GraphicSetters(ClassKind), _text(std::move(text)) { SetRaycastTarget(false); }

template <typename T>
Text& Text::Change(T& setting, T value) {
    // An unchanged value keeps all caches and requests no new layout, so a setter may be called
    // repeatedly at little cost.
    if (setting == value) return *this;
    setting = std::move(value);
    Changed();
    return *this;
}

Text& Text::SetString(std::string text) { return Change(_text, std::move(text)); }

Text& Text::SetFont(std::string font) { return Change(_font, std::move(font)); }

Text& Text::SetFontSize(float size) {
    CheckSize(size);
    return Change(_fontSize, size);
}

Text& Text::SetAlignment(Ui::Alignment alignment) {
    // Alignment enters no measurement or line break here, so the cached lines stay valid and
    // Changed is not called.
    _alignment = alignment;
    return *this;
}

Text& Text::SetWrap(bool wrap) { return Change(_wrap, wrap); }

Text& Text::SetOverflow(TextOverflow overflow) { return Change(_overflow, overflow); }

Text& Text::SetShrink(float minSize) {
    CheckSize(minSize);
    _overflow = TextOverflow::Shrink;
    _minSize = minSize;
    // Clears the upper limit that an earlier SetBestFit may have left.
    _maxSize = 0.0f;
    Changed();
    return *this;
}

Text& Text::SetBestFit(float minSize, float maxSize) {
    CheckSize(minSize);
    CheckSize(maxSize);
    if (minSize > maxSize) throw ArgumentOutOfRangeError("The smallest best-fit size must not exceed the largest");
    _overflow = TextOverflow::Shrink;
    _minSize = minSize;
    _maxSize = maxSize;
    Changed();
    return *this;
}

Text& Text::ClearBestFit() {
    // A text in any other overflow mode keeps its mode.
    if (_overflow == TextOverflow::Shrink) SetOverflow(TextOverflow::Overflow);
    return *this;
}

Text& Text::SetLineSpacing(float spacing) {
    if (!std::isfinite(spacing)) throw ArgumentOutOfRangeError("The line spacing must be a finite number");
    return Change(_lineSpacing, spacing);
}

void Text::Changed() {
    _layoutDirty = true;
    _arrangedValid = false;
    _parsed = false;
    // A negative width means not yet measured; LayoutInput fills it in on demand.
    _preferredWidth = -1.0f;
    if (RectTransform* rect = TryNode()) Detail::LayoutRebuilder::MarkInputChanged(*rect);
}

void Text::Parse() const {
    if (_parsed) return;
    _parsed = true;
    _marks.clear();
    _plain.clear();
    if (_text.find('<') == std::string::npos) return;  // plain text: Plain() is the text itself
    std::vector<Ui::Color> colors;
    std::vector<float> spaces;
    // A mark holds the complete style from its offset on, taken from the top of both stacks, so
    // closing an inner colour brings back the outer one. Adjacent tags share an offset and leave
    // one mark: "<color=#FF0000><mspace=0.6em>1" gives a single mark at 0 with both styles.
    auto mark = [&] {
        StyleMark style{_plain.size(), colors.empty() ? std::nullopt : std::optional<Ui::Color>(colors.back()),
                        spaces.empty() ? 0.0f : spaces.back()};
        if (!_marks.empty() && _marks.back().At == style.At) _marks.back() = style;
        else _marks.push_back(style);
    };
    for (std::size_t at = 0; at < _text.size();) {
        ParsedTag tag = _text[at] == '<' ? ReadTag(_text, at) : ParsedTag{};
        switch (tag.Kind) {
            case Tag::None:
                _plain += _text[at++];
                // This continues the for loop, not the switch, so plain characters skip the tag
                // step and the mark below.
                continue;
            case Tag::Color: colors.push_back(tag.Value); break;
            case Tag::EndColor:
                // A closing tag with nothing open is still removed from the text, but changes no
                // style.
                if (!colors.empty()) colors.pop_back();
                break;
            case Tag::Monospace: spaces.push_back(tag.Em); break;
            case Tag::EndMonospace:
                if (!spaces.empty()) spaces.pop_back();
                break;
        }
        at += tag.Length;
        mark();
    }
    // For "a<color=#FF0000>b</color>c" the plain text is "abc" with marks at 1 and 2; the default
    // mark put in at 0 covers the "a", so the marks together cover the whole text.
    if (_marks.empty()) return;  // no tag it understands: plain text
    // A text that starts with a tag has no unstyled first piece.
    if (_marks.front().At != 0) _marks.insert(_marks.begin(), StyleMark{});
}

float Text::Measure(std::size_t begin, std::size_t end, float fontSize) const {
    const Engine::IVideoDriver& video = App().Video();
    std::string_view plain = Plain();
    if (_marks.empty()) return video.MeasureText(plain.substr(begin, end - begin), _font, fontSize).Width;
    float width = 0.0f;
    for (std::size_t i = 0; i < _marks.size(); ++i) {
        // Each mark reaches to the next one or to the end of the text; the part of it inside
        // [begin, end) is measured by itself, and marks outside the range are skipped.
        std::size_t from = std::max(begin, _marks[i].At);
        std::size_t to = std::min(end, i + 1 < _marks.size() ? _marks[i + 1].At : plain.size());
        if (from >= to) continue;
        std::string_view piece = plain.substr(from, to - from);
        // Fixed spacing counts characters instead of measuring them: 5 characters at 0.6 em and
        // size 40 are 5 * 0.6 * 40 = 120 wide.
        width += _marks[i].Em > 0.0f ? static_cast<float>(CodePoints(piece)) * _marks[i].Em * fontSize
                                     : video.MeasureText(piece, _font, fontSize).Width;
    }
    return width;
}

void Text::FillLine(TextLine& line, std::size_t begin, std::size_t end, float width, float fontSize) const {
    std::string_view plain = Plain();
    // assign and the run slots reuse memory from the previous arrangement, so rearranging a text
    // need not allocate everything again.
    line.Text.assign(plain.substr(begin, end - begin));
    line.Width = width;
    std::size_t runs = 0;
    float x = 0.0f;
    for (std::size_t i = 0; i < _marks.size(); ++i) {
        std::size_t from = std::max(begin, _marks[i].At);
        std::size_t to = std::min(end, i + 1 < _marks.size() ? _marks[i + 1].At : plain.size());
        if (from >= to) continue;
        float pieceWidth = Measure(from, to, fontSize);
        if (runs == line.Runs.size()) line.Runs.emplace_back();
        TextRun& run = line.Runs[runs++];
        run.Text.assign(plain.substr(from, to - from));
        run.X = x;
        run.Width = pieceWidth;
        run.Color = _marks[i].Color;
        // The width of one character cell, 0 for a run in the font's own spacing.
        run.Cell = _marks[i].Em * fontSize;
        x += pieceWidth;
    }
    // Drops runs left over from a longer line that used this slot before. A text without marks
    // ends up with no runs at all.
    line.Runs.resize(runs);
}

void Text::Arrange(TextLayout& layout, float fontSize, float width, Ranges* ranges) const {
    Parse();
    layout.FontSize = fontSize;
    // Empty text is measured just for the line height; if the driver reports none, the font size
    // stands in for it.
    float lineHeight = App().Video().MeasureText("", _font, fontSize).Height;
    layout.LineHeight = (lineHeight > 0.0f ? lineHeight : fontSize) * _lineSpacing;
    layout.Size = {};
    layout.BrokeWord = false;
    if (ranges) ranges->clear();
    std::string_view plain = Plain();
    if (plain.empty()) {
        layout.Lines.clear();
        return;
    }

    bool wrap = _wrap && width > 0.0f;
    bool breakWords = _overflow != TextOverflow::Ellipsis;
    std::size_t lines = 0;
    // Writes into existing line slots first. Ranges grow in step with the lines, and Ellipsize
    // relies on both having the same index.
    auto push = [&](std::size_t begin, std::size_t end, float lineWidth) {
        if (lines == layout.Lines.size()) layout.Lines.emplace_back();
        FillLine(layout.Lines[lines++], begin, end, lineWidth, fontSize);
        if (ranges) ranges->emplace_back(begin, end);
    };
    // The loop ends only after a piece without a newline, so "a\n" gives two lines, the second
    // empty.
    for (std::size_t paragraph = 0;;) {
        std::size_t newline = plain.find('\n', paragraph);
        std::size_t end = newline == std::string_view::npos ? plain.size() : newline;
        if (!wrap) {
            push(paragraph, end, Measure(paragraph, end, fontSize));
        } else {
            // Words are added while the line fits; a word that does not starts the next line.
            std::size_t lineBegin = paragraph, lineEnd = paragraph;
            float lineWidth = 0.0f;
            bool empty = true;
            for (std::size_t at = paragraph;;) {
                // find returns npos, the largest value, when no space is left; the minimum turns
                // that, or a space in a later paragraph, into this paragraph's end.
                std::size_t space = std::min(plain.find(' ', at), end);
                // The line is measured whole, from its start to the end of the new word, spaces
                // included. With a width of 100, if "aa bb" takes 90 and "aa bb cc" 140, the line
                // "aa bb" is pushed and "cc" starts the next; the space between them belongs to
                // neither.
                float candidate = Measure(empty ? at : lineBegin, space, fontSize);
                if (empty || candidate <= width) {
                    if (empty) lineBegin = at;
                    lineEnd = space;
                    lineWidth = candidate;
                    empty = false;
                } else {
                    push(lineBegin, lineEnd, lineWidth);
                    lineBegin = at;
                    lineEnd = space;
                    lineWidth = Measure(at, space, fontSize);
                }
                // Only a word wider than a whole line breaks between characters (cut with an
                // ellipsis instead where the text asks for one).
                while (breakWords && lineWidth > width && CodePointLength(plain, lineBegin) < lineEnd - lineBegin) {
                    layout.BrokeWord = true;
                    // The first character is taken without checking that it fits, so each pass
                    // uses up some text and the loop ends.
                    std::size_t fit = lineBegin + CodePointLength(plain, lineBegin);
                    float fitWidth = Measure(lineBegin, fit, fontSize);
                    while (fit < lineEnd) {
                        std::size_t next = fit + CodePointLength(plain, fit);
                        float nextWidth = Measure(lineBegin, next, fontSize);
                        if (nextWidth > width) break;
                        fit = next;
                        fitWidth = nextWidth;
                    }
                    push(lineBegin, fit, fitWidth);
                    // The rest of the word stays the current line, so the next word may still join
                    // it.
                    lineBegin = fit;
                    lineWidth = Measure(lineBegin, lineEnd, fontSize);
                }
                if (space >= end) break;
                at = space + 1;
            }
            push(lineBegin, lineEnd, lineWidth);
        }
        if (newline == std::string_view::npos) break;
        paragraph = newline + 1;
    }
    // Removes slots left from an earlier arrangement with more lines.
    layout.Lines.resize(lines);
    for (const TextLine& line : layout.Lines) layout.Size.X = std::max(layout.Size.X, line.Width);
    layout.Size.Y = layout.LineHeight * static_cast<float>(layout.Lines.size());
}

const Text::Arrangement& Text::ArrangedAt(float width) const {
    // Without wrapping the width does not matter, so all such requests share the key -1 and one
    // arrangement.
    float key = _wrap && width > 0.0f ? width : -1.0f;
    if (!_arrangedValid || key != _arrangedFor) {
        // Lines may be returning this very buffer. Overwriting it, as a request for the unwrapped
        // width does to a wrapped text, must make Lines work out its result again.
        if (_linesArranged) _layoutDirty = true;  // the lines were this arrangement
        Arrange(_arranged.Layout, _fontSize, width, &_arranged.Lines);
        _arrangedFor = key;
        _arrangedValid = true;
    }
    return _arranged;
}

std::size_t Text::FittingLines(const TextLayout& layout, Vector2 size) {
    // At least one line counts as fitting, however low the box. With a line height of 30, a height
    // of 100 holds 3 lines, and the tolerance lets a height of 90 hold 3 despite rounding.
    return static_cast<std::size_t>(std::max(1.0f, std::floor((size.Y + Tolerance) / layout.LineHeight)));
}

bool Text::NeedsEllipsis(const TextLayout& layout, Vector2 size) {
    // A box without width or height, such as one not laid out yet, cuts nothing.
    if (layout.Lines.empty() || !(size.X > 0.0f) || !(size.Y > 0.0f)) return false;
    return layout.Lines.size() > FittingLines(layout, size) ||
           std::any_of(layout.Lines.begin(), layout.Lines.end(), [&](const TextLine& line) { return line.Width > size.X + Tolerance; });
}

void Text::Ellipsize(TextLayout& layout, const Ranges& ranges, Vector2 size) const {
    if (!NeedsEllipsis(layout, size)) return;
    auto fitting = FittingLines(layout, size);
    bool cut = layout.Lines.size() > fitting;
    if (cut) layout.Lines.resize(fitting);
    float ellipsis = App().Video().MeasureText(Ellipsis, _font, layout.FontSize).Width;
    std::string_view plain = Plain();
    for (std::size_t i = 0; i < layout.Lines.size(); ++i) {
        TextLine& line = layout.Lines[i];
        // When lines were dropped, the last one kept gets an ellipsis even if it fits, to show
        // that text is missing.
        bool last = cut && i + 1 == layout.Lines.size();
        if (!last && line.Width <= size.X + Tolerance) continue;
        // As much of the line as leaves room for the ellipsis, without a space before it.
        auto [begin, end] = ranges[i];
        // The longest prefix that fits, by halving over its code points.
        std::vector<std::size_t> ends;
        for (std::size_t at = end; at > begin; at = PreviousCodePoint(plain, at)) ends.push_back(at);
        std::size_t low = 0, high = ends.size();  // ends[low..] are candidates, longest first
        // `high` moves to a prefix that fits and `low` past one that does not. For "Hello" the
        // ends are 5, 4, 3, 2, 1; if 3 is the longest that fits, the search tries 3, then 4, and
        // stops at 3.
        while (low < high) {
            std::size_t middle = (low + high) / 2;
            if (Measure(begin, ends[middle], layout.FontSize) + ellipsis <= size.X + Tolerance) high = middle;
            else low = middle + 1;
        }
        // If not even one character fits beside the ellipsis, the line becomes the ellipsis alone.
        end = low < ends.size() ? ends[low] : begin;
        while (end > begin && plain[end - 1] == ' ') --end;
        float width = Measure(begin, end, layout.FontSize);
        // The line is filled again from the plain text, so its runs are cut at the same place; the
        // width passed already includes the ellipsis.
        FillLine(line, begin, end, width + ellipsis, layout.FontSize);
        line.Text += Ellipsis;
        if (!line.Runs.empty()) {
            line.Runs.back().Text += Ellipsis;
            line.Runs.back().Width += ellipsis;
        }
    }
    layout.Size.X = 0.0f;
    for (const TextLine& line : layout.Lines) layout.Size.X = std::max(layout.Size.X, line.Width);
    layout.Size.Y = layout.LineHeight * static_cast<float>(layout.Lines.size());
}

const TextLayout& Text::Lines() const {
    Vector2 size = TryNode() ? TryNode()->Size() : Vector2{};
    // Only what the lines depend on: the width when wrapping, both when shrinking or cutting.
    bool both = _overflow == TextOverflow::Shrink || _overflow == TextOverflow::Ellipsis;
    // A dimension that cannot change the lines is held at -1, so resizing a box along it keeps the
    // cached result.
    Vector2 key{_wrap || both ? size.X : -1.0f, both ? size.Y : -1.0f};
    bool same = key.X == _layoutFor.X && (key.Y == _layoutFor.Y || !_layoutUsesHeight);
    // The cached lines live in one of two buffers, and _linesArranged tells which. The reference
    // returned is only good until the text is next arranged.
    if (!_layoutDirty && same) return _linesArranged ? _arranged.Layout : _layout;
    _layoutUsesHeight = both;
    _linesArranged = false;
    if (_overflow == TextOverflow::Ellipsis) {
        const Arrangement& arranged = ArrangedAt(size.X);
        // One line is always kept, so the height cuts only a text of several.
        _layoutUsesHeight = arranged.Layout.Lines.size() > 1;
        if (NeedsEllipsis(arranged.Layout, size)) {
            _layout = arranged.Layout;
            Ellipsize(_layout, arranged.Lines, size);
        } else {
            _linesArranged = true;  // most labels fit: their lines are the arrangement, not a copy
        }
    } else if (_overflow != TextOverflow::Shrink) {
        ArrangedAt(size.X);
        _linesArranged = true;
    } else {
        // Fits: within the rectangle, and no word broken for it.
        auto fits = [&](const TextLayout& layout) {
            return !layout.BrokeWord && layout.Size.Y <= size.Y + Tolerance && layout.Size.X <= size.X + Tolerance;
        };
        // Only whole sizes are tried inside the range; a fractional smallest size, say 10.5, is
        // used as it is when no whole size fits.
        int low = static_cast<int>(std::ceil(_minSize));
        int high = static_cast<int>(std::floor(MaxSize()));
        // The smallest size is laid out first as the result to fall back on, even if it does not
        // fit the box.
        Arrange(_layout, _minSize, size.X);
        // The largest whole size that fits, by halving the range; the two buffers trade places.
        while (low <= high) {
            // From 10 to 20, where 16 is the largest that fits, the sizes tried are 15, 18, 16 and
            // 17. Each one that fits is swapped into _layout, which so ends with 16.
            int middle = low + (high - low) / 2;
            Arrange(_candidate, static_cast<float>(middle), size.X);
            if (fits(_candidate)) {
                std::swap(_layout, _candidate);
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
    }
    _layoutFor = key;
    _layoutDirty = false;
    return _linesArranged ? _arranged.Layout : _layout;
}

LayoutSizes Text::LayoutInput(Axis axis) const {
    if (axis == Axis::Horizontal) {
        if (_preferredWidth < 0.0f) {
            if (BestFit()) {
                // The scratch buffer is used with width 0, which turns wrapping off, so neither
                // the lines shown nor the cached arrangement is disturbed.
                Arrange(_candidate, MaxSize(), 0.0f);
                _preferredWidth = _candidate.Size.X;
            } else {
                _preferredWidth = ArrangedAt(0.0f).Layout.Size.X;
            }
        }
        return {0.0f, _preferredWidth, 0.0f};
    }
    // The height comes from the lines at the node's present size, so a wrapped text needs its
    // width settled before its height is asked for.
    return {0.0f, Lines().Size.Y, 0.0f};
}

}  // namespace Platform::Ui
