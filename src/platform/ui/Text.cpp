#include "ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "errors/Error.h"
#include "ui/LayoutRebuilder.h"

namespace Platform::Ui {

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The bytes of the code point that starts at `start`.
std::size_t CodePointLength(std::string_view text, std::size_t start) {
    std::size_t end = start + 1;
    while (end < text.size() && IsContinuationByte(text[end])) ++end;
    return end - start;
}

void CheckSize(float size) {
    if (!(size > 0.0f) || !std::isfinite(size)) throw ArgumentOutOfRangeError("A font size must be a positive number");
}

}  // namespace

template <typename T>
void Text::Change(T& setting, T value) {
    if (setting == value) return;
    setting = std::move(value);
    Changed();
}

void Text::SetString(std::string text) { Change(_text, std::move(text)); }

void Text::SetFont(std::string font) { Change(_font, std::move(font)); }

void Text::SetFontSize(float size) {
    CheckSize(size);
    Change(_fontSize, size);
}

void Text::SetWrap(bool wrap) { Change(_wrap, wrap); }

void Text::SetBestFit(float minSize, float maxSize) {
    CheckSize(minSize);
    CheckSize(maxSize);
    if (minSize > maxSize) throw ArgumentOutOfRangeError("The smallest best-fit size must not exceed the largest");
    _bestFit = true;
    _minSize = minSize;
    _maxSize = maxSize;
    Changed();
}

void Text::ClearBestFit() {
    if (!_bestFit) return;
    _bestFit = false;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    if (!std::isfinite(spacing)) throw ArgumentOutOfRangeError("The line spacing must be a finite number");
    Change(_lineSpacing, spacing);
}

void Text::Changed() {
    _layoutDirty = true;
    _preferredWidth = -1.0f;
    if (RectTransform* rect = TryNode()) Detail::LayoutRebuilder::MarkInputChanged(*rect);
}

float Text::Measure(std::string_view text, float fontSize) const {
    return App().Video().MeasureText(text, _font, fontSize).Width;
}

TextLayout Text::Arrange(float fontSize, float width) const {
    TextLayout layout;
    layout.FontSize = fontSize;
    float lineHeight = App().Video().MeasureText("", _font, fontSize).Height;
    layout.LineHeight = (lineHeight > 0.0f ? lineHeight : fontSize) * _lineSpacing;
    if (_text.empty()) return layout;

    bool wrap = _wrap && width > 0.0f;
    // Each line goes with the width measured for it.
    auto push = [&](std::string line, float lineWidth) { layout.Lines.push_back({std::move(line), lineWidth}); };
    std::string_view rest = _text;
    for (;;) {
        std::size_t newline = rest.find('\n');
        std::string_view paragraph = rest.substr(0, newline);
        if (!wrap) {
            push(std::string(paragraph), Measure(paragraph, fontSize));
        } else {
            std::string line;
            float lineWidth = 0.0f;
            std::size_t at = 0;
            while (at <= paragraph.size()) {
                std::size_t space = paragraph.find(' ', at);
                std::string_view word = paragraph.substr(at, space == std::string_view::npos ? std::string_view::npos : space - at);
                std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
                float candidateWidth = Measure(candidate, fontSize);
                if (line.empty() || candidateWidth <= width) {
                    line = std::move(candidate);
                    lineWidth = candidateWidth;
                } else {
                    push(std::move(line), lineWidth);
                    line = std::string(word);
                    lineWidth = Measure(line, fontSize);
                }
                // A word wider than the line breaks between characters.
                while (lineWidth > width && CodePointLength(line, 0) < line.size()) {
                    std::size_t fit = CodePointLength(line, 0);
                    float fitWidth = 0.0f;
                    bool fitMeasured = false;
                    while (fit < line.size()) {
                        std::size_t next = fit + CodePointLength(line, fit);
                        float nextWidth = Measure(std::string_view(line).substr(0, next), fontSize);
                        if (nextWidth > width) break;
                        fit = next;
                        fitWidth = nextWidth;
                        fitMeasured = true;
                    }
                    std::string head = line.substr(0, fit);
                    if (!fitMeasured) fitWidth = Measure(head, fontSize);
                    push(std::move(head), fitWidth);
                    line.erase(0, fit);
                    lineWidth = Measure(line, fontSize);
                }
                if (space == std::string_view::npos) break;
                at = space + 1;
            }
            push(std::move(line), lineWidth);
        }
        if (newline == std::string_view::npos) break;
        rest.remove_prefix(newline + 1);
    }
    for (const TextLine& line : layout.Lines) layout.Size.X = std::max(layout.Size.X, line.Width);
    layout.Size.Y = layout.LineHeight * static_cast<float>(layout.Lines.size());
    return layout;
}

const TextLayout& Text::Lines() const {
    Vector2 size = TryNode() ? TryNode()->Size() : Vector2{};
    // Only what the lines depend on: the width when wrapping, both for best fit.
    Vector2 key{_wrap || _bestFit ? size.X : -1.0f, _bestFit ? size.Y : -1.0f};
    if (!_layoutDirty && key == _layoutFor) return _layout;
    if (!_bestFit) {
        _layout = Arrange(_fontSize, size.X);
    } else {
        auto fits = [&](const TextLayout& layout) {
            constexpr float Tolerance = 0.001f;
            return layout.Size.Y <= size.Y + Tolerance && layout.Size.X <= size.X + Tolerance;
        };
        int low = static_cast<int>(std::ceil(_minSize));
        int high = static_cast<int>(std::floor(_maxSize));
        TextLayout best = Arrange(_minSize, size.X);
        // The largest whole size that fits, by halving the range.
        while (low <= high) {
            int middle = low + (high - low) / 2;
            TextLayout candidate = Arrange(static_cast<float>(middle), size.X);
            if (fits(candidate)) {
                best = std::move(candidate);
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        _layout = std::move(best);
    }
    _layoutFor = key;
    _layoutDirty = false;
    return _layout;
}

LayoutSizes Text::LayoutInput(Axis axis) const {
    if (axis == Axis::Horizontal) {
        if (_preferredWidth < 0.0f) _preferredWidth = Arrange(_bestFit ? _maxSize : _fontSize, 0.0f).Size.X;
        return {0.0f, _preferredWidth, 0.0f};
    }
    return {0.0f, Lines().Size.Y, 0.0f};
}

}  // namespace Platform::Ui
