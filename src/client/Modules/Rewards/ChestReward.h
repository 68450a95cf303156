#pragma once

// ChestReward: an opened chest. Content() makes the chest's items anew on every call (the
// presentation service maps the granted quantities when the screen reads them), so each pass
// shows the amounts held at that moment.

#include <memory>
#include <utility>

#include "Modules/Rewards/ItemReward.h"
#include "TypedEntities/ItemId.h"

namespace Modules::Rewards {

class ChestReward : public IRewardScreenItem {
public:
    ChestReward(TypedEntities::ItemId id, ItemRewardSource content) : _chestId(std::move(id)), _content(std::move(content)) {}
    // A chest whose items are fixed.
    ChestReward(TypedEntities::ItemId id, ItemRewards content)
        : ChestReward(std::move(id), [items = std::move(content)] { return items; }) {}

    const TypedEntities::ItemId& ChestId() const { return _chestId; }
    ItemRewards Content() const { return _content ? _content() : ItemRewards{}; }
    const ItemRewardSource& ContentSource() const { return _content; }

private:
    TypedEntities::ItemId _chestId;
    ItemRewardSource _content;
};

// ChestFinalRewards: the summary of an unpacked chest, made by the reward screen's model over the
// chest's own content source.
class ChestFinalRewards : public IRewardScreenItem {
public:
    explicit ChestFinalRewards(ItemRewardSource content) : _content(std::move(content)) {}

    ItemRewards Content() const { return _content ? _content() : ItemRewards{}; }

private:
    ItemRewardSource _content;
};

}  // namespace Modules::Rewards
