#pragma once

#include "GameLogic/Modules/Store/IStoreItem.h"
#include "GameLogic/Modules/Store/RecordStoreItem.h"

namespace GameLogic::Modules::Store {

// A time-skip pack.
class TimeWrapStoreItem final : public RecordStoreItem<ITimeWrapStoreItem> {
public:
    using RecordStoreItem::RecordStoreItem;
};

}  // namespace GameLogic::Modules::Store
