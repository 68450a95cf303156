/*
 * Assembles the overlay from the inside out: child nodes and their images come first, then the
 * components that take references to them, and the TutorialBlock component last. Images that are
 * only there to be seen have raycasts turned off, so they do not swallow taps meant for the screen
 * below.
 */
#include "Tutorial/TutorialBlockTemplate.h"

#include <vector>

#include "Tutorial/TutorialUiIds.h"
#include "engine/GameObject.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace Tutorial {

namespace {

using Platform::Ui::Image;
using Platform::Ui::RectTransform;
using Platform::Ui::Text;
using Platform::Ui::Vector2;
using UI::Views::Elements::AnchorData;
using UI::Views::Elements::HelpArrowDirection;
using Style = TutorialBlockStyle;

UI::Views::Elements::HintArrow& BuildArrow(RectTransform& block) {
    auto& hint = RectTransform::Create("HintArrow", &block);
    auto& canvas = hint.Add<Platform::Ui::Canvas>();
    canvas.SetOverrideSorting(true);
    // Just the starting value: ShowArrow passes an order with each call.
    canvas.SetSortingOrder(Style::ArrowOrder);
    // The sprite points down; its tip is the pivot, set on the target's edge of the direction.
    auto& arrow = RectTransform::Create("Arrow", &hint).Pin({0.5f, 1.0f}, {0.0f, 0.0f}, Style::ArrowSize);
    arrow.SetPivot({0.5f, 0.0f});
    arrow.Add<Image>(TutorialBlockTemplate::ArrowSprite).SetRaycastTarget(false);
    // Rotation is counter-clockwise: the arrow beside the target points at it.
    std::vector<AnchorData> anchors{{HelpArrowDirection::Top, {0.5f, 1.0f}, 0.0f},
                                    {HelpArrowDirection::Bottom, {0.5f, 0.0f}, 180.0f},
                                    {HelpArrowDirection::Left, {0.0f, 0.5f}, 90.0f},
                                    {HelpArrowDirection::Right, {1.0f, 0.5f}, -90.0f}};
    // Left, for example, puts the tip at the middle of the target's left edge, {0, 0.5}; turning
    // the downward sprite 90 degrees counter-clockwise makes it point right, into the target.
    auto& view = hint.Add<UI::Views::Elements::HintArrow>(arrow, canvas, std::move(anchors));
    hint.Owner().SetActive(false);
    return view;
}

SpeechPoint& BuildPoint(RectTransform& block, const char* name, Vector2 anchor, float y) {
    auto& point = RectTransform::Create(name, &block).Pin(anchor, {0.0f, y}, Style::BubbleSize);
    auto& bubble = RectTransform::Create("Bubble", &point).Stretch();
    bubble.Add<Image>(TutorialBlockTemplate::BubbleSprite).SetColor(Style::BubbleColor).SetRaycastTarget(false);
    auto& label = RectTransform::Create("Label", &point).Stretch(Platform::Ui::Padding::All(Style::TextPadding)).Add<Text>();
    label.SetFontSize(Style::FontSize);
    label.SetAlignment(Platform::Ui::Alignment::MiddleCenter);
    label.SetWrap(true);
    // The text area is the 900 by 260 bubble less 36 on each side, so 828 by 188; text too long
    // for it at size 46 may shrink down to 30.
    label.SetShrink(Style::MinFontSize);
    label.SetColor(Style::TextColor);
    label.SetRaycastTarget(false);
    auto& handler = RectTransform::Create("ClickHandler", &point).Stretch().Add<Image>();
    handler.SetColor(Platform::Ui::Color::Clear());
    // SpeechPoint's constructor turns the handler's raycasts off, so the clear image takes no taps
    // until a Show with a callback.
    auto& view = point.Add<SpeechPoint>(handler, label);
    point.Add<UiIdMarker>(TutorialUiIds::NeverLock);
    point.Owner().SetActive(false);
    return view;
}

}  // namespace

TutorialBlock& TutorialBlockTemplate::Build(RectTransform& parent) {
    auto& block = RectTransform::Create(NodeName, &parent).Stretch();
    auto& input = block.Add<CustomInputModule>();
    auto& lock = RectTransform::Create("InputLock", &block).Stretch().Add<Image>();
    lock.SetColor(Platform::Ui::Color::Clear());
    lock.SetRaycastTarget(false);
    lock.Owner().SetActive(false);
    auto& arrow = BuildArrow(block);
    // Offsets run from the anchor to the bubble's centre, upwards: in an overlay 1920 units high
    // the top point sits at 1920 - 420 = 1500 and the bottom one at 420.
    std::vector<SpeechPoint*> points{&BuildPoint(block, Top, {0.5f, 1.0f}, -Style::EdgeOffset),
                                     &BuildPoint(block, Center, {0.5f, 0.5f}, 0.0f),
                                     &BuildPoint(block, Bottom, {0.5f, 0.0f}, Style::EdgeOffset)};
    return block.Add<TutorialBlock>(TutorialBlock::Parts{input, &lock, arrow, std::move(points)});
}

}  // namespace Tutorial
