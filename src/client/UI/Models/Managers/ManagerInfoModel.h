#pragma once

// ManagerInfoModel: the manager info dialog's model for one researcher, made for one opening
// (DynamicModelsFactory::CreateManagerInfo). The upgrade button buys the next level
// (ResearcherUpgradePurchase): a success keeps the dialog open with its values on the new level, a
// failed or cancelled purchase closes it. Close hides the dialog and releases the data once; later
// calls do nothing. ToShop has nothing to open yet: it logs a warning.

#include <memory>

#include "Modules/Scenarios/IScenarioFactory.h"
#include "UI/Core/AbstractDialogModel.h"
#include "UI/Models/Managers/ManagerInfoScreenData.h"
#include "UI/Models/Managers/ResearcherUpgradePurchase.h"

namespace UI::Models::Managers {

class ManagerInfoModel final : public Core::AbstractDialogModel, public std::enable_shared_from_this<ManagerInfoModel> {
public:
    using IResearcher = GameLogic::Modules::Researchers::IResearcher;

    // Throws ArgumentNullError for an empty researcher.
    explicit ManagerInfoModel(std::shared_ptr<IResearcher> researcher);

    // Throws ArgumentNullError for an empty service.
    void Inject(const std::shared_ptr<ICardDataFactory>& cardDataFactory,
                std::shared_ptr<Modules::Scenarios::IScenarioFactory> scenarioFactory,
                std::shared_ptr<GameLogic::Modules::Resource::IResourceModule> resourceModule);

    // Empty before Inject.
    std::shared_ptr<IManagerInfoScreenData> Data() const { return _data; }
    const std::shared_ptr<IResearcher>& Researcher() const { return _researcher; }

    void OnUpgrade(const std::shared_ptr<IResearcher>& researcher);
    void ToShop();
    void Close() override;

private:
    std::shared_ptr<IResearcher> _researcher;
    std::unique_ptr<ResearcherUpgradePurchase> _purchase;
    std::shared_ptr<ManagerInfoScreenData> _data;
    bool _closed = false;
};

}  // namespace UI::Models::Managers
