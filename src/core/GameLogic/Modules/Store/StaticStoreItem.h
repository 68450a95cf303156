#pragma once

#include "GameLogic/Modules/Store/IStoreItem.h"
#include "GameLogic/Modules/Store/RecordStoreItem.h"

namespace GameLogic::Modules::Store {

// A chest, gem or soft-currency pack, a bundle, or the battle pass.
class StaticStoreItem final : public RecordStoreItem<IStaticStoreItem> {
public:
    using RecordStoreItem::RecordStoreItem;
};

}  // namespace GameLogic::Modules::Store
