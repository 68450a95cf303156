#pragma once

// ManagersScreenModel: the managers tab's model, made once per world by the scene bindings. A tap
// on a researcher's card opens the manager info dialog for it (DynamicModelsFactory::CreateManagerInfo,
// shown with ShowAndBind); a dialog that cannot be made is logged and nothing opens.

#include <memory>

#include "UI/Core/AbstractScreenModel.h"
#include "UI/Models/Factories/DynamicModelsFactory.h"
#include "UI/Models/Managers/ManagersScreenData.h"

namespace UI::Models::Managers {

class ManagersScreenModel final : public Core::AbstractScreenModel {
public:
    using IResearcher = GameLogic::Modules::Researchers::IResearcher;

    // Throws ArgumentNullError for an empty service.
    ManagersScreenModel(const std::shared_ptr<GameLogic::Modules::Researchers::IResearchersModule>& researchersModule,
                        const std::shared_ptr<ICardDataFactory>& cardDataFactory,
                        std::shared_ptr<Factories::DynamicModelsFactory> modelsFactory);

    IManagersScreenData& Data() const { return *_data; }

    void OnManagerSelect(const std::shared_ptr<IResearcher>& researcher);

private:
    std::shared_ptr<Factories::DynamicModelsFactory> _modelsFactory;
    std::unique_ptr<ManagersScreenData> _data;
};

}  // namespace UI::Models::Managers
