/*
 * Builds a reward row and fills it from one reward's data. Icon and amount are written once per
 * Init, while the name stays bound to its source through _disposable until Dispose or the next
 * Init.
 */
#include "UI/Screens/ChestMissionInfo/RewardItem.h"

#include <algorithm>
#include <iterator>

#include "UI/Screens/ChestMissionInfo/ChestMissionInfoStyle.h"
#include "Util/ObservableExtension.h"
#include "ui/Builders.h"

namespace UI::Screens::ChestMissionInfo {

using Style = ChestMissionInfoStyle;

// The amount's colour is read here, before an Init can change it, so it stays available as the
// fallback.
RewardItem::RewardItem(Platform::Ui::Image& icon, Platform::Ui::Text& amount, Platform::Ui::Text& name,
                       std::vector<RewardColorData> colors)
    : _icon(&icon), _amount(&amount), _name(&name), _colors(std::move(colors)), _templateColor(amount.Color()) {}

RewardItem& RewardItem::Build(Platform::Ui::RectTransform& root) {
    using namespace Platform::Ui;
    root.Add<Image>().SetColor(Style::RowBack);
    auto& icon = Icon("Icon", root, "");
    icon.SetPreserveAspect(true);
    icon.Node().Pin({0.0f, 0.5f}, {Style::Gap, 0.0f}, Style::RowIcon);
    auto& name = Label("Name", root, Style::RowName);
    // The name starts at 3 * 8 + 60 = 84 and ends at 554; the amount covers 564 to 784 of the 800
    // wide row, so they do not overlap.
    name.Node().Pin({0.0f, 0.5f}, {3 * Style::Gap + Style::RowIcon.X, 0.0f}, Style::RowNameSize);
    auto& amount = Label("Amount", root, Style::RowAmount);
    amount.Node().Pin({1.0f, 0.5f}, {-2 * Style::Gap, 0.0f}, Style::RowAmountSize);
    return root.Add<RewardItem>(icon, amount, name, std::vector<RewardColorData>(std::begin(Style::RewardColors),
                                                                                std::end(Style::RewardColors)));
}

void RewardItem::Init(const UI::Models::Rewards::IRewardItemData& data) {
    Dispose();
    if (auto* icon = _icon.Get()) icon->SetSprite(data.Icon().value_or(""));
    if (auto* amount = _amount.Get()) {
        amount->SetString(data.Amount());
        const auto color = std::find_if(_colors.begin(), _colors.end(),
                                        [&](const RewardColorData& entry) { return entry.Type == data.RewardType(); });
        // The colour is set even without a matching entry, or a reused row would keep the colour
        // of its previous reward.
        amount->SetColor(color == _colors.end() ? _templateColor : color->Color);
    }
    auto* name = _name.Get();
    if (!name) return;
    if (data.Name()) {
        _disposable = Util::ObservableExtension::BindText(*data.Name(), *name);
    } else {
        // Dispose ended the old binding but left its text on the label, so a reward without a name
        // has to overwrite it.
        name->SetString("");
    }
}

}  // namespace UI::Screens::ChestMissionInfo
