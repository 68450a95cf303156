#include "UI/GameTemplates.h"

#include "Initialization/NetErrorDialog.h"
#include "UI/Core/UIRoot.h"
#include "UI/Screens/BattlePass/BattlePassTemplates.h"
#include "UI/Screens/Events/EventTemplates.h"
#include "UI/Screens/Alerts/AlertTemplates.h"
#include "UI/Screens/Boost/CommercialOfferDialog.h"
#include "UI/Screens/Offers/OfferTemplates.h"
#include "UI/Screens/WorldPanel/WorldPanelScreen.h"
#include "UI/Screens/ProductionInfo/ProductionInfoScreen.h"
#include "UI/Screens/ProductionScreen/PriceTooltipContent.h"
#include "UI/Screens/RewardScreen/RewardScreen.h"
#include "UI/Screens/Shop/ShopTemplates.h"
#include "UI/Views/ManagerCardView.h"
#include "UI/Views/ManagerInfoView.h"
#include "UI/Views/OfferCardView.h"

namespace UI {

void GameTemplates::Register(Platform::Ui::TemplateRegistry& registry, Services services) {
    Core::UIRoot::Register(registry, {std::move(services.CrashReporting), std::move(services.Loading),
                                      [](Platform::Ui::RectTransform& slot) -> Core::INetErrorDialog& {
                                          return Initialization::NetErrorDialog::Build(slot);
                                      }});
    Screens::WorldPanel::WorldPanelScreen::Register(registry);
    Views::ManagerCardView::Register(registry);
    Views::ManagerInfoView::Register(registry);
    Views::OfferCardView::Register(registry);
    Screens::ProductionInfo::ProductionInfoScreen::Register(registry);
    Screens::ProductionScreen::PriceTooltipContent::Register(registry);
    Screens::BattlePass::BattlePassTemplates::Register(registry);
    Screens::RewardScreen::RewardScreen::Register(registry);
    Screens::Events::EventTemplates::Register(registry);
    Screens::Offers::OfferTemplates::Register(registry);
    Screens::Boost::CommercialOfferDialog::Register(registry);
    Screens::Alerts::AlertTemplates::Register(registry);
    Screens::Shop::ShopTemplates::Register(registry);
}

}  // namespace UI
