/*
 * Walks a UI tree depth first and appends one line per node to a single string that all levels of
 * the recursion share. A line is built in a fixed order: rectangle, graphic, behaviours in list
 * order, animator state, alpha. The floats pass through FormatNumber, whose rounding hides small
 * differences in layout.
 */
#include "ui/UiDump.h"

#include <cmath>
#include <fmt/format.h>

#include "ui/Animator.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace Platform::Ui {

namespace {

void DumpNode(const RectTransform& node, int depth, std::string& out) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    Rect rect = node.WorldRect();
    out += fmt::format("{} [{},{} {}x{}]", node.Name(), FormatNumber(rect.X), FormatNumber(rect.Y), FormatNumber(rect.Width),
                       FormatNumber(rect.Height));
    if (!node.Owner().ActiveSelf()) {
        // Writes its own line end, because the return skips the one below along with the graphic
        // and the states.
        out += " inactive\n";
        return;
    }
    if (const auto* image = GraphicAs<const Image>(node)) {
        out += fmt::format(" image=\"{}\"", image->Sprite());
        if (image->Color() != Color::White()) out += " color=" + image->Color().ToHex();
        if (image->Type() == ImageType::Filled) out += " fill=" + FormatNumber(image->FillAmount());
    } else if (const auto* text = GraphicAs<const Text>(node)) {
        out += fmt::format(" text=\"{}\"", text->String());
    }
    for (const UiBehaviour* behaviour : node.Behaviours()) {
        if (const auto* button = dynamic_cast<const Button*>(behaviour)) out += button->IsInteractable() ? " button" : " button disabled";
        else if (const auto* toggle = dynamic_cast<const Toggle*>(behaviour)) out += toggle->IsOn() ? " toggle=on" : " toggle=off";
        else if (auto* scroll = dynamic_cast<const ScrollRect*>(behaviour)) {
            // NormalizedPosition is not const, so the const is cast away just to read it.
            Vector2 position = const_cast<ScrollRect*>(scroll)->NormalizedPosition();
            out += " scroll=" + FormatNumber(position.X) + "," + FormatNumber(position.Y);
        }
    }
    if (const auto* animator = node.Owner().GetComponent<Animator>()) out += " state=" + animator->CurrentState();
    if (const CanvasGroup* group = node.GetCanvasGroup(); group && group->Alpha() < 1.0f) out += " alpha=" + FormatNumber(group->Alpha());
    out += '\n';
    for (const RectTransform* child : node.Children()) DumpNode(*child, depth + 1, out);
}

}  // namespace

std::string FormatNumber(float value) {
    // Halves round away from zero: 0.125 becomes 12.5, then 13, then 0.13. A value such as -0.001
    // rounds to negative zero, which the next line replaces.
    double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
    if (rounded == 0.0) rounded = 0.0;  // no "-0"
    // The fixed decimals put a point in any finite number, and the trimming stops there: "100.00"
    // becomes "100." and then "100", with its own zeros kept.
    std::string text = fmt::format("{:.2f}", rounded);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string DumpTree(const RectTransform& root) {
    std::string out;
    DumpNode(root, 0, out);
    return out;
}

}  // namespace Platform::Ui
