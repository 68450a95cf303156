#pragma once

// IShopScenarioFactory: makes the scenario that opens the shop tab at a category (closing the
// dialogs in the way and scrolling the shop to it). The tutorial's ShopToCategory action needs
// nothing else of the shop; the screens bind an implementation in the world's screen container.

#include <memory>

#include "Balance/ShopCategory.h"
#include "Scenarios/IScenario.h"
#include "UI/Core/IUIManager.h"

namespace Tutorial {

class IShopScenarioFactory {
public:
    virtual ~IShopScenarioFactory() = default;

    virtual std::shared_ptr<Scenarios::IScenario> ShowShopWithCategory(UI::Core::IUIManager& uiManager,
                                                                       Logic::Models::Game::Shop::ShopCategory category) = 0;
};

}  // namespace Tutorial
