/*
 * Assembles the small node trees the event screens share, each under a parent the caller passes.
 * Every builder makes a root child, adds its images, labels and components, and returns the
 * component callers work with, from which they reach the node to place it. Caption and button
 * texts are attached as localization keys rather than fixed strings.
 */
#include "UI/Screens/Events/EventParts.h"

#include "Localization/LText.h"
#include "ui/Image.h"
#include "ui/LayoutElement.h"
#include "ui/RectTransform.h"

namespace UI::Screens::Events {

using Platform::Ui::RectTransform;
using Style = EventStyle;

Views::Elements::TimerView& EventParts::Timer(const char* name, RectTransform& parent, const char* captionKey) {
    auto& root = Platform::Ui::Child(name, parent);
    root.SetSizeDelta(Style::TimerSize);
    // Each half gives up half of the gap: with a width of 700 and a gap of 16 both labels are
    // inset by 350 + 8 = 358, which leaves them 342 wide with 16 between them.
    const float half = Style::TimerSize.X / 2.0f;
    auto& caption = Platform::Ui::Label("Caption", root, Style::Caption);
    caption.Node().Stretch(Platform::Ui::Padding{0.0f, half + Style::TimerGap / 2.0f, 0.0f, 0.0f});
    caption.Owner().AddComponent<Localization::LText>(captionKey);
    auto& time = Platform::Ui::Label("Time", root, Style::Timer);
    time.Node().Stretch(Platform::Ui::Padding{half + Style::TimerGap / 2.0f, 0.0f, 0.0f, 0.0f});
    return root.Owner().AddComponent<Views::Elements::TimerView>(&time);
}

Platform::Ui::Button& EventParts::Button(const char* name, RectTransform& parent, const char* key, Platform::Ui::Color color) {
    auto& root = Platform::Ui::Child(name, parent);
    root.Add<Platform::Ui::Image>("button").SetColor(color);
    auto& button = root.Add<Platform::Ui::Button>();
    auto& label = Platform::Ui::Label("Label", root, Style::ButtonLabel);
    label.Node().Stretch(Platform::Ui::Padding::All(12.0f));
    label.Owner().AddComponent<Localization::LText>(key);
    return button;
}

Platform::Ui::Button& EventParts::Cross(RectTransform& panel) {
    // Pinned to the panel's top right corner (1, 1), then moved 20 units inwards on both axes.
    auto& close = Platform::Ui::Child("Close", panel).Pin({1.0f, 1.0f}, {-20.0f, -20.0f}, Style::CloseSize);
    close.Add<Platform::Ui::Image>("button_close").SetColor(Style::Close);
    auto& button = close.Add<Platform::Ui::Button>();
    auto& cross = Platform::Ui::Label("Label", close, Style::CrossLabel, "\u00D7");
    cross.Node().Stretch();
    return button;
}

Views::EventListItem& EventParts::Row(RectTransform& container) {
    auto& root = Platform::Ui::Child("Row", container);
    auto& row = Views::EventListItem::Build(root);
    // The height is copied once, so this has to follow Build, and resizing the root later does not
    // change the row's height in the list.
    root.Add<Platform::Ui::LayoutElement>().SetPreferredHeight(root.SizeDelta().Y);
    return row;
}

}  // namespace UI::Screens::Events
