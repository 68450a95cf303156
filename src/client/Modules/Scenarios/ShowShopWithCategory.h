#pragma once

// ShowShopWithCategory: opens the shop at a category. When the shop is not shown it taps the shop
// tab of the tab bar (CommonScreenModel::BottomElementClicked); then it hides the dialogs that may
// cover the shop, each only when shown, in this order: production info, manager info, chest or
// mission info, missing soft currency, time-skip confirmation; after three ends of frame it
// scrolls the shop to the category. A manager gone meanwhile ends it; a shop screen that is
// missing, or a category it has no section for, is logged and nothing scrolls.

#include "Balance/ShopCategory.h"
#include "Scenarios/AbstractScenario.h"
#include "UI/Core/IUIManager.h"
#include "engine/WeakRef.h"

namespace Modules::Scenarios {

class ShowShopWithCategory final : public ::Scenarios::AbstractScenario {
public:
    using ShopCategory = Logic::Models::Game::Shop::ShopCategory;

    ShowShopWithCategory(Platform::Engine::WeakRef<UI::Core::IUIManager> uiManager, ShopCategory category)
        : _uiManager(std::move(uiManager)), _category(category) {}

    ShopCategory Category() const { return _category; }
    Platform::Engine::Routine Execute() override;

private:
    Platform::Engine::WeakRef<UI::Core::IUIManager> _uiManager;
    ShopCategory _category;
};

}  // namespace Modules::Scenarios
