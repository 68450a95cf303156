#pragma once

// ScrollShopToCategory: opens the shop at `Category` through the shop scenario bound in the context (IShopScenarioFactory), handed to the scenario executor without waiting for it. Without that factory the action raises, which fails only its step. Done at once.

#include <string>

#include "Tutorial/Actions/ActionData.h"
#include "Tutorial/BaseTutorialAction.h"

namespace Tutorial::Actions {

class ScrollShopToCategory final : public BaseTutorialAction {
public:
    explicit ScrollShopToCategory(ShopToCategoryData data) : Data(std::move(data)) { Id = Data.Id; }

    ShopToCategoryData Data;

    void Execute(TutorialBlock& block) override;
};

}  // namespace Tutorial::Actions
