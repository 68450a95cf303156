/*
 * Publishes one item at a time to the subscribers of the current item, taking it from the pushed
 * queues first and then from the shared base queues. MoveNext and Finished advance the walk, while
 * the chest operations only push queues, whose items appear at the next advance. An item leaves
 * its queue before it is published, so a handler may change the queues or advance again from
 * inside the notification. The finished flag ends the walk for good.
 */
#include "UI/Screens/RewardScreen/RewardScreenModel.h"

#include <algorithm>
#include <exception>

#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace UI::Screens::RewardScreen {

using Modules::Rewards::ChestFinalRewards;
using Modules::Rewards::ChestReward;
using Modules::Rewards::IRewardScreenItem;

RewardScreenModel::RewardScreenModel(std::shared_ptr<RewardQueue> items, std::function<void()> onClose) {
    _baseQueues.push_back(Platform::NotNull(std::move(items), "items"));
    if (onClose) _onClose.push_back(std::move(onClose));
}

bool RewardScreenModel::TakeNext(RewardQueue& queue) {
    while (!queue.empty()) {
        Item item = std::move(queue.front());
        queue.pop_front();
        if (!item) {
            Platform::EngineLog::Error("The reward queue held an empty item; it is skipped");
            continue;
        }
        _currentItem.SetValueAndForceNotify(std::move(item));
        return true;
    }
    return false;
}

void RewardScreenModel::MoveNext() {
    if (_finished) return;
    while (!_overrideStack.empty()) {
        // Taken out while its item shows: the screen's handler may push another queue.
        RewardQueue top = std::move(_overrideStack.back());
        _overrideStack.pop_back();
        if (top.empty()) continue;
        Item item = std::move(top.front());
        top.pop_front();
        // The rest goes back before the notification, so a queue pushed by the handler lands above
        // it and is shown first.
        if (!top.empty()) _overrideStack.push_back(std::move(top));
        if (!item) {
            Platform::EngineLog::Error("The reward queue held an empty item; it is skipped");
            continue;
        }
        _currentItem.SetValueAndForceNotify(std::move(item));
        return;
    }
    for (std::size_t i = 0; i < _baseQueues.size(); ++i)
        if (TakeNext(*_baseQueues[i])) return;
    End();
}

void RewardScreenModel::End() {
    // Set before anything is notified, so a MoveNext from a handler or a close action returns at
    // once instead of ending twice.
    _finished = true;
    _currentItem.Set(nullptr);
    if (auto* manager = _uiManager.Get()) manager->Hide<RewardScreenModel>();
    // The actions run from a local list, so one that reaches this model again cannot disturb the
    // loop.
    auto closes = std::move(_onClose);
    _onClose.clear();
    for (auto& close : closes) {
        try {
            close();
        } catch (const std::exception& error) {
            Platform::EngineLog::Error(std::string("A close action of the reward screen failed: ") + error.what());
        }
    }
}

void RewardScreenModel::Finished(const IRewardScreenItem& item) {
    // Compared by address: a late or repeated report for an item that is no longer current does
    // not skip the one now showing.
    if (_currentItem.Value().get() == &item) MoveNext();
}

void RewardScreenModel::FinalizeChest(const ChestReward& chest) {
    _overrideStack.push_back(RewardQueue{std::make_shared<ChestFinalRewards>(chest.ContentSource())});
}

void RewardScreenModel::UnpackChest(const ChestReward& chest) {
    // Pushed first so that it lies beneath the contents: a chest holding A and B shows A, B and
    // then the final rewards.
    FinalizeChest(chest);
    RewardQueue items;
    for (auto& item : chest.Content()) items.push_back(std::move(item));
    _overrideStack.push_back(std::move(items));
}

void RewardScreenModel::RegisterReward(Item item) { _baseQueues.front()->push_back(std::move(item)); }

void RewardScreenModel::Clear() {
    for (auto& queue : _baseQueues) queue->clear();
    _overrideStack.clear();
}

void RewardScreenModel::Merge(RewardScreenModel& other) {
    if (&other == this || other._finished) return;
    for (auto& queue : other._baseQueues)
        if (std::find(_baseQueues.begin(), _baseQueues.end(), queue) == _baseQueues.end()) _baseQueues.push_back(queue);
    for (auto& close : other._onClose) _onClose.push_back(std::move(close));
    other._onClose.clear();
    other._finished = true;
}

}  // namespace UI::Screens::RewardScreen
