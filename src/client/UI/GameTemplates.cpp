/*
 * Fills a template registry with the game's user interface by handing the registry to the static
 * Register of one screen, view or template group after another. Register splits what it is given:
 * the crash reporting and loading services move into the root template and the palette into the
 * caravan screen, while the other calls take nothing but the registry. RegisterGroup is a separate
 * entry that passes on a resource group's name, so a group's templates can be added at another
 * time than the fixed set. No state is kept here between calls.
 */
#include "UI/GameTemplates.h"

#include "Cheats/CheatScreen.h"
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
#include "UI/Screens/ProductionScreen/ProductionScreenTemplates.h"
#include "UI/Screens/RewardScreen/RewardScreen.h"
#include "UI/Screens/Shop/ShopTemplates.h"
#include "UI/Views/ManagerCardView.h"
#include "UI/Views/ManagerInfoView.h"
#include "UI/Views/OfferCardView.h"
#include "UI/Screens/Caravan/CaravanScreen.h"
#include "UI/Screens/ChestMissionInfo/ChestMissionInfoTemplates.h"
#include "UI/Screens/NewKingdom/NewKingdomScreen.h"
#include "UI/Screens/Managers/ManagerInfoScreen.h"
#include "UI/Screens/Managers/ManagersScreen.h"
#include "UI/Screens/Settings/SettingsScreen.h"
#include "UI/Screens/PlayerInfo/PlayerInfoScreen.h"
#include "UI/Screens/Rewards/SimpleRewardScreen.h"
#include "UI/Screens/RateUs/RateUsDialog.h"
#include "UI/Screens/Migration/MigrationScreen.h"
#include "UI/Screens/Kingdom/KingdomScreen.h"
#include "Initialization/Old/ConflictScreen.h"
#include "Logic/Models/Game/Kingdom/KingdomTemplates.h"
#include "UI/Screens/CommonScreen/CommonScreen.h"

namespace UI {

void GameTemplates::Register(Platform::Ui::TemplateRegistry& registry, Services services,
                             std::shared_ptr<::VisualHelper::VisualHelper> palette) {
    // Both members are moved out of services into the root's own bundle, so services must not be
    // read below this statement; a further template that needs one of them has to get a copy made
    // before it.
    Core::UIRoot::Register(registry, {std::move(services.CrashReporting), std::move(services.Loading),
                                      [](Platform::Ui::RectTransform& slot) -> Core::INetErrorDialog& {
                                          // The root receives a builder that returns the
                                          // INetErrorDialog interface, and the concrete dialog
                                          // class is chosen here. The lambda captures nothing, so
                                          // it can be called long after Register has returned.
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
    Screens::ChestMissionInfo::ChestMissionInfoTemplates::Register(registry);
    // The pointer is moved because this is its last use, and it is empty from here on. When the
    // caller relies on the default argument, the caravan screen receives an empty pointer.
    Screens::Caravan::CaravanScreen::Register(registry, std::move(palette));
    Screens::NewKingdom::NewKingdomScreen::Register(registry);
    Screens::ProductionScreen::ProductionScreenTemplates::Register(registry);
    Screens::Managers::ManagersScreen::Register(registry);
    Screens::Managers::ManagerInfoScreen::Register(registry);
    Screens::Settings::SettingsScreen::Register(registry);
    Screens::PlayerInfo::PlayerInfoScreen::Register(registry);
    Screens::Rewards::SimpleRewardScreen::Register(registry);
    Screens::RateUs::RateUsDialog::Register(registry);
    Screens::Migration::MigrationScreen::Register(registry);
    Screens::Shop::ShopTemplates::Register(registry);
    Screens::Kingdom::KingdomScreen::Register(registry);
    Initialization::Old::ConflictScreen::Register(registry);
    Screens::CommonScreen::CommonScreen::Register(registry);
#if BRINDLEMOOR_CHEATS
    // Compiled when BRINDLEMOOR_CHEATS is defined as non-zero; undefined or 0 leaves this
    // registration out. The header is included in both cases, so it has to compile in both builds.
    Cheats::CheatScreen::Register(registry);
#endif
}

// The group name goes through unchanged, so KingdomTemplates decides what a given name registers.
void GameTemplates::RegisterGroup(Platform::Ui::TemplateRegistry& registry, const std::string& group) {
    Logic::Models::Game::Kingdom::KingdomTemplates::Register(registry, group);
}

}  // namespace UI
