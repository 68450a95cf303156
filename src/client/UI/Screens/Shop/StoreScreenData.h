/*
 * Owns the shop's sections and lends them to the screen as const interfaces, while keeping the
 * concrete types so that it can dispose them. The constructor makes every section, so the getters
 * dereference without a check.
 */
#pragma once

// StoreScreenData: the data of the shop's six sections, made in this order: researcher deals, the
// free chest, chests, gem packs, soft-currency packs, time skips.

#include <memory>

#include "UI/Screens/Shop/StoreCategoryData.h"

namespace UI::Screens::Shop {

class StoreScreenData final : public Platform::Rx::IDisposable {
public:
    // Chests have an action of their own, `OnGacha`, though they share a section type with the gem
    // and soft-currency packs, which use `OnPurchase`.
    struct Actions {
        ManagerInfoAction OnManagerInfo;
        ItemPurchaseAction OnGacha;
        FreeGachaPurchaseAction OnFreeGacha;
        TimeWrapPurchaseAction OnTimeWrap;
        ItemPurchaseAction OnPurchase;
    };

    // The store module is borrowed by reference; the shared pointers are moved on into the
    // sections that use them.
    StoreScreenData(const GameLogic::Modules::Store::IStoreModule& storeModule,
                    std::shared_ptr<GameLogic::Modules::Store::IFreeGachaGenerator> freeGacha,
                    std::shared_ptr<Models::Managers::ICardDataFactory> cardDataFactory,
                    std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule> researchersModule, Actions actions,
                    std::shared_ptr<GameLogic::Modules::ITimeSkipModule> timeSkipModule);

    // These references are valid only while this object lives.
    const IResearcherStoreCategoryData& Researchers() const { return *_researchers; }
    const IFreeGachaStoreCategoryData& FreeGacha() const { return *_freeGacha; }
    const IStaticStoreCategoryData& Gacha() const { return *_gacha; }
    const IStaticStoreCategoryData& Crystal() const { return *_crystal; }
    const IStaticStoreCategoryData& Mana() const { return *_mana; }
    const ITimeWrapStoreCategoryData& TimeWrap() const { return *_timeWrap; }

    void Dispose() override;

private:
    // Declaration order is what fixes the order of construction, whatever the initialiser list
    // says; keep the two alike. Destruction runs in reverse.
    std::unique_ptr<ResearchersStoreCategoryData> _researchers;
    std::unique_ptr<FreeGachaStoreCategoryData> _freeGacha;
    std::unique_ptr<StaticStoreCategoryData> _gacha;
    std::unique_ptr<StaticStoreCategoryData> _crystal;
    std::unique_ptr<StaticStoreCategoryData> _mana;
    std::unique_ptr<TimeWrapStoreCategoryData> _timeWrap;
};

}  // namespace UI::Screens::Shop
