/*
 * Assembles common UI parts by creating nodes under a parent, adding components to them and
 * applying a style record. The larger builders rest on the smaller ones: Child makes the nodes,
 * and TextButton gets its caption from Label, which uses ApplyStyle. The results are references to
 * components on the new nodes, which callers use for placement and later changes.
 */
#include "ui/Builders.h"

#include <utility>

#include "engine/Application.h"
#include "ui/ContentSizeFitter.h"
#include "ui/Mask.h"

namespace Platform::Ui {

RectTransform& Child(std::string name, RectTransform& parent) { return RectTransform::Create(std::move(name), &parent); }

Text& ApplyStyle(Text& text, const LabelStyle& style) {
    text.SetFontSize(style.FontSize).SetColor(style.Color);
    text.SetAlignment(style.Alignment).SetWrap(style.Wrap).SetFont(style.Font);
    // Shrink needs a smallest size as well as a mode, so it has its own call. With FontSize 40 and
    // MinSize 0 the text may shrink to about 26.7.
    if (style.Overflow == TextOverflow::Shrink)
        text.SetShrink(style.MinSize > 0.0f ? style.MinSize : style.FontSize * 2.0f / 3.0f);
    else
        text.SetOverflow(style.Overflow);
    return text;
}

Text& Label(std::string name, RectTransform& parent, const LabelStyle& style, std::string text) {
    return ApplyStyle(Child(std::move(name), parent).Add<Text>(std::move(text)), style);
}

Button& TextButton(std::string name, RectTransform& parent, const ButtonStyle& style, std::string label) {
    RectTransform& node = Child(std::move(name), parent);
    node.Add<Image>(style.Sprite).SetColor(style.Color);
    Button& button = node.Add<Button>();
    // The caption is a child stretched over the button less the insets, so it follows whatever
    // size the caller gives the button.
    Label("Label", node, style.Label, std::move(label)).Node().Stretch(style.LabelInsets);
    return button;
}

Image& Icon(std::string name, RectTransform& parent, std::string sprite) {
    RectTransform& node = Child(std::move(name), parent);
    // The size is read before the name is moved into the image below; the other order would look
    // up a moved-from string.
    Engine::TextSize size = node.App().Video().SpriteSize(sprite);
    node.SetSizeDelta({size.Width, size.Height});
    return node.Add<Image>(std::move(sprite)).SetPreserveAspect(true);
}

Image& ProgressBar(std::string name, RectTransform& parent, const BarStyle& style, float amount) {
    RectTransform& node = Child(std::move(name), parent);
    node.Add<Image>(style.Back).SetColor(style.BackColor);
    // The fill covers the whole back image, and progress changes its fill amount, not its size.
    // The back image is reached through the parent of the returned one.
    return Child("Fill", node).Stretch().Add<Image>(style.Fill).SetColor(style.FillColor).SetType(ImageType::Filled).SetFillAmount(amount);
}

ScrollListParts ScrollList(std::string name, RectTransform& parent, const ListStyle& style) {
    RectTransform& viewport = Child(std::move(name), parent);
    viewport.Add<Image>(style.Background).SetColor(style.BackgroundColor);
    viewport.Add<Mask>();
    RectTransform& content = Child("Content", viewport);
    bool vertical = style.Axis == Axis::Vertical;
    Axis across = vertical ? Axis::Horizontal : Axis::Vertical;
    // Pinned to the top edge (a vertical list) or the left one, as long as its rows.
    if (vertical) content.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1});
    else content.SetAnchors({0, 0}, {0, 1}).SetPivot({0, 0.5f});
    // Across the axis the anchors span the viewport, so a size delta of 0 means exactly its width
    // or height. Along the axis the anchors coincide, and the content starts at 0 until the fitter
    // sizes it.
    content.SetSizeDelta({0, 0});
    HorizontalOrVerticalLayoutGroup& group =
        vertical ? static_cast<HorizontalOrVerticalLayoutGroup&>(content.Add<VerticalLayoutGroup>())
                 : static_cast<HorizontalOrVerticalLayoutGroup&>(content.Add<HorizontalLayoutGroup>());
    group.SetSpacing(style.Spacing);
    group.SetPadding(style.Padding);
    group.SetChildControlSize(Axis::Horizontal, true);
    group.SetChildControlSize(Axis::Vertical, true);
    // Rows are expanded only across the list; along it they keep the size they ask for.
    group.SetChildForceExpand(across, true);
    // Fits the scrolling axis alone. The other is left unconstrained so that the fitter does not
    // override the stretch from the anchors.
    content.Add<ContentSizeFitter>(vertical ? FitMode::Unconstrained : FitMode::PreferredSize,
                                   vertical ? FitMode::PreferredSize : FitMode::Unconstrained);
    ScrollRect& scroll = viewport.Add<ScrollRect>(content);
    scroll.SetHorizontal(!vertical);
    scroll.SetVertical(vertical);
    return {viewport, content, group, scroll};
}

}  // namespace Platform::Ui
