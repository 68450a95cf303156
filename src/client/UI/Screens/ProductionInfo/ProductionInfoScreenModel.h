#pragma once

// ProductionInfoScreenModel: the model of the production info dialog of one generator, made for
// one opening (DynamicModelsFactory::GetProductionInfo). Inject builds the data; a generator that
// no researcher manages is logged and gets the dialog without the manager block. The block's
// upgrade button buys the researcher's next level (ResearcherUpgradePurchase): a success keeps
// the dialog open, a failed or cancelled purchase closes it. Close hides the dialog and releases
// the data's subscriptions once; later calls do nothing, and Data stays readable.

#include <memory>

#include "GameLogic/Modules/Generators/Generator.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "Modules/Scenarios/IScenarioFactory.h"
#include "UI/Core/AbstractDialogModel.h"
#include "UI/Models/Managers/ICardDataFactory.h"
#include "UI/Models/Managers/ResearcherUpgradePurchase.h"
#include "UI/Screens/ProductionInfo/ProductionInfoData.h"

namespace UI::Screens::ProductionInfo {

class ProductionInfoScreenModel final : public Core::AbstractDialogModel,
                                        public std::enable_shared_from_this<ProductionInfoScreenModel> {
public:
    using IResearcher = GameLogic::Modules::Researchers::IResearcher;

    // Throws ArgumentNullError for an empty generator.
    explicit ProductionInfoScreenModel(std::shared_ptr<GameLogic::Modules::Generators::Generator> generator);

    // Throws ArgumentNullError for an empty service.
    void Inject(const std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule>& researchersModule,
                const std::shared_ptr<Models::Managers::ICardDataFactory>& cardDataFactory,
                std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> resourceModule,
                std::shared_ptr<Modules::Scenarios::IScenarioFactory> scenarioFactory);

    // Empty before Inject.
    std::shared_ptr<IProductionInfoData> Data() const { return _data; }
    const std::shared_ptr<GameLogic::Modules::Generators::Generator>& Generator() const { return _generator; }

    void OnManagerUpgradeClick(const std::shared_ptr<IResearcher>& researcher);
    void Close() override;

private:
    std::shared_ptr<ProductionInfoData> _data;
    std::shared_ptr<GameLogic::Modules::Generators::Generator> _generator;
    std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> _resourceModule;
    std::shared_ptr<Modules::Scenarios::IScenarioFactory> _scenarioFactory;
    std::unique_ptr<Models::Managers::ResearcherUpgradePurchase> _purchase;
    bool _closed = false;
};

}  // namespace UI::Screens::ProductionInfo
