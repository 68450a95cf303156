#pragma once

// ManagersModule: the researchers of the previous generation's current world. Nothing in the live
// game creates it. The world follows the game state's WorldChanged. The card-data dictionary is
// never filled, so GetCardData finds nothing; GetGenerator is not implemented.
//   - GetManagersForIndustry: the world's researchers whose card boosts an item named as the
//     industry's config; GetManagerForProduction the first of them (null for none).
//   - Upgrade: false without the cards; the researcher's own level-up when it can pay; otherwise,
//     when the science held is below the upgrade's need, the not-enough-currency handler gets the
//     card's name and the upgrade cost; false.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Logic/Game/GameState.h"
#include "Modules/Old/IManagersModule.h"
#include "rx/Subscription.h"

namespace Modules::Old {

class ManagersModule final : public IManagersModule {
public:
    // (target, cost): the shop's path for a price the player cannot pay.
    using NotEnoughCurrency = std::function<void(const std::string& target, const Logic::Game::ItemAmountPtr& cost)>;

    ManagersModule(std::shared_ptr<Logic::Game::GameState> gameState, NotEnoughCurrency notEnoughCurrency);

    std::shared_ptr<UI::Models::Managers::ManagerCardData> GetCardData(const std::string& name) const override;
    Researchers GetManagersForIndustry(const Logic::Game::Industries::IndustryManager& industry) const override;
    std::shared_ptr<Logic::Game::Science::Researcher> GetManagerForProduction(
        const Logic::Game::Industries::IndustryManager& industry) const override;
    // NotImplementedError.
    void GetGenerator(const Logic::Game::Science::Researcher& researcher) const override;
    bool Upgrade(Logic::Game::Science::Researcher& manager) override;
    void Refresh() override {}

private:
    std::shared_ptr<Logic::Game::GameState> _gameState;
    std::map<std::string, std::shared_ptr<UI::Models::Managers::ManagerCardData>, std::less<>> _managers;
    std::shared_ptr<Logic::Game::WorldState> _worldState;
    NotEnoughCurrency _notEnoughCurrency;
    Platform::Rx::Subscription _worldChanged;
};

}  // namespace Modules::Old
