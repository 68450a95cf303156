/*
 * Hands one caller-supplied registry to the shop page and the time-skip confirmation, which each
 * add their templates.
 */
#include "UI/Screens/Shop/ShopTemplates.h"

#include "UI/Screens/Shop/ShopScreen.h"
#include "UI/Screens/Shop/TimeWrapConfirmScreen.h"

namespace UI::Screens::Shop {

void ShopTemplates::Register(Platform::Ui::TemplateRegistry& registry) {
    ShopScreen::Register(registry);
    TimeWrapConfirmScreen::Register(registry);
}

}  // namespace UI::Screens::Shop
