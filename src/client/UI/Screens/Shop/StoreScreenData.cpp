/*
 * Builds the shop's six sections from one store module and the caller's actions, then disposes
 * them as a group. Each section receives just the category and actions it works with, so a tap's
 * outcome is decided here.
 */
#include "UI/Screens/Shop/StoreScreenData.h"

namespace UI::Screens::Shop {

// `OnPurchase` goes to three sections (researchers, crystal, mana), so the actions are passed
// without a move; moving one could leave the later sections an empty action.
StoreScreenData::StoreScreenData(const GameLogic::Modules::Store::IStoreModule& storeModule,
                                 std::shared_ptr<GameLogic::Modules::Store::IFreeGachaGenerator> freeGacha,
                                 std::shared_ptr<Models::Managers::ICardDataFactory> cardDataFactory,
                                 std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule> researchersModule,
                                 Actions actions, std::shared_ptr<GameLogic::Modules::ITimeSkipModule> timeSkipModule)
    : _researchers(std::make_unique<ResearchersStoreCategoryData>(storeModule, std::move(cardDataFactory), std::move(researchersModule),
                                                                  actions.OnManagerInfo, actions.OnPurchase)),
      _freeGacha(std::make_unique<FreeGachaStoreCategoryData>(std::move(freeGacha), actions.OnFreeGacha)),
      _gacha(std::make_unique<StaticStoreCategoryData>(storeModule.StaticGachaCategory(), actions.OnGacha)),
      _crystal(std::make_unique<StaticStoreCategoryData>(storeModule.StaticCrystalCategory(), actions.OnPurchase)),
      _mana(std::make_unique<StaticStoreCategoryData>(storeModule.StaticManaCategory(), actions.OnPurchase)),
      _timeWrap(std::make_unique<TimeWrapStoreCategoryData>(storeModule.ShopTimeWrapCategory(), std::move(timeSkipModule),
                                                            actions.OnTimeWrap)) {}

// The sections are disposed but not freed, so references handed out earlier still point at
// existing objects until this one is destroyed.
void StoreScreenData::Dispose() {
    _researchers->Dispose();
    _freeGacha->Dispose();
    _gacha->Dispose();
    _crystal->Dispose();
    _mana->Dispose();
    _timeWrap->Dispose();
}

}  // namespace UI::Screens::Shop
