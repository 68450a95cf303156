/*
 * Builds the new kingdom dialog's template and connects a model's data to it. Register lays out
 * the nodes and hands the parts to the constructor, which keeps them as weak references that are
 * checked at each use. OnBind drops the former bindings, then ties the button, the bonus and the
 * reward list to the new data. A published list goes through ShowRows to a fixed set of row views.
 */
#include "UI/Screens/NewKingdom/NewKingdomScreen.h"

#include <string>

#include "Localization/LText.h"
#include "UI/Core/UIManager.h"
#include "UI/Screens/BattlePass/BattlePassScreenParts.h"
#include "UI/Screens/ChestMissionInfo/ChestMissionInfoStyle.h"
#include "UI/Screens/NewKingdom/NewKingdomStyle.h"
#include "Util/ObservableExtension.h"
#include "ui/Builders.h"
#include "ui/Image.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::NewKingdom {

using Platform::Ui::RectTransform;
using Style = NewKingdomStyle;

NewKingdomScreen::NewKingdomScreen(Core::DialogParts dialog, std::vector<ChestMissionInfo::RewardItem*> rewards,
                                   Platform::Ui::Text& bonusMana, Platform::Ui::Button& btnConfirm)
    : AbstractDialog(std::move(dialog)), _bonusMana(&bonusMana), _btnConfirm(&btnConfirm) {
    for (auto* row : rewards) _rewards.emplace_back(row);
}

// Runs before each bind and on destruction. The subscriptions end first, so no new list can refill
// a row after it has been disposed.
void NewKingdomScreen::Release() {
    _disposableList.Dispose();
    for (auto& row : _rewards)
        if (auto* item = row.Get()) item->Dispose();
}

void NewKingdomScreen::OnBind(const std::shared_ptr<NewKingdomModel>& model) {
    Release();
    const auto data = model ? model->Data() : nullptr;
    // Binding null just leaves the dialog unbound, since Release has already run.
    if (!data) return;
    if (auto* button = _btnConfirm.Get()) {
        // The handler holds the data weakly, so the button does not keep it alive; lock then keeps
        // it for the length of Confirm.
        std::weak_ptr<INewKingdomData> weak = data;
        _disposableList += button->Clicked().Subscribe([weak] {
            if (auto bound = weak.lock()) bound->Confirm();
        });
    }
    if (auto* bonus = _bonusMana.Get()) _disposableList += Util::ObservableExtension::BindText(data->BonusReward(), *bonus);
    // The rows stay bound to the list shown: the data disposes them only after a new list is out.
    _disposableList += data->Rewards().Subscribe([this](const INewKingdomData::Rows& rows) { ShowRows(rows); });
}

void NewKingdomScreen::ShowRows(const INewKingdomData::Rows& rows) {
    if (!rows) return;
    for (std::size_t i = 0; i < _rewards.size(); ++i) {
        auto* item = _rewards[i].Get();
        if (!item) continue;
        // Slots beyond the list and null entries are hidden: with 3 rows, slots 0 to 2 are filled
        // while 3 and 4 are disposed; with 7, the rows at 5 and 6 appear nowhere.
        const bool shown = i < rows->size() && (*rows)[i];
        item->Owner().SetActive(shown);
        if (shown) {
            item->Init(*(*rows)[i]);
        } else {
            item->Dispose();
        }
    }
}

void NewKingdomScreen::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) {
        using namespace Platform::Ui;
        using BattlePass::BattlePassScreenParts;
        using RowStyle = ChestMissionInfo::ChestMissionInfoStyle;
        root.Stretch();
        auto& panel = Child("Panel", root).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Style::PanelSize);
        panel.Add<Image>("dialog_panel").SetColor(Style::Panel).SetRaycastTarget(true);
        // Offsets count downward from the panel's top edge, so y is negated: TitleY 40 becomes
        // -40.
        const auto top = [](RectTransform& node, float y, Vector2 size) { node.Pin({0.5f, 1.0f}, {0.0f, -y}, size); };

        top(BattlePassScreenParts::KeyLabel("Title", panel, Style::Title, TitleKey).Node(), Style::TitleY, Style::TitleSize);
        top(BattlePassScreenParts::KeyLabel("Message", panel, Style::Message, MessageKey).Node(), Style::MessageY, Style::MessageSize);
        std::vector<ChestMissionInfo::RewardItem*> rows;
        for (int i = 0; i < RowCount; ++i) {
            auto& row = Child("Reward" + std::to_string(i), panel);
            // Row i starts at 290 + i * (row height + 8), so row 0 sits exactly at RowsY and the
            // gaps fall between rows.
            top(row, Style::RowsY + i * (RowStyle::RowSize.Y + Style::RowGap), RowStyle::RowSize);
            rows.push_back(&ChestMissionInfo::RewardItem::Build(row));
        }
        auto& bonusRow = Child("Bonus", panel);
        top(bonusRow, Style::BonusY, Style::BonusSize);
        BattlePassScreenParts::KeyLabel("Label", bonusRow, Style::Bonus, BonusKey).Node().Stretch();
        auto& bonus = Label("Value", bonusRow, Style::BonusValue);
        bonus.Node().Stretch();

        auto& confirm = TextButton("Confirm", panel, {"button", Style::Button, Style::ButtonLabel, Padding::All(14.0f)}, "");
        // The button is made with empty text because LText on its label supplies the text for
        // ConfirmKey.
        confirm.Owner().FindChild("Label")->AddComponent<Localization::LText>(ConfirmKey);
        top(confirm.Node(), Style::ButtonY, Style::ButtonSize);
        BattlePassScreenParts::Clicky(confirm.Node());

        root.Add<NewKingdomScreen>(Core::DialogParts{panel, {}, Style::Dim}, rows, bonus, confirm);
    });
}

}  // namespace UI::Screens::NewKingdom
