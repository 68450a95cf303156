/*
 * Declares lookups of researchers by card name or by industry, plus an upgrade that changes a
 * researcher in place.
 */
#pragma once

// IManagersModule: the researchers ("managers") of the previous generation's worlds.

#include <memory>
#include <string>
#include <vector>

#include "Logic/Game/Industries/IndustryManager.h"
#include "Logic/Game/Science/Researcher.h"
#include "UI/Models/Managers/ManagerCardData.h"

namespace Modules::Old {

class IManagersModule {
public:
    using Researchers = std::vector<std::shared_ptr<Logic::Game::Science::Researcher>>;

    virtual ~IManagersModule() = default;

    // The result may be null, for a name that has no card data.
    virtual std::shared_ptr<UI::Models::Managers::ManagerCardData> GetCardData(const std::string& name) const = 0;
    virtual Researchers GetManagersForIndustry(const Logic::Game::Industries::IndustryManager& industry) const = 0;
    // Null when no researcher matches the industry, so check before use.
    virtual std::shared_ptr<Logic::Game::Science::Researcher> GetManagerForProduction(
        const Logic::Game::Industries::IndustryManager& industry) const = 0;
    virtual void GetGenerator(const Logic::Game::Science::Researcher& researcher) const = 0;
    // False covers several refusals, such as too few cards or too little currency, without telling
    // them apart.
    virtual bool Upgrade(Logic::Game::Science::Researcher& manager) = 0;
    virtual void Refresh() = 0;
};

}  // namespace Modules::Old
