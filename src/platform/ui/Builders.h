#pragma once

// Builders: the parts every screen is made of, each in one call from a style record, so that a
// template reads top to bottom as the picture it draws and each look is set in one place (the
// screen's style table). Each makes a node named `name` under `parent` and returns what the
// screen's view holds on to; the node is reached through Node() and placed by the caller (Pin,
// Stretch) or by the layout group it sits in.
//
//     auto& title = Label("Title", panel, Styles::Title, "Production");
//     title.Node().Pin({0.5f, 1}, {0, -40}, {760, 80});
//     auto& close = TextButton("Close", panel, Styles::Button, "Close");
//     auto list = ScrollList("List", root, Styles::Rows);
//     list.Viewport.Stretch(Padding::Top(180));

#include <string>

#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Geometry.h"
#include "ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"

namespace Platform::Ui {

struct LabelStyle final {
    float FontSize = 40.0f;
    Ui::Color Color = Ui::Color::White();
    Ui::Alignment Alignment = Ui::Alignment::MiddleLeft;
    bool Wrap = false;
    TextOverflow Overflow = TextOverflow::Ellipsis;
    float MinSize = 0.0f;  // with Shrink: the smallest size (0: two thirds of FontSize)
    const char* Font = "";
};

struct ButtonStyle final {
    const char* Sprite = "button";
    Ui::Color Color = Ui::Color::White();
    LabelStyle Label{40.0f, Ui::Color::White(), Ui::Alignment::MiddleCenter, false, TextOverflow::Shrink};
    Padding LabelInsets = Padding::All(10.0f);
};

struct BarStyle final {
    const char* Back = "bar_back";
    Ui::Color BackColor = Ui::Color::White();
    const char* Fill = "bar_fill";
    Ui::Color FillColor = Ui::Color::White();
};

// A scroll list: its rows (of the height or width they ask for) stacked along Axis, stretched
// across it.
struct ListStyle final {
    Ui::Axis Axis = Ui::Axis::Vertical;
    float Spacing = 0.0f;
    Ui::Padding Padding;
    const char* Background = "";  // empty: a plain rectangle of the colour
    Ui::Color BackgroundColor = Ui::Color::Clear();
};

// The node of a new child, for the builders and for templates' plain containers.
RectTransform& Child(std::string name, RectTransform& parent);

// Sets a text's font settings from a style.
Text& ApplyStyle(Text& text, const LabelStyle& style);

// A text of the style; it takes no taps.
Text& Label(std::string name, RectTransform& parent, const LabelStyle& style, std::string text = {});

// An image of the style's sprite with a button, and a stretched "Label" child inside the insets.
Button& TextButton(std::string name, RectTransform& parent, const ButtonStyle& style, std::string label);

// An image of a sprite that keeps its proportions, as large as the sprite until placed.
Image& Icon(std::string name, RectTransform& parent, std::string sprite);

// A back image and its stretched "Fill" child filled from the left; returns the fill.
Image& ProgressBar(std::string name, RectTransform& parent, const BarStyle& style, float amount = 0.0f);

struct ScrollListParts {
    RectTransform& Viewport;  // the background and mask; place it
    RectTransform& Content;   // the rows go here
    HorizontalOrVerticalLayoutGroup& Group;
    ScrollRect& Scroll;
};

// A viewport with a mask, its content pinned to its top (or left) edge, sized by its rows through
// a content-size fitter, laid out by a group of the style, and a scroll view along the axis.
ScrollListParts ScrollList(std::string name, RectTransform& parent, const ListStyle& style);

}  // namespace Platform::Ui
