#pragma once

#include "GameLogic/Modules/Store/IShopCategory.h"
#include "GameLogic/Modules/Store/ShopListCategory.h"

namespace GameLogic::Modules::Store {

// The chests, the gem packs or the soft-currency packs: one item per record of the type, in
// balance order.
class ShopStaticCategory final : public ShopListCategory<IStaticCategory, IStaticStoreItem> {
public:
    using ShopListCategory::ShopListCategory;
};

}  // namespace GameLogic::Modules::Store
