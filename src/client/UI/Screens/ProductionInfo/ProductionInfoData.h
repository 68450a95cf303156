#pragma once

// IProductionInfoData / ProductionInfoData: what the production info dialog shows about one
// generator: its id and the item it produces, five statistic rows over its production statistics
// (payout, cost reduction, speed, crit chance, crit power, always in this order), one price row per
// cost item in the generator's cost order, and its manager's block. ManagerData is empty for a
// generator that no researcher manages. The generator and the researcher must outlive the data;
// Dispose (also in the destructor) releases every row's and the block's subscriptions, while
// everything stays readable for a view that has not unbound yet.

#include <memory>
#include <vector>

#include "GameLogic/Modules/Generators/Generator.h"
#include "UI/Models/Managers/ICardDataFactory.h"
#include "UI/Screens/ProductionInfo/BonusItemData.h"
#include "UI/Screens/ProductionInfo/ManagerInfoData.h"
#include "UI/Screens/ProductionScreen/PriceItemData.h"

namespace UI::Screens::ProductionInfo {

class IProductionInfoData {
public:
    virtual ~IProductionInfoData() = default;

    virtual const TypedEntities::ItemId& SelfId() const = 0;
    virtual const TypedEntities::ItemId& ResourceId() const = 0;
    virtual const std::vector<std::shared_ptr<IBonusItemData>>& Bonuses() const = 0;
    virtual const std::vector<std::shared_ptr<ProductionScreen::PriceItemData>>& Price() const = 0;
    virtual const std::shared_ptr<Models::Managers::IManagerInfoData>& ManagerData() const = 0;
};

class ProductionInfoData final : public IProductionInfoData, public Platform::Rx::IDisposable {
public:
    using Generator = GameLogic::Modules::Generators::Generator;

    // The statistic rows' types, in their order.
    static constexpr Balance::ResearcherModeType BonusTypes[] = {
        Balance::ResearcherModeType::GeneratorPayoutMultiplier, Balance::ResearcherModeType::GeneratorCostReduction,
        Balance::ResearcherModeType::GenManagerAndSpeedMult, Balance::ResearcherModeType::GeneratorCritChance,
        Balance::ResearcherModeType::GeneratorCritPowerMult};

    // `researcher` may be empty (no manager block); the card factory is used only with one.
    // Throws ArgumentNullError for an empty generator, resource module or (with a researcher) card
    // data factory.
    ProductionInfoData(std::shared_ptr<const Generator> generator, const Models::Managers::ICardDataFactory* cardDataFactory,
                       const std::shared_ptr<GameLogic::Modules::Resource::IResourceModule>& resourceModule,
                       std::shared_ptr<GameLogic::Modules::Researchers::IResearcher> researcher,
                       ManagerInfoData::UpgradeAction upgrade);
    ~ProductionInfoData() override { Dispose(); }

    const TypedEntities::ItemId& SelfId() const override { return _generator->Id(); }
    const TypedEntities::ItemId& ResourceId() const override { return _generator->ProducingResourceId(); }
    const std::vector<std::shared_ptr<IBonusItemData>>& Bonuses() const override { return _bonuses; }
    const std::vector<std::shared_ptr<ProductionScreen::PriceItemData>>& Price() const override { return _price; }
    const std::shared_ptr<Models::Managers::IManagerInfoData>& ManagerData() const override { return _managerData; }

    void Dispose() override;

private:
    std::vector<std::shared_ptr<IBonusItemData>> CreateBonuses(const Generator& generator);

    std::shared_ptr<const Generator> _generator;
    std::vector<std::shared_ptr<IBonusItemData>> _bonuses;
    std::vector<std::shared_ptr<ProductionScreen::PriceItemData>> _price;
    std::shared_ptr<Models::Managers::ManagerCardData> _cardData;
    std::shared_ptr<Models::Managers::IManagerInfoData> _managerData;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ProductionInfo
