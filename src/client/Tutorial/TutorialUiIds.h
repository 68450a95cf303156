#pragma once

// TutorialUiIds: the ids and id rules the templates give their UiIdMarkers; the tutorial's
// scenario files use the same strings.
//
//   UiIdMarker        the id of one element (registered in UiIdRegistry while active)
//   StaticUiIdFiller  a fixed id, set when the element becomes active
//   RuleUiIdFiller    an id made from a rule and the shown item's id

#include "Tutorial/RuleUiIdFiller.h"
#include "Tutorial/StaticUiIdFiller.h"
#include "Tutorial/UiIdMarker.h"
#include "Tutorial/UiIdRegistry.h"

namespace Tutorial::TutorialUiIds {

// An element that can always be pressed, even while the tutorial locks the screen.
inline constexpr const char* NeverLock = "NEVER_LOCK";
// A researcher card, by the researcher's id.
inline constexpr const char* ManagerCardRule = "card_{0}";
// A level row of the battle-pass track, by the level's id.
inline constexpr const char* BattlePassLevelRule = "bp_level_{0}";
// A time-skip pack of the shop, by its store item id.
inline constexpr const char* ShopTimeWrapRule = "shop_timewrap_{0}";

// A generator row of the production screen, its buy button and its produce button, by the
// generator's id.
inline constexpr const char* GeneratorRowRule = "generator_{0}";
inline constexpr const char* GeneratorBuyRule = "generator_buy_{0}";
inline constexpr const char* GeneratorProduceRule = "generator_produce_{0}";

// The production screen: an industry tab by the industry's id, a mission row by the mission's id,
// and the screen's single buttons.
inline constexpr const char* IndustryTabRule = "industry_tab_{0}";
inline constexpr const char* MissionRule = "mission_{0}";
inline constexpr const char* ProductionAmount = "production_amount";
inline constexpr const char* ProductionBoost = "production_boost";
inline constexpr const char* ProductionUnlock = "production_unlock";
inline constexpr const char* ProductionRankUp = "production_rankup";
inline constexpr const char* ProductionCaravan = "production_caravan";

// The top bar and the tab bar ("CommonScreen"): each tab, the player information, the three shop
// shortcuts and the settings button.
inline constexpr const char* TabIndustry = "tab_industry";
inline constexpr const char* TabCards = "tab_cards";
inline constexpr const char* TabBattlePass = "tab_battlepass";
inline constexpr const char* TabEvent = "tab_event";
inline constexpr const char* TabShop = "tab_shop";
inline constexpr const char* TopPlayerInfo = "top_player_info";
inline constexpr const char* TopTrade = "top_trade";
inline constexpr const char* TopScience = "top_science";
inline constexpr const char* TopCrystals = "top_crystals";
inline constexpr const char* TopSettings = "top_settings";

}  // namespace Tutorial::TutorialUiIds
