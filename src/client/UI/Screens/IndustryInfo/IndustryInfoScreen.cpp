/*
 * Builds the dialog's template and connects it to a model. The registered builder lays out the
 * panel with its title, upper block and row pool, then hands them to the component, which holds
 * them by weak reference and so checks each before use. OnBind and OnDestroy both go through
 * Dispose, which makes a repeated bind start from released bindings and hidden rows.
 */
#include "UI/Screens/IndustryInfo/IndustryInfoScreen.h"

#include "Localization/LocalizationFacade.h"
#include "UI/Core/UIManager.h"
#include "UI/Screens/IndustryInfo/IndustryInfoStyle.h"
#include "UI/Views/KeepLocale.h"
#include "Util/ObservableExtension.h"
#include "engine/GameObject.h"
#include "ui/Builders.h"
#include "ui/LayoutElement.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::IndustryInfo {

using Platform::Ui::RectTransform;
using Style = IndustryInfoStyle;

IndustryInfoScreen::IndustryInfoScreen(const Parts& parts)
    : AbstractDialog(parts.Dialog), _lblTitle(&parts.LblTitle), _upperBlock(&parts.UpperBlock) {
    for (auto* row : parts.Rows) _rows.emplace_back(row);
}

void IndustryInfoScreen::OnBind(const std::shared_ptr<IndustryInfoModel>& model) {
    // Runs before the data check, so binding a null model still releases the old bindings and
    // hides the rows.
    Dispose();
    const auto& data = model ? model->Data() : nullptr;
    if (!data) return;
    auto& name = Views::KeepLocale(_disposableList, Localization::LocalizationFacade::Resources().GetResourceName(data->SelfId()));
    if (auto* title = _lblTitle.Get()) _disposableList += Util::ObservableExtension::BindText(name, *title);
    if (auto* upper = _upperBlock.Get()) upper->Init(*data);
}

void IndustryInfoScreen::Dispose() {
    _disposableList.Dispose();
    if (auto* upper = _upperBlock.Get()) upper->Dispose();
    for (auto& row : _rows) {
        if (auto* live = row.Get()) {
            live->Dispose();
            live->Owner().SetActive(false);
        }
    }
}

void IndustryInfoScreen::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) {
        using namespace Platform::Ui;
        root.Stretch();
        auto& panel = Child("Panel", root).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Style::PanelSize);
        panel.Add<Image>().SetColor(Style::Panel).SetRaycastTarget(true);
        auto& title = Label("Title", panel, Style::Title);
        title.Node().Pin({0.0f, 1.0f}, {Style::Margin * 2, -Style::Margin}, Style::TitleSize);
        auto& close = TextButton("Close", panel, {"card_frame", Style::Grey, Style::Close, Padding::All(4.0f)}, "\u00D7");
        close.Node().Pin({1.0f, 1.0f}, {-Style::Margin, -Style::Margin}, Style::CloseSize);

        auto& upperRoot = Child("Upper", panel).Pin({0.5f, 1.0f}, {0.0f, -Style::UpperTop}, Style::UpperSize);
        auto& upper = ProductionInfo::ProductionScreenUpperBlock::Build(upperRoot);

        auto list = ScrollList("Managers", panel, {Axis::Vertical, Style::RowSpacing, Padding{}, "", Color::Clear()});
        // The upper block ends at 150 + 820 = 970 and the list starts at 990, one margin lower.
        // With 20 left at the bottom, 1700 - 990 - 20 = 690 remain for the visible rows.
        list.Viewport.Stretch(Padding{Style::Margin, Style::Margin, Style::RowsTop, Style::RowsBottom});
        std::vector<Views::ManagerInfoView*> rows;
        for (int i = 0; i < PooledRows; ++i) {
            auto& rowRoot = Child("Row" + std::to_string(i), list.Content);
            auto& row = Views::ManagerInfoView::Build(rowRoot);
            // The height is read after Build, so it is the one Build left on the row; read
            // earlier, it would be that of the bare node.
            rowRoot.Add<LayoutElement>().SetPreferredHeight(rowRoot.SizeDelta().Y);
            rowRoot.Owner().SetActive(false);
            rows.push_back(&row);
        }

        root.Add<IndustryInfoScreen>(Parts{Core::DialogParts{panel, {&close}, Style::Dim}, title, upper, std::move(rows)});
    });
}

}  // namespace UI::Screens::IndustryInfo
