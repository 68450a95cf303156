/*
 * Registers the templates of the battle-pass views by passing one registry to each view's own
 * Register.
 */
#include "UI/Screens/BattlePass/BattlePassTemplates.h"

#include "UI/Screens/BattlePass/BattlePassDailyGiftView.h"
#include "UI/Screens/BattlePass/BattlePassItem.h"
#include "UI/Screens/BattlePass/BattlePassQuestItem.h"
#include "UI/Screens/BattlePass/BattlePassScreen.h"
#include "UI/Screens/BattlePass/BpLevelUpDialog.h"
#include "UI/Screens/BattlePass/BattlePassOffer.h"
#include "UI/Screens/BattlePass/DailyGiftsBlockView.h"
#include "UI/Screens/BattlePass/ReplaceMissionDialog.h"

namespace UI::Screens::BattlePass {

// A new battle-pass view needs its own call here, as nothing is discovered automatically.
// BpLevelUpDialog, for one, only hands over a builder at this point; its nodes are made when that
// builder runs.
void BattlePassTemplates::Register(Platform::Ui::TemplateRegistry& registry) {
    BattlePassOffer::Register(registry);
    ReplaceMissionDialog::Register(registry);
    DailyGiftsBlockView::Register(registry);
    BattlePassDailyGiftView::Register(registry);
    BattlePassScreen::Register(registry);
    BpLevelUpDialog::Register(registry);
    BattlePassItem::Register(registry);
    BattlePassQuestItem::Register(registry);
}

}  // namespace UI::Screens::BattlePass
