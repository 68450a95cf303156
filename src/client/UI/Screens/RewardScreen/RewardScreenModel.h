#pragma once

// RewardScreenModel: the reward screen's walk over one presentation's items.
//
// Order: queues pushed by the chest operations come first (the newest on top; an empty one is
// dropped on the way), then the base queues in the order they joined. The first base queue is the
// caller's own object (the presentation service keeps recording into it while the screen is
// open), so items appended meanwhile are shown in their turn.
//
// CurrentItem notifies on every item set, by identity (an item queued twice is shown twice); it is
// null before the first MoveNext and after the end. The end comes once: CurrentItem null, the
// reward screen hidden through the manager, then every close action in the order the models
// joined; a later MoveNext does nothing. A null entry of a queue is logged and skipped.
//
// Merge(other): a model bound to the screen while this one presents hands its base queue (unless
// it is this model's own) and its close action over, and is finished itself without showing or
// closing anything.

#include <functional>
#include <memory>
#include <vector>

#include "Modules/Rewards/ChestReward.h"
#include "Modules/Rewards/IRewardScreenItem.h"
#include "UI/Core/AbstractScreenModel.h"
#include "UI/Screens/RewardScreen/IStateSwitcher.h"
#include "rx/ReactiveProperty.h"

namespace UI::Screens::RewardScreen {

class RewardScreenModel final : public Core::AbstractScreenModel, public IStateSwitcher, public IChestProcessor {
public:
    using Item = std::shared_ptr<Modules::Rewards::IRewardScreenItem>;
    using RewardQueue = Modules::Rewards::RewardQueue;

    // Throws ArgumentNullError for an empty queue pointer; onClose may be empty.
    RewardScreenModel(std::shared_ptr<RewardQueue> items, std::function<void()> onClose);

    const Platform::Rx::IReadOnlyReactiveProperty<Item>& CurrentItem() const { return _currentItem; }
    // Never changes: false for the model's whole life (the states pass it to their views).
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsSpeedUp() const { return _isSpeedUp; }
    bool IsFinished() const { return _finished; }

    void MoveNext() override;
    void Finished(const Modules::Rewards::IRewardScreenItem& item) override;
    void UnpackChest(const Modules::Rewards::ChestReward& chest) override;
    void FinalizeChest(const Modules::Rewards::ChestReward& chest) override;

    // Appends to the first base queue; Clear empties the base queues and the pushed queues.
    void RegisterReward(Item item);
    void Clear();

    void Merge(RewardScreenModel& other);

private:
    bool TakeNext(RewardQueue& queue);
    void End();

    Platform::Rx::ReactiveProperty<Item> _currentItem{nullptr};
    std::vector<RewardQueue> _overrideStack;
    std::vector<std::shared_ptr<RewardQueue>> _baseQueues;
    Platform::Rx::ReactiveProperty<bool> _isSpeedUp{false};
    std::vector<std::function<void()>> _onClose;
    bool _finished = false;
};

}  // namespace UI::Screens::RewardScreen
