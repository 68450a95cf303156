/*
 * Builds an alert's button and binds it to a model entry. Build creates the nodes and components,
 * and Init then gives them the entry's action, label and colour state.
 */
#include "UI/Screens/Alerts/AlertButton.h"

#include <iterator>
#include <vector>

#include "UI/Screens/Alerts/AlertStyle.h"
#include "UI/Views/Elements/StateColorView.h"
#include "ui/Builders.h"
#include "ui/Image.h"
#include "ui/LayoutElement.h"

namespace UI::Screens::Alerts {

AlertButton::AlertButton(Platform::Ui::Button& btn, Platform::Ui::Text& lbl, Views::Elements::AbstractStateView& color)
    : _btn(&btn), _lbl(&lbl), _color(&color) {
    // Subscribed once and reads _onClick at each click, so Init can run again without a second
    // subscription.
    _click = btn.Clicked().Subscribe([this] {
        // Runs a copy, so an action that replaces _onClick does not destroy the function being
        // run.
        if (auto action = _onClick) action();
    });
}

void AlertButton::Init(const Models::Alert::AlertButton& entry) {
    _onClick = entry.Action;
    if (auto* label = _lbl.Get()) label->SetString(entry.Label);
    // The kind's number is the state, so its values must stay in step with the order of
    // ButtonColors.
    if (auto* color = _color.Get()) color->SetState(static_cast<int>(entry.Kind));
}

AlertButton& AlertButton::Build(Platform::Ui::RectTransform& parent, const char* name) {
    using Style = AlertStyle;
    auto& root = Platform::Ui::Child(name, parent).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Style::ButtonSize);
    auto& size = root.Add<Platform::Ui::LayoutElement>();
    size.SetPreferredWidth(Style::ButtonSize.X);
    size.SetPreferredHeight(Style::ButtonSize.Y);
    auto& back = root.Add<Platform::Ui::Image>("button");
    auto& button = root.Add<Platform::Ui::Button>();
    auto& color = root.Add<Views::Elements::StateColorView>(
        back, std::vector<Platform::Ui::Color>(std::begin(Style::ButtonColors), std::end(Style::ButtonColors)));
    auto& label = Platform::Ui::Label("Label", root, Style::ButtonLabel);
    label.Node().Stretch(Platform::Ui::Padding::All(10.0f));
    // Added last, because its constructor needs the other three components.
    return root.Add<AlertButton>(button, label, color);
}

}  // namespace UI::Screens::Alerts
