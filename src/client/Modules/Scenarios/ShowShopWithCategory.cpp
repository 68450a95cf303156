/*
 * Opens the shop through the tab bar, clears away dialogs that could cover it, and scrolls to the
 * requested category a few frames later. Each stage looks up the screen manager again and stops
 * quietly if it is gone.
 */
#include "Modules/Scenarios/ShowShopWithCategory.h"

#include <string>

#include "UI/Models/ChestInfo/ChestMissionInfoModel.h"
#include "UI/Models/CommonScreen/CommonScreenModel.h"
#include "UI/Models/Managers/ManagerInfoModel.h"
#include "UI/Screens/Alerts/NoSoftAlertModel.h"
#include "UI/Screens/ProductionInfo/ProductionInfoScreenModel.h"
#include "UI/Screens/Shop/ShopScreen.h"
#include "UI/Screens/Shop/ShopScreenModel.h"
#include "UI/Screens/Shop/TimeWrapConfirmModel.h"
#include "engine/Waits.h"
#include "log/EngineLog.h"

namespace Modules::Scenarios {

namespace {

template <typename T>
void HideWhenShown(UI::Core::IUIManager& ui) {
    if (ui.IsShown<T>()) ui.Hide<T>();
}

}  // namespace

Platform::Engine::Routine ShowShopWithCategory::Execute() {
    {
        // This pointer is confined to the block because the manager may be destroyed during the
        // frames waited below.
        auto* ui = _uiManager.Get();
        if (!ui) co_return;
        // A shop that is already open needs no tab click, but the dialogs are still hidden and the
        // scroll still happens.
        if (!ui->IsShown<UI::Screens::Shop::ShopScreenModel>()) {
            if (auto tabs = ui->GetModel<UI::Models::CommonScreen::CommonScreenModel>())
                tabs->BottomElementClicked(UI::Models::CommonScreen::BottomPanelElementType::Shop);
            else
                Platform::EngineLog::Error("The shop cannot be opened: no tab bar is bound");
        }
        HideWhenShown<UI::Screens::ProductionInfo::ProductionInfoScreenModel>(*ui);
        HideWhenShown<UI::Models::Managers::ManagerInfoModel>(*ui);
        HideWhenShown<UI::Models::ChestInfo::ChestMissionInfoModel>(*ui);
        HideWhenShown<UI::Screens::Alerts::NoSoftAlertModel>(*ui);
        HideWhenShown<UI::Screens::Shop::TimeWrapConfirmModel>(*ui);
    }
    // The tab click and the hides get three frame ends to take effect before the shop's screen
    // instance is looked up.
    for (int i = 0; i < 3; ++i) co_await Platform::Engine::WaitForEndOfFrame();
    auto* ui = _uiManager.Get();
    if (!ui) co_return;
    if (auto* shop = ui->GetScreenInstance<UI::Screens::Shop::ShopScreen>())
        shop->ScrollToCategory(_category);
    else
        Platform::EngineLog::Error("The shop cannot scroll to category " + std::to_string(static_cast<int>(_category)) +
                                   ": no shop screen");
}

}  // namespace Modules::Scenarios
