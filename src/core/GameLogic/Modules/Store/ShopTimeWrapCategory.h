#pragma once

#include "GameLogic/Modules/Store/IShopCategory.h"
#include "GameLogic/Modules/Store/ShopListCategory.h"

namespace GameLogic::Modules::Store {

// The time-skip packs, in balance order.
class ShopTimeWrapCategory final : public ShopListCategory<ITimeWrapCategory, ITimeWrapStoreItem> {
public:
    using ShopListCategory::ShopListCategory;
};

}  // namespace GameLogic::Modules::Store
