/*
 * Shows one statistic as a row of icon, name and formatted live value. Build lays out the row and
 * attaches the component; Init then binds it to a data item, collecting the bindings in
 * _disposableList.
 */
#include "UI/Screens/ProductionInfo/IndustryBonusItem.h"

#include "Game/Assets/IconsManager.h"
#include "Localization/LocalizationFacade.h"
#include "UI/Screens/ProductionInfo/ProductionInfoScreen.h"
#include "UI/Views/KeepLocale.h"
#include "Util/ObservableExtension.h"
#include "ui/Builders.h"

namespace UI::Screens::ProductionInfo {

using Style = ProductionInfoStyle;

IndustryBonusItem::IndustryBonusItem(Platform::Ui::Image& icon, Platform::Ui::Text& name, Platform::Ui::Text& value)
    : _icon(&icon), _name(&name), _value(&value) {}

// Starts by dropping the earlier bindings, so a row can be given another statistic. The type is
// read once, while the value stays live.
void IndustryBonusItem::Init(const IBonusItemData& data) {
    Dispose();
    auto& researchers = Localization::LocalizationFacade::Researchers();
    if (auto* icon = _icon.Get())
        icon->SetSprite(Game::Assets::IconsManager::GetModIcon(data.Type(), TypedEntities::ItemId::Any()).value_or(""));
    auto& name = Views::KeepLocale(_disposableList, researchers.GetStatName(data.Type()));
    if (auto* label = _name.Get()) _disposableList += Util::ObservableExtension::BindText(name, *label);
    auto& value = Views::KeepLocale(_disposableList, researchers.GetStatFormat(data.Type()));
    // Feeds the live number into parameter "0" of the stat's format, before the text is bound to
    // the label.
    value.BindReactiveParam("0", data.Value());
    if (auto* label = _value.Get()) _disposableList += Util::ObservableExtension::BindText(value, *label);
}

IndustryBonusItem& IndustryBonusItem::Build(Platform::Ui::RectTransform& root) {
    using namespace Platform::Ui;
    root.SetSizeDelta(Style::BonusRow);
    auto& icon = Icon("Icon", root, "");
    icon.Node().Pin({0.0f, 0.5f}, {0.0f, 0.0f}, Style::BonusIcon);
    icon.SetRaycastTarget(false);
    auto& name = Label("Name", root, {Style::BonusFont, Color::White(), Alignment::MiddleLeft, false, TextOverflow::Ellipsis});
    // The insets reserve the icon's width plus 14 on the left and the value's width plus 10 on the
    // right, so a long name is cut with an ellipsis before it reaches either.
    name.Node().Stretch(Padding{Style::BonusIcon.X + 14.0f, Style::BonusValueWidth + 10.0f, 0.0f, 0.0f});
    auto& value = Label("Value", root, {Style::BonusFont, Style::BonusValueColor, Alignment::MiddleRight, false, TextOverflow::Shrink});
    value.Node().Pin({1.0f, 0.5f}, {0.0f, 0.0f}, {Style::BonusValueWidth, Style::BonusRow.Y});
    return root.Owner().AddComponent<IndustryBonusItem>(icon, name, value);
}

}  // namespace UI::Screens::ProductionInfo
