// The commands of the old game state other than chests and rewards: the feature fix-up by rank,
// the world switch, time skips, spending and purchases, and operations forwarded to the unit
// that owns the matter.

#include <algorithm>

#include "Logic/Game/BattlePass/BattlePassManager.h"
#include "Logic/Game/BattlePass/BpRewardContainer.h"
#include "Logic/Game/Events/EventScheduler.h"
#include "Logic/Game/GameState.h"
#include "Logic/Game/Industries/IndustryManager.h"
#include "Logic/Game/ProducingIndustry.h"
#include "Logic/Game/Rank/RankManager.h"
#include "Logic/Game/Rank/RankMission.h"
#include "Logic/Game/Science/ProducingScience.h"
#include "Logic/Game/Science/Researcher.h"
#include "Logic/Game/Trades/TradeManager.h"
#include "Logic/Game/WorldState.h"
#include "Logic/Models/Game/Items/Item.h"

namespace Logic::Game {

namespace {

BigDouble StoredAmount(const Industries::IItemStorage* storage) {
    // A missing storage, item or amount counts as zero, so callers can pass an unchecked `get()`.
    // The conditional makes a temporary pointer object, and the const reference keeps it alive
    // until the end of the function.
    const auto& stored = storage ? storage->StoreItem() : nullptr;
    return stored && stored->Amount ? stored->Amount->Value() : BigDouble::Zero;
}

}  // namespace

// Works out from the stored rank and mission progress which features should already be open, and
// unlocks those. Nothing is locked again here, so a state that is ahead of its rank keeps what it
// has.
void GameState::FixState() {
    auto rankManager = RankManager();
    const BigDouble rank = StoredAmount(rankManager.get());
    auto unlockOnce = [this](LockFeatures feature) {
        if (IsFeatureLocked(feature)) UnlockFeature(feature);
    };
    if (rank >= BigDouble(2)) {
        unlockOnce(LockFeatures::Mana);
        unlockOnce(LockFeatures::BottomPanel);
    }
    // From rank 2 on, missions count as started. Below that, a single mission that is completed or
    // has collected at least 3 is enough.
    bool missionsStarted = rank >= BigDouble(2);
    if (!missionsStarted && rankManager && rankManager->Missions())
        for (const auto& mission : *rankManager->Missions())
            if (mission && (mission->IsCompleted() || mission->CollectedAmount() >= BigDouble(3))) missionsStarted = true;
    // Raised on every fix-up of such a state, as before.
    if (missionsStarted) UnlockFeature(LockFeatures::Missions);
    // The comparison is strict, unlike the others: rank 3 leaves Industries as it is, rank 4
    // unlocks it.
    if (rank > BigDouble(3)) unlockOnce(LockFeatures::Industries);
    // Only the free side of each reward step is looked at, and one collected reward is enough.
    if (rank >= BigDouble(5) && BattlePass && BattlePass->Activated() &&
        std::any_of(BattlePass->_rewards->begin(), BattlePass->_rewards->end(),
                    [](const auto& step) { return step && step->Free && step->Free->IsCollected; }))
        UnlockFeature(LockFeatures::BattlePassDialog);
    // Goes through MainState, so the main rank manager is fixed even while an event world is
    // current. The cast gives null for a missing manager or another kind, and the step is then
    // skipped.
    if (auto main = std::dynamic_pointer_cast<Rank::MainRankManager>(MainState ? MainState->RankManager : nullptr)) main->TryFix();
}

void GameState::SwitchWorld() {
    auto target = IsEvent() ? MainState : (EventScheduler ? EventScheduler->CurrentEventWorld : nullptr);
    // Leaves before any event is raised when there is no world to go to, for example no running
    // event world.
    if (!target || target == CurrentState) return;
    // The order matters: listeners of BeforeWorldChanged still see the old world as current.
    // CurrentState must be set before StateLoaded, because load steps such as
    // IndustryManager::HandleStateLoaded look up their neighbours through it. WorldChanged comes
    // last, once the target has loaded.
    BeforeWorldChanged.Raise();
    CurrentState = target;
    target->StateLoaded();
    WorldChanged.OnNext(target);
}

// Returns only what the trade manager's stored item gained: 100 before and 160 after gives 60.
// What the industries produce is credited to them but is not part of the result.
BigDouble GameState::SkipTime(::Platform::TimeSpan time) {
    auto trades = TradeManager();
    const BigDouble before = StoredAmount(trades.get());
    BeforeWorldChanged.Raise();
    const double seconds = time.TotalSeconds();
    if (trades) trades->CalculateProduction(seconds);
    // Each industry gets the full time span. One without producers throws IndexOutOfRangeError
    // from CalculateProduction, which ends the loop before the later industries are credited.
    if (const auto* managers = IndustryManagers(); managers && *managers)
        for (const auto& manager : **managers)
            if (manager) manager->CalculateProduction(seconds);
    return StoredAmount(trades.get()) - before;
}

bool GameState::IsItemsAvailable(const std::vector<ItemAmountPtr>& items) const {
    return CurrentState && CurrentState->IsItemsAvailable(items);
}

bool GameState::SpendItems(const std::vector<ItemAmountPtr>& items) {
    // The whole list is checked before anything is taken, so a refusal leaves every storage
    // unchanged.
    if (!IsItemsAvailable(items)) return false;
    for (const auto& entry : items)
        if (auto storage = GetStorage(entry->Item)) storage->DecreaseStoredItem(entry->Amount->Value());
    return true;
}

std::vector<std::shared_ptr<Industries::IItemStorage>> GameState::GetStorage(const std::vector<ItemAmountPtr>& items) const {
    std::vector<std::shared_ptr<Industries::IItemStorage>> storages;
    storages.reserve(items.size());
    // A null entry still adds an element, so result `i` belongs to `items[i]`.
    for (const auto& entry : items) storages.push_back(GetStorage(entry ? entry->Item : nullptr));
    return storages;
}

bool GameState::PurchaseIndustryItem(const ItemAmountPtr& purchase) {
    // The cast also rejects a null item, so a purchase of anything but an IndustryItem returns
    // false.
    const auto* producer = purchase ? dynamic_cast<const Models::Game::Items::IndustryItem*>(purchase->Item) : nullptr;
    if (!producer || !purchase->Amount || !CurrentState) return false;
    // The config's cost, not the producer's discounted one.
    std::vector<ItemAmountPtr> cost;
    if (producer->_cost)
        for (const auto& entry : *producer->_cost) {
            // A broken cost entry refuses the purchase; skipping it would sell the item for less.
            if (!entry || !entry->Amount) return false;
            // The cost is per unit: an entry of 10 for a purchase of 5 asks for 50.
            cost.push_back(entry->Multiply(*purchase->Amount));
        }
    if (!CurrentState->IsItemsAvailable(cost)) return false;
    CurrentState->PurchaseIndustryItem(cost, purchase);
    return true;
}

bool GameState::StartProduction(ProducingIndustry* industry) { return industry && industry->StartProduction(); }

bool GameState::CollectScience(ProducingIndustry* industry) {
    return industry && industry->ProducingScience && industry->ProducingScience->Collect();
}

bool GameState::UpgradeTrade(Trades::IndustryTrade* trade, bool max) {
    auto trades = TradeManager();
    return trades && trades->Upgrade(trade, max);
}

bool GameState::CollectRankMission(Rank::RankMission* mission, std::vector<ItemAmountPtr>& reward) {
    // Cleared first, so without a rank manager the caller gets false and an empty list, not the
    // contents of an earlier call.
    reward.clear();
    auto rank = RankManager();
    return rank && rank->CollectMission(mission, reward);
}

bool GameState::StartNewRank(std::vector<ItemAmountPtr>& reward) {
    reward.clear();
    auto rank = RankManager();
    return rank && rank->StartNewRank(reward);
}

bool GameState::UpgradeResearcher(Science::Researcher* researcher) { return researcher && researcher->UpgradeLevel(); }

void GameState::ConfirmUnlock(Industries::IndustryManager* manager) {
    if (manager) manager->ConfirmUnlock();
}

void GameState::PurchaseBattlePass() {
    if (!BattlePass) return;
    // Set before the event, so that its handlers read the new status.
    // IndustryManager::GetBoosterDefaultValue reads the same flag for the lucky booster.
    BattlePass->IsPremium = true;
    BattlePass->UpdatePremiumStatus.Raise();
}

void GameState::StartEvent() {
    if (EventScheduler) EventScheduler->StartEvent();
}

void GameState::CollectBattlePassMission(BattlePass::BpMission* mission) {
    if (BattlePass) BattlePass->CollectMission(mission);
}

std::optional<std::vector<GameState::SpecialReward>> GameState::GetEventReward() {
    if (!EventScheduler) return std::nullopt;
    // Held in a local so that the pointer given to ConvertReward stays valid during the call. No
    // rewards are passed on as null, while nullopt is returned directly only when there is no
    // scheduler.
    const auto rewards = EventScheduler->GetEventRewards();
    return ConvertReward(rewards ? &*rewards : nullptr, false, true);
}

std::optional<std::vector<GameState::SpecialReward>> GameState::GetEventLeaderboardReward() {
    if (!EventScheduler) return std::nullopt;
    const auto rewards = EventScheduler->GetLeaderBoardRewards();
    return ConvertReward(rewards ? &*rewards : nullptr, false, true);
}

}  // namespace Logic::Game
