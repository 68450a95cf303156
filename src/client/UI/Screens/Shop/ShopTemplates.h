#pragma once

// ShopTemplates: registers the shop's templates ("ShopScreen", "TimeWrapConfirmScreen").

#include "ui/TemplateRegistry.h"

namespace UI::Screens::Shop {

class ShopTemplates final {
public:
    static void Register(Platform::Ui::TemplateRegistry& registry);
};

}  // namespace UI::Screens::Shop
