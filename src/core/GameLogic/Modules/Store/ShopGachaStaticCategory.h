#pragma once

#include "GameLogic/Modules/Store/IShopCategory.h"
#include "GameLogic/Modules/Store/ShopListCategory.h"

namespace GameLogic::Modules::Store {

// A chest category over the items it is given, in the given order.
class ShopGachaStaticCategory final : public ShopListCategory<IStaticCategory, IStaticStoreItem> {
public:
    using ShopListCategory::ShopListCategory;
};

}  // namespace GameLogic::Modules::Store
