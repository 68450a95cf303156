/*
 * Pays the world's trade item out of the levels of its trades, and lets a trade buy levels with
 * its industry's stored product. Store changes reach HandleStoreItemChanged, which rebuilds the
 * price list that Upgrade and GetUpgrades read. On load the manager subscribes to rank and
 * science, adds missing trades and then pays the offline gap; after that HandleUpdateState pays
 * whole seconds. A trade counts only while its first producer is unlocked. Trades hold their
 * industry weakly, so code that locks it must expect null.
 */
#include "Logic/Game/Trades/TradeManager.h"

#include <cmath>
#include <string>

#include "Logic/Game/ProducingIndustry.h"
#include "Logic/Game/Rank/RankMission.h"
#include "Logic/Game/WorldState.h"
#include "log/Log.h"

namespace Logic::Game::Trades {

using Scripts::Utils::MathUtils::BigDouble;

IndustryTrade::IndustryTrade(Logic::Game::GameState& gameState, const std::shared_ptr<Industries::IndustryManager>& industry)
    : _industryRef(industry), _gameState(&gameState), _industry(industry) {
    Initialize();
}

void IndustryTrade::Initialize() {
    // Must come first: after a read only the saved reference is set, and every later step reaches
    // the industry through the weak pointer filled here.
    _industry = _industryRef.UnitOrDefault();
    // A read trade learns its state from its industry; without either it links nothing.
    if (!_gameState) {
        auto industry = Industry();
        _gameState = industry ? industry->GameState() : nullptr;
    }
    if (!_gameState) return;
    SetActions();
    WatchUnlock();
}

void IndustryTrade::WatchUnlock() {
    auto industry = Industry();
    const auto* producers = industry ? &industry->ProducingIndustries() : nullptr;
    // Only the front producer decides; an industry with no producers leaves the trade inactive
    // with nothing to wait for.
    auto first = producers && *producers && !(*producers)->empty() ? (*producers)->front() : nullptr;
    IsActive = first && first->IsUnlocked();
    // Drops an earlier wait first, since Reset comes through here again and must not leave two
    // subscriptions behind.
    _unlock.Dispose();
    if (!IsActive && first) _unlock = first->BecomeUnlocked.Subscribe([this] { HandleUnlock(); });
}

void IndustryTrade::SetActions() {
    // The zero refresh builds the price list at once, even with no industry, and leaves the
    // running total alone.
    HandleStoreItemChanged(BigDouble::Zero);
    auto industry = Industry();
    if (!industry) return;
    _increased = industry->StoreItemIncreased().Subscribe([this](const BigDouble& amount) { HandleStoreItemChanged(amount); });
    _decreased = industry->StoreItemDecreased().Subscribe([this](const BigDouble& amount) { HandleStoreItemChanged(amount); });
}

void IndustryTrade::RemoveActions() {
    _increased.Dispose();
    _decreased.Dispose();
}

BigDouble IndustryTrade::Stored() const {
    auto industry = Industry();
    const auto& stored = industry ? industry->StoreItem() : nullptr;
    return stored && stored->Amount ? stored->Amount->Value() : BigDouble::Zero;
}

// Strict, as in the loop of Upgrade: at level 0 the next level costs 5 x 10^3 = 5000, so 5000
// stored is not enough.
bool IndustryTrade::CanUpgrade() const { return Stored() > GetUpgradeCost(UpgradeLevel + 1); }

// Not clamped: at level 0, 2500 stored gives 0.5 and 10000 gives 2.
float IndustryTrade::GetProgress() const { return static_cast<float>((Stored() / GetUpgradeCost(UpgradeLevel + 1)).ToDouble()); }

bool IndustryTrade::GetUpgrades(const std::vector<BigDouble>*& upgrades) const {
    // Hands out the trade's own vector, not a copy, so its contents change with the next store
    // change.
    upgrades = &_upgrades;
    return _upgrades.size() >= 2;
}

void IndustryTrade::HandleStoreItemChanged(BigDouble amount) {
    // An infinite amount would spoil the running total for good, so it is logged and both total
    // and list stay as they were.
    if (BigDouble::IsInfinity(amount)) {
        auto industry = Industry();
        const auto* config = industry ? industry->Config : nullptr;
        ::Platform::Log::Error((config && config->Name ? *config->Name : std::string()) + " store item changed to INFINITY! WTF!");
        return;
    }
    if (amount > BigDouble::Zero) {
        const BigDouble total = (_totalStored ? _totalStored->Value() : BigDouble::Zero) + amount;
        if (_totalStored) _totalStored->UpdateValue(total);
        else _totalStored = std::make_shared<BigNumber>(total);
    }
    const std::size_t count = _upgrades.size();
    _upgrades.clear();
    // Walks the levels as if buying them. At level 0 with 6,000,000 stored, 5000 leaves 5,995,000,
    // 5,000,000 leaves 995,000, and 5 x 10^9 goes below zero and ends the walk. The list then has
    // three costs, of which two can be bought.
    BigDouble rest = Stored();
    std::int32_t level = UpgradeLevel + 1;
    while (true) {
        const BigDouble cost = GetUpgradeCost(level);
        rest = rest - cost;
        _upgrades.push_back(cost);
        // An infinite store would never run out: one entry is all it lists.
        if (!(rest > BigDouble::Zero) || BigDouble::IsInfinity(rest)) break;
        ++level;
    }
    // Listeners hear only of a new list length; costs that change while the length stays the same
    // raise nothing.
    if (_upgrades.size() != count) UpgradesAvailable.Raise();
}

bool IndustryTrade::Upgrade(bool max) {
    if (_upgrades.empty()) return false;
    // Stops listening while paying. Otherwise a decrease could rebuild the list from an
    // UpgradeLevel that is raised only after the loop.
    RemoveActions();
    auto industry = Industry();
    // The list also holds the first cost out of reach, so `max` allows one try too many and the
    // check in the loop ends it. With 6,000,000 stored at level 0 there are three tries, two
    // purchases and 995,000 left.
    std::size_t tries = max ? _upgrades.size() : 1;
    std::int32_t bought = 0;
    while (tries >= 1 && industry) {
        const BigDouble cost = GetUpgradeCost(UpgradeLevel + bought + 1);
        if (!(Stored() > cost)) break;
        industry->DecreaseStoredItem(cost);
        ++bought;
        --tries;
    }
    UpgradeLevel += bought;
    // Runs after the level is raised, as the list starts at UpgradeLevel + 1, and before Upgraded,
    // so its subscribers see the new list.
    SetActions();
    Upgraded.OnNext(bought);
    return true;
}

// The output of a single step; ProductionPerSecond multiplies it by level + 1. A TradeAmount of 2
// with a booster of 3 gives 6, so 30 at level 4.
BigDouble IndustryTrade::IncrementProductionPerSecond() const {
    auto industry = Industry();
    const auto* config = industry ? industry->Config : nullptr;
    const BigDouble amount = config && config->TradeAmount ? config->TradeAmount->Value() : BigDouble::Zero;
    return amount * (_boosterValue ? _boosterValue->Value() : BigDouble::One);
}

void IndustryTrade::UpdateBooster() {
    auto industry = Industry();
    auto* state = industry ? industry->GameState() : _gameState;
    const auto* boosters = state ? state->Boosters() : nullptr;
    if (!boosters || !industry) return;
    const auto* booster = boosters->TradeBooster;
    auto science = state->ScienceManager();
    const BigDouble d = industry->GetBoosterDefaultValue(booster);
    // The floor of 1 keeps a missing science manager or a zero booster from wiping out the
    // product. With d = 1, i = 0 and g = 2 the result is 1 x 1 x 2 = 2. Only i and g have this
    // floor; d is used as it comes.
    const BigDouble i = BigDouble::Max(BigDouble::One, science ? science->GetBoosterValue(booster, industry.get()) : BigDouble::Zero);
    const BigDouble g = BigDouble::Max(BigDouble::One, science ? science->GetBoosterValue(booster, nullptr) : BigDouble::Zero);
    const BigDouble value = d * i * g;
    if (_boosterValue) _boosterValue->UpdateValue(value);
    else _boosterValue = std::make_shared<BigNumber>(value);
}

void IndustryTrade::HandleUnlock() {
    IsActive = true;
    // One unlock is enough, so the wait ends here; the refresh below then rebuilds the list.
    _unlock.Dispose();
    HandleStoreItemChanged(BigDouble::Zero);
}

void IndustryTrade::Reset() {
    // Set before the refresh, which prices the list from UpgradeLevel + 1.
    UpgradeLevel = 0;
    HandleStoreItemChanged(BigDouble::Zero);
    WatchUnlock();
}

// Raises no event. The list stays empty, and Upgrade returns false, until a store change or Reset
// rebuilds it.
void IndustryTrade::HandleRankUp(BigDouble /*notUsed*/) {
    if (_totalStored) _totalStored->UpdateValue(BigDouble::Zero);
    _upgrades.clear();
}

// Must stay equal to the 1.0 that HandleUpdateState divides by when it counts the seconds to pay.
const ::Platform::TimeSpan TradeManager::ProductionDuration = ::Platform::TimeSpan::FromSeconds(1);

std::shared_ptr<TradeManager> TradeManager::Create(Logic::Game::GameState& gameState, const Models::Game::ManagerConfig* config) {
    if (!config) throw ::Platform::InvalidOperationError("Cannot create the trade manager: the trade config is missing");
    return CreateStorage<TradeManager>(gameState, config, config->Item, 0, "the trade config's item");
}

BigDouble TradeManager::GetProductionPerSecond() const {
    BigDouble sum = BigDouble::Zero;
    if (_trades)
        for (const auto& trade : *_trades)
            if (trade && trade->IsActive) sum = sum + trade->ProductionPerSecond();
    return sum;
}

void TradeManager::HandleRankUp(BigDouble /*notUsed*/) {
    auto* state = GameState();
    if (!state || !state->IsMain() || !_storeItem || !_storeItem->Amount) return;
    // Empties the stock by adding its negative: 500 + (-500) = 0. Levels and lists of the trades
    // are not touched here.
    _storeItem = _storeItem->Add(BigNumber(-_storeItem->Amount->Value()));
}

void TradeManager::HandleResearcherLevelUpped(Science::Researcher* researcher) {
    const auto* boosters = GameState() ? GameState()->Boosters() : nullptr;
    const auto* card = researcher ? researcher->Config() : nullptr;
    if (!boosters || !card || card->Booster != boosters->TradeBooster || !_trades) return;
    // Every trade is refreshed, because a trade card can work on one industry or on all and its
    // scope is not looked at here.
    for (const auto& trade : *_trades)
        if (trade) trade->UpdateBooster();
}

bool TradeManager::CheckSpecialVisibility() {
    if (_isSpecialVisible) return true;
    auto rank = GameState() ? GameState()->RankManager() : nullptr;
    // Each call while still hidden replaces the subscription, so repeated checks leave a single
    // listener.
    _missionActivated.Dispose();
    if (rank) _missionActivated = rank->MissionActivated.Subscribe([this](Rank::RankMission* mission) { HandleMissionActivated(mission); });
    return false;
}

void TradeManager::HandleMissionActivated(Rank::RankMission* mission) {
    if (!dynamic_cast<Rank::TradeMission*>(mission)) return;
    _missionActivated.Dispose();
    // Set before CheckVisibility, so a check that asks CheckSpecialVisibility gets true. The cast
    // above also turns away a null mission.
    _isSpecialVisible = true;
    CheckVisibility();
}

void TradeManager::HandleStateLoaded(double elapsedTime) {
    IndustryUnit::HandleStateLoaded(elapsedTime);
    auto* state = GameState();
    if (!state) return;
    if (auto rank = state->RankManager()) _rankUp = rank->StoreItemIncreased().Subscribe([this](const BigDouble& amount) { HandleRankUp(amount); });
    if (auto science = state->ScienceManager())
        _promoted = science->ManagerPromoted.Subscribe([this](Science::Researcher* researcher) { HandleResearcherLevelUpped(researcher); });
    if (!_trades) _trades.emplace();
    // Adds a trade only for an industry that no saved trade resolves to, so saved levels are kept.
    // This has to precede the payout, which sums the trades in the list.
    if (const auto* managers = state->IndustryManagers(); managers && *managers)
        for (const auto& manager : **managers) {
            bool found = false;
            for (const auto& trade : *_trades) found = found || (trade && trade->Industry() == manager);
            if (!found && manager) _trades->push_back(std::make_shared<IndustryTrade>(*state, manager));
        }
    auto science = state->ScienceManager();
    const BigDouble boost = science ? science->GetOfflineBoost() : BigDouble::One;
    // Output per second x seconds x boost: 30 x 60 x 2 = 3600. The rate is the one at load time,
    // applied to the whole gap.
    const BigDouble offline = GetProductionPerSecond() * (BigDouble(elapsedTime) / BigDouble::One) * boost;
    InactiveProduction = std::make_shared<BigNumber>(offline);
    TimeOffline = ::Platform::TimeSpan::FromSeconds(elapsedTime);
    MinedOffline = std::make_shared<BigNumber>(offline);
    IncreaseStoredItem(offline);
}

void TradeManager::HandleUpdateState(double elapsedSeconds) {
    _startProduction = _startProduction + ::Platform::TimeSpan::FromSeconds(elapsedSeconds);
    if (_startProduction < ProductionDuration) return;
    // Pays the whole seconds and keeps the fraction: 0.4 left over plus 2.3 is 2.7, so 2 seconds
    // are paid and 0.7 stays for the next update and for GetProgress.
    const std::int32_t seconds = SaturatingInt32(std::floor(_startProduction.TotalSeconds() / 1.0));
    _startProduction = _startProduction - ::Platform::TimeSpan::FromSeconds(seconds);
    IncreaseStoredItem(GetProductionPerSecond() * BigDouble(seconds));
}

}  // namespace Logic::Game::Trades
