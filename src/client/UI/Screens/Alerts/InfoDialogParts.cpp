/*
 * Builds the object tree the missing-currency dialogs share and returns references to the parts
 * they fill in. Build lays out the panel from top to bottom and sets the fixed texts by key, while
 * the sub-header, the amount and its icon stay empty for the dialog's OnBind. The references point
 * into the tree, so the struct serves construction only, and the dialogs keep weak references
 * instead.
 */
#include "UI/Screens/Alerts/InfoDialogParts.h"

#include "Localization/LText.h"
#include "UI/Screens/Alerts/AlertStyle.h"
#include "ui/Builders.h"
#include "ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/LayoutElement.h"

namespace UI::Screens::Alerts {

using Platform::Ui::RectTransform;
using Style = AlertStyle;

// Only Close is handed over as a close button; the action button closes through the bound model's
// Click or OnClick.
Core::DialogParts InfoDialogParts::Dialog() const { return {Panel, {&Close}, Style::Dim}; }

namespace {

// A centred row whose children keep the sizes they ask for.
RectTransform& Row(const char* name, RectTransform& parent, float y, Platform::Ui::Vector2 size) {
    auto& row = Platform::Ui::Child(name, parent).Pin({0.5f, 1.0f}, {0.0f, -y}, size);
    auto& group = row.Add<Platform::Ui::HorizontalLayoutGroup>();
    group.SetSpacing(20.0f);
    group.SetChildAlignment(Platform::Ui::Alignment::MiddleCenter);
    // Lets the group size its children by what they ask for, which is what makes the preferred
    // sizes set in RowIcon count.
    group.SetChildControlSize(Platform::Ui::Axis::Horizontal, true);
    group.SetChildControlSize(Platform::Ui::Axis::Vertical, true);
    return row;
}

Platform::Ui::Image& RowIcon(const char* name, RectTransform& row, float size) {
    auto& icon = Platform::Ui::Icon(name, row, "");
    auto& element = icon.Node().Add<Platform::Ui::LayoutElement>();
    element.SetPreferredWidth(size);
    element.SetPreferredHeight(size);
    return icon;
}

}  // namespace

InfoDialogParts InfoDialogParts::Build(RectTransform& root, const char* titleKey, const char* actionKey) {
    using namespace Platform::Ui;
    root.Stretch();
    auto& panel = Child("Panel", root).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Style::InfoSize);
    panel.Add<Image>("dialog_panel").SetColor(Style::Panel).SetRaycastTarget(true);
    auto& title = Label("Title", panel, Style::Title);
    title.Node().Pin({0.5f, 1.0f}, {0.0f, -Style::TitleY}, Style::TitleSize);
    title.Owner().AddComponent<Localization::LText>(titleKey);
    auto& close = TextButton("Close", panel, {"button_close", Style::CloseColor, Style::Close, Padding::All(4.0f)}, "\u00D7");
    close.Node().Pin({1.0f, 1.0f}, {-20.0f, -20.0f}, Style::CloseSize);

    auto& subheader = Label("Subheader", panel, Style::Subheader);
    subheader.Node().Pin({0.5f, 1.0f}, {0.0f, -Style::SubheaderY}, Style::SubheaderSize);

    auto& amountRow = Row("AmountRow", panel, Style::AmountY, Style::AmountRow);
    auto& amountIcon = RowIcon("Icon", amountRow, Style::AmountIcon.X);
    auto& amount = Label("Amount", amountRow, Style::Amount);

    auto& action = Child("Action", panel).Pin({0.5f, 1.0f}, {0.0f, -Style::ActionY}, Style::ActionSize);
    action.Add<Image>("button").SetColor(Style::ActionColor);
    auto& button = action.Add<Button>();
    auto& actionRow = Row("Row", action, 0.0f, Style::ActionSize);
    // Replaces the pinned placement Row gave it: 14 on each side leaves 140 - 28 = 112 of height,
    // enough for the icon's 90.
    actionRow.Stretch(Padding::All(14.0f));
    auto& actionIcon = RowIcon("Icon", actionRow, Style::ActionIcon);
    auto& actionLabel = Label("Label", actionRow, Style::Action);
    // A null or empty key leaves both the label and the icon to the dialog. With a key the text is
    // fixed and the icon is switched off, so the label stands alone in the row.
    if (actionKey && *actionKey) {
        actionLabel.Owner().AddComponent<Localization::LText>(actionKey);
        actionIcon.Owner().SetActive(false);
    }
    return {panel, close, subheader, amountIcon, amount, button, actionIcon, actionLabel};
}

}  // namespace UI::Screens::Alerts
