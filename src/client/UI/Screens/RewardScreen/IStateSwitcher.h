#pragma once

// IStateSwitcher: how the reward screen's visual states leave their item. MoveNext shows the next
// item (or ends the presentation); Finished(item) is a state's completion: it moves on only while
// `item` is the current one, so a late or repeated completion changes nothing.
// IChestProcessor: the two ways the chest state opens a chest (the model queues what follows).

#include "Modules/Rewards/ChestReward.h"
#include "Modules/Rewards/IRewardScreenItem.h"

namespace UI::Screens::RewardScreen {

class IStateSwitcher {
public:
    virtual ~IStateSwitcher() = default;
    virtual void MoveNext() = 0;
    virtual void Finished(const Modules::Rewards::IRewardScreenItem& item) = 0;
};

class IChestProcessor {
public:
    virtual ~IChestProcessor() = default;
    // The chest's items one by one, then its summary.
    virtual void UnpackChest(const Modules::Rewards::ChestReward& chest) = 0;
    // The summary only.
    virtual void FinalizeChest(const Modules::Rewards::ChestReward& chest) = 0;
};

}  // namespace UI::Screens::RewardScreen
