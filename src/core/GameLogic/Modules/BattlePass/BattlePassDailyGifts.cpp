/*
 * Runs a chain of gifts whose progress lives in the saved state, with reactive properties
 * mirroring it for observers. The constructor resumes the saved chain or waits for the battle pass
 * to be enabled. RefreshGifts picks a group and writes fresh states; FillGifts wraps those shared
 * states in items, so what an item changes lands in the save. TakeGift pays out and starts the
 * next wait, while Update ends waits, publishes the countdown and moves on to the next group.
 */
#include "GameLogic/Modules/BattlePass/BattlePassDailyGifts.h"

#include <string>
#include <utility>

#include "Utils/TableOrEmpty.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "rx/Operators.h"

namespace GameLogic::Modules::BattlePass {

using Platform::NotNull;
using PlayerState::SpecOps::DailyGiftStatus;
using PlayerState::SpecOps::DailyGiftStatusState;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::TimeStamp;

namespace {

using GroupList = std::vector<const Balance::Store::SpecOpsDailyGifts*>;

// The group at position `order` modulo the count; `groups` holds at least one.
const Balance::Store::SpecOpsDailyGifts& AtOrder(const GroupList& groups, int order) {
    // The second modulo keeps the index in range for a negative order too: with 3 groups, order 7
    // gives 1 and order -1 gives (-1 + 3) % 3 = 2.
    const int count = static_cast<int>(groups.size());
    return *groups[static_cast<std::size_t>(((order % count) + count) % count)];
}

}  // namespace

// Members initialise in declaration order, so _status and _unlockTime read the state before the
// last initialiser moves the pointer away. _state must stay declared after them.
DailyGiftItem::DailyGiftItem(int slotIndex, Balance::Rewards::RewardData reward, Balance::ItemQuantity points,
                             std::shared_ptr<DailyGiftStatusState> state)
    : _slotIndex(slotIndex),
      _reward(std::move(reward)),
      _points(std::move(points)),
      _status(NotNull(state, "state")->Status),
      _unlockTime(state->UnlockAt),
      _state(std::move(state)) {
    _disposableList += _status.Subscribe([this](DailyGiftStatus status) { _state->Status = status; });
}

void DailyGiftItem::SetTaken() { _status.Set(DailyGiftStatus::Taken); }

// Sets only the time; the status stays Locked until Update finds that the time has come.
void DailyGiftItem::StartUnlock(TimeStamp at) {
    _state->UnlockAt = at;
    _unlockTime.Set(at);
}

void DailyGiftItem::Unlock() {
    // The state is written directly as well, so the save changes even when the item's own
    // subscription is already disposed.
    _state->Status = DailyGiftStatus::CanTake;
    _status.Set(DailyGiftStatus::CanTake);
    _state->UnlockAt.reset();
    _unlockTime.Set(std::nullopt);
}

void DailyGiftItem::Dispose() { _disposableList.Dispose(); }

BattlePassDailyGifts::BattlePassDailyGifts(std::shared_ptr<IBattlePassStatus> status,
                                           std::shared_ptr<const Groups> gifts,
                                           const std::shared_ptr<const Balance::Store::DailyGiftsConfig>& config,
                                           const std::shared_ptr<const Balance::MiscData>& misc,
                                           std::shared_ptr<PlayerState::SpecOps::SpecOpsDailyGiftsState> state,
                                           std::shared_ptr<Rank::IRankModule> rankModule,
                                           std::shared_ptr<Common::ITimeProvider> timeProvider,
                                           std::shared_ptr<Rewards::IRewardApplier> rewardApplier)
    : _gifts(Utils::SharedTableOrEmpty(std::move(gifts))),
      _state(NotNull(std::move(state), "state")),
      _timeProvider(NotNull(std::move(timeProvider), "timeProvider")),
      _rankModule(NotNull(std::move(rankModule), "rankModule")),
      _rewardApplier(NotNull(std::move(rewardApplier), "rewardApplier")),
      _status(NotNull(std::move(status), "status")) {
    NotNull(config, "config");
    NotNull(misc, "misc");
    _tokenId = misc->SpecOpsTokenId;
    _giftsTime = config->DailyGiftsTime;
    _resetTime = config->DailyGiftResetTime;
    // The fields above must be set by now, because loading builds items whose points use _tokenId.
    if (_status->Enabled().Value()) {
        LoadFromState();
    } else {
        // Skip drops the value delivered on subscribing, so the first draw waits for a change.
        // Each later change to enabled starts again at order 0.
        _disposableList += Platform::Rx::Skip(_status->Enabled(), 1).Subscribe([this](bool enabled) {
            if (enabled) RefreshGifts(0);
        });
    }
}

void BattlePassDailyGifts::LoadFromState() {
    if (_state->CurrentGifts) {
        GroupList withId;
        for (const auto& candidate : *_gifts) {
            // The saved group is found by its id and not by rank, so a rank change since the draw
            // does not replace a chain in progress.
            if (candidate.GroupId == _state->GroupId) withId.push_back(&candidate);
        }
        if (withId.empty()) {
            throw Platform::Error("The saved daily-gift group " + std::to_string(_state->GroupId) +
                                  " is not in the balance");
        }
        FillGifts(*_state->CurrentGifts, AtOrder(withId, _state->Order));
    } else {
        RefreshGifts(_state->Order);
    }
    // RefreshGifts leaves the refresh time alone, so the saved value is published on both paths.
    _refreshTime.Set(_state->RefreshTime);
}

void BattlePassDailyGifts::RefreshGifts(int order) {
    _state->Order = order;
    const TypedEntities::Level rank = _rankModule->Rank().Value();
    GroupList fitting;
    for (const auto& group : *_gifts) {
        // Both bounds are inclusive: at rank 5, groups for ranks 1 to 5 and 5 to 9 both fit, and
        // order 3 over these two picks the second (3 % 2 = 1).
        if (group.RankMin <= rank && rank <= group.RankMax) fitting.push_back(&group);
    }
    // Without a group for this rank the current gifts and their items stay as they are.
    if (fitting.empty()) return;
    const auto& group = AtOrder(fitting, order);
    _state->GroupId = group.GroupId;

    std::vector<std::shared_ptr<DailyGiftStatusState>> states;
    states.reserve(group.Rewards.size());
    for (std::size_t i = 0; i < group.Rewards.size(); ++i) {
        auto giftState = std::make_shared<DailyGiftStatusState>();
        giftState->Status = i == 0 ? DailyGiftStatus::CanTake : DailyGiftStatus::Locked;
        states.push_back(std::move(giftState));
    }
    // This copies the list of pointers, not the states: the save and the items built below share
    // the same objects.
    _state->CurrentGifts = states;
    // The old items must be disposed while still listed, since FillGifts clears the list.
    DisposeItems();
    FillGifts(states, group);
}

void BattlePassDailyGifts::FillGifts(const std::vector<std::shared_ptr<DailyGiftStatusState>>& states,
                                     const Balance::Store::SpecOpsDailyGifts& group) {
    // The number of states sets the number of slots, and slot i reads Rewards[i] and Trophy[i]. A
    // longer group is accepted: 3 saved states against 5 rewards give 3 slots.
    if (group.Rewards.size() < states.size() || group.Trophy.size() < states.size()) {
        throw Platform::Error("The daily-gift group " + std::to_string(group.GroupId) + " has fewer gifts than the " +
                              std::to_string(states.size()) + " saved");
    }
    _currentItems.clear();
    Gifts list;
    for (std::size_t i = 0; i < states.size(); ++i) {
        auto item = std::make_shared<DailyGiftItem>(
            static_cast<int>(i), group.Rewards[i],
            Balance::ItemQuantity(_tokenId, BigDouble(static_cast<double>(group.Trophy[i]))), states[i]);
        _currentItems.push_back(item);
        list.push_back(std::move(item));
    }
    // Published last, when _currentItems already holds the same items, so an observer that reacts
    // by calling TakeGift meets the new list.
    _dailyGifts.Set(std::move(list));
}

void BattlePassDailyGifts::TakeGift(int slotIndex) {
    // With no gifts this is -1, and every index is refused.
    const int last = static_cast<int>(_currentItems.size()) - 1;
    // A negative index is refused the same way: the list has no such slot.
    if (slotIndex < 0 || slotIndex > last) {
        std::string message = "Expected index int [0..";
        message += std::to_string(last);
        message += "] range, but recieved ";
        message += std::to_string(slotIndex);
        throw Platform::Error(message);
    }
    const std::shared_ptr<DailyGiftItem> gift = _currentItems[static_cast<std::size_t>(slotIndex)];
    // A gift that is locked or already taken is passed over silently, unlike a bad index, which
    // throws.
    if (gift->IsLocked() || gift->IsTaken()) return;
    const TimeStamp now = _timeProvider->WorldTime();
    if (slotIndex == 0) {
        // The refresh period counts from the first gift, not the last: taken at 1000 with a reset
        // time of 500, the next group is due at 1500, however long the rest of the chain takes.
        _state->RefreshTime = now + _resetTime;
        _refreshTime.Set(_state->RefreshTime);
    }
    _rewardApplier->ApplyReward(gift->Reward(), true);
    _rewardApplier->ApplyReward(gift->Points(), true);
    gift->SetTaken();
    // The last slot has no successor. For the others, with now at 1000 and _giftsTime at 300, the
    // next gift unlocks at 1300.
    if (slotIndex < last) _currentItems[static_cast<std::size_t>(slotIndex) + 1]->StartUnlock(now + _giftsTime);
}

void BattlePassDailyGifts::Update() {
    if (!_status->Enabled().Value()) return;
    const TimeStamp now = _timeProvider->WorldTime();
    OptionalTime countdown;
    // Unlock notifies observers, which may cause a refresh; looping over a copy keeps the
    // iteration valid if _currentItems is replaced meanwhile.
    const std::vector<std::shared_ptr<DailyGiftItem>> items = _currentItems;
    // An empty list counts as all taken, so it does not hold back the next draw.
    bool allTaken = true;
    for (const auto& item : items) {
        // A locked gift without an unlock time still waits for the one before it to be taken, and
        // gives no countdown.
        if (item->IsLocked() && item->UnlockTimer().Value()) {
            const TimeStamp unlockAt = *item->UnlockTimer().Value();
            countdown = unlockAt - now;
            if (unlockAt <= now) item->Unlock();
        }
        if (!item->IsTaken()) allTaken = false;
    }
    // With no gift waiting, the countdown runs to the refresh time, which may already have passed
    // while a gift is still untaken.
    if (!countdown) countdown = _state->RefreshTime - now;
    _timeForUpdate.Set(countdown);
    if (_state->RefreshTime <= now && allTaken) RefreshGifts(_state->Order + 1);
}

void BattlePassDailyGifts::DisposeItems() {
    for (const auto& item : _currentItems) item->Dispose();
}

void BattlePassDailyGifts::Dispose() {
    // The destructor calls Dispose again, so a second call must do nothing.
    if (_disposed) return;
    _disposed = true;
    // The subscription to Enabled goes first, so that it cannot start a refresh while the items
    // and properties are being torn down.
    _disposableList.Dispose();
    DisposeItems();
    _dailyGifts.Dispose();
    _refreshTime.Dispose();
    _timeForUpdate.Dispose();
}

}  // namespace GameLogic::Modules::BattlePass
