/*
 * Runs an industry as a chain: producer 0 makes the industry's own product, and each later
 * producer makes more units of the one before it. Production is credited either in one calculated
 * step for a span of time, or live through the ProductionFinished links that StartProduction sets
 * up. Both need the producers that Initialize builds or the save supplies. The main-world kind
 * also listens for the previous industry's unlock and for rank-ups, which reset it.
 */
#include "Logic/Game/Industries/IndustryManager.h"

#include <algorithm>

#include "Logic/Game/BattlePass/BattlePassManager.h"
#include "Logic/Game/ProducingIndustry.h"
#include "Logic/Game/WorldState.h"

namespace Logic::Game::Industries {

using Scripts::Utils::MathUtils::BigDouble;

namespace {

// What reading past the end of an array raised in the stored rules.
[[noreturn]] void OutOfRange() { throw ::Platform::IndexOutOfRangeError("Index was outside the bounds of the array."); }

}  // namespace

const Models::Game::Items::Item* IndustryManager::ProductOf(const Models::Game::IndustryModel* config) {
    if (!config) throw ::Platform::InvalidOperationError("Cannot create an industry: its industry model is missing");
    // Every level read by the return line is checked here; the first entry alone decides the
    // industry's product.
    const auto& items = config->IndustryItems();
    if (!items || items->empty() || !items->front() || !items->front()->Production)
        throw ::Platform::InvalidOperationError("Cannot create industry " + config->Name.value_or("") + ": it has no producing industry");
    return items->front()->Production->Item;
}

void IndustryManager::Initialize() {
    Config = ConfigAs<Models::Game::IndustryModel>("IndustryModel");
    // Producers from a save are kept, and so are those of an earlier call, which makes a repeated
    // call harmless to the chain.
    if (_producingIndustries || !Config || !Config->IndustryItems()) return;
    auto self = std::static_pointer_cast<IndustryManager>(shared_from_this());
    _producingIndustries.emplace();
    for (const auto* item : *Config->IndustryItems()) _producingIndustries->push_back(ProducingIndustry::Create(self, item));
}

bool IndustryManager::IsVisible() const {
    if (!_isVisible) return false;
    // Without a state the feature counts as locked.
    const bool featureLocked = !GameState() || GameState()->IsFeatureLocked(LockFeatures::Industries);
    const auto* requirements = Config && Config->UnlockRequirements() ? &*Config->UnlockRequirements() : nullptr;
    return !featureLocked || !requirements || requirements->empty();
}

bool IndustryManager::CheckSpecialUnlock() { return PreviousIndustry.expired() || _isSpecialUnlock; }

void IndustryManager::ConfirmUnlock() {
    if (auto previous = PreviousIndustry.lock()) {
        const auto& requirements = Config ? Config->UnlockRequirements() : Logic::Game::ItemAmountList();
        if (!requirements || requirements->empty() || !requirements->front())
            OutOfRange();
        const auto& needed = requirements->front()->Amount;
        const auto& stored = previous->StoreItem();
        // Only amounts are compared, not the requirement's item: with 100 needed, 100 stored
        // passes and 99 does not. The flag is assigned either way, so a later failed confirmation
        // clears it.
        _isSpecialUnlock = needed && stored && stored->Amount && stored->Amount->Value() >= needed->Value();
    } else {
        _isSpecialUnlock = true;
    }
    CheckUnlock();
}

void IndustryManager::HandleStateLoaded(double elapsedTime) {
    auto world = GameState() ? GameState()->CurrentState : nullptr;
    // Set before the base class runs its checks, because CheckSpecialUnlock and
    // CheckSpecialVisibility read it and take an empty pointer as "no previous industry".
    PreviousIndustry = world ? world->GetPreviousIndustryManager(*this) : nullptr;
    IndustryUnit::HandleStateLoaded(elapsedTime);
}

namespace {

// A default missing from the config counts as 0, whereas GetBoosterDefaultValue answers 1 for an
// item that is no known booster.
BigDouble ValueOf(const Logic::Game::BigNumberPtr& value) { return value ? value->Value() : BigDouble::Zero; }

}  // namespace

BigDouble IndustryManager::GetBoosterDefaultValue(const Models::Game::Items::Item* booster) const {
    const auto* boosters = GameState() ? GameState()->Boosters() : nullptr;
    if (!boosters || !Config || !booster) return BigDouble::One;
    if (booster == boosters->SpeedBooster) return ValueOf(Config->DefaultSpeedBoost);
    if (booster == boosters->PowerBooster) return ValueOf(Config->DefaultPowerBoost);
    if (booster == boosters->LuckyBooster) {
        const bool premium = GameState()->BattlePass && GameState()->BattlePass->IsPremium;
        // The 15 is added, not multiplied: a default of 5 becomes 20 with the premium pass.
        return ValueOf(Config->DefaultChanceBoost) + (premium ? BigDouble(15) : BigDouble::Zero);
    }
    if (booster == boosters->BonusBooster) return ValueOf(Config->DefaultChancePowerBoost);
    if (booster == boosters->DiscountBooster) return ValueOf(Config->DefaultDiscountBoost);
    return BigDouble::One;
}

float IndustryManager::GetTimeSinceLastProduce(std::string_view industryName) const {
    if (!_producingIndustries) return -1;
    for (const auto& producer : *_producingIndustries)
        if (producer && producer->Config && producer->Config->Name && *producer->Config->Name == industryName)
            return producer->SecondsSinceLastProduced();
    return -1;
}

// Sums time^k / k! * count * rates over the chain, where `rates` is the product of the rates up to
// that producer. With time 10, rates 2 and 3 and counts 4 and 5, the first term is 10 * 4 * 2 = 80
// and the second 100 / 2 * 5 * 6 = 1500, so 1580 in all.
BigDouble IndustryManager::GetProducedAmount(std::size_t index, double elapsedTime) const {
    // An index past the chain (or an industry without producers) fails as the array would.
    if (!_producingIndustries || index >= _producingIndustries->size())
        OutOfRange();
    const auto& producers = *_producingIndustries;
    const BigDouble time(elapsedTime);
    BigDouble sum = BigDouble::Zero;
    BigDouble rates = BigDouble::One;
    for (std::size_t k = 1; index + k - 1 < producers.size(); ++k) {
        const auto& producer = producers[index + k - 1];
        // Stops instead of skipping: a manual or locked producer passes nothing on, so those
        // behind it cannot add to this yield either.
        if (!producer->IsAuto || !producer->IsUnlocked()) break;
        rates = rates * producer->GetOneUnitProductionPerSec();
        const auto power = BigDouble::Pow(time, static_cast<std::int64_t>(k));
        sum = sum + power / BigDouble::Factorial(BigDouble(static_cast<double>(k))) * producer->Count() * rates;
    }
    return sum;
}

void IndustryManager::CalculateProduction(double elapsedTime) {
    // The industry's own share is its first producer's: none is an index error.
    if (!_producingIndustries || _producingIndustries->empty())
        OutOfRange();
    const auto& producers = *_producingIndustries;
    std::vector<BigDouble> amounts;
    amounts.reserve(producers.size());
    // All yields are worked out from the counts held at the start; nothing is credited until the
    // list is complete.
    for (std::size_t i = 0; i < producers.size(); ++i) amounts.push_back(GetProducedAmount(i, elapsedTime));
    // The first yield is the industry's product, the others are units of the producer in front:
    // `amounts[2]` goes to `producers[1]`.
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        if (i == 0) IncreaseStoredItem(amounts[0]);
        else producers[i - 1]->IncreaseStoredItem(amounts[i]);
    }
}

void IndustryManager::StartProduction(double elapsedTime) {
    CalculateProduction(elapsedTime);
    // One link per producer: a second load rewires instead of paying twice.
    _chainSubscriptions.clear();
    if (!_producingIndustries) return;
    const auto& producers = *_producingIndustries;
    for (std::size_t i = 0; i < producers.size(); ++i) {
        // The handler keeps a raw pointer to this manager or one of its producers, so replacing
        // the producer list calls for wiring the chain again.
        IndustryUnit* target = i == 0 ? static_cast<IndustryUnit*>(this) : producers[i - 1].get();
        _chainSubscriptions.push_back(producers[i]->ProductionFinished.Subscribe([target](const BigDouble& amount) { target->IncreaseStoredItem(amount); }));
    }
}

std::shared_ptr<MainIndustryManager> MainIndustryManager::Create(Logic::Game::GameState& gameState, const Models::Game::IndustryModel* config) {
    return Build<MainIndustryManager>(gameState, config);
}

void MainIndustryManager::HandleStateLoaded(double elapsedTime) {
    IndustryManager::HandleStateLoaded(elapsedTime);
    auto rank = GameState() ? GameState()->RankManager() : nullptr;
    // A rise of the rank manager's stored item is the rank-up signal; its size does not matter to
    // HandleRankUp.
    if (rank) _rankUp = rank->StoreItemIncreased().Subscribe([this](const BigDouble& amount) { HandleRankUp(amount); });
}

bool MainIndustryManager::CheckSpecialVisibility() {
    auto previous = PreviousIndustry.lock();
    if (!previous) return true;
    // The earlier wait is dropped first, so repeated checks leave at most one handler on the
    // previous industry.
    _previousUnlocked.Dispose();
    if (previous->IsUnlocked()) return true;
    _previousUnlocked = previous->BecomeUnlocked.Subscribe([this] { HandlePreviousBecomeUnlocked(); });
    return false;
}

void MainIndustryManager::HandleRankUp(BigDouble /*notUsed*/) {
    if (_producingIndustries)
        for (const auto& producer : *_producingIndustries) producer->Reset();
    // Adds the negated amount, so 250 becomes 0. The item is replaced directly, without going
    // through DecreaseStoredItem.
    if (_storeItem && _storeItem->Amount) _storeItem = _storeItem->Add(BigNumber(-_storeItem->Amount->Value()));
    auto trades = GameState() ? GameState()->TradeManager() : nullptr;
    std::shared_ptr<Trades::IndustryTrade> trade;
    if (trades && trades->_trades)
        for (const auto& candidate : *trades->_trades)
            if (candidate && candidate->Industry().get() == this) {
                trade = candidate;
                break;
            }
    // The trade is looked up after the resets above, so this error leaves the producers and
    // product already reset.
    if (!trade) throw ::Platform::NullReferenceError("Industry " + ToString() + " has no trade");
    trade->Reset();
}

// Unlike the main-world kind, this one adds no rank-up listener and no wait for the previous
// industry.
std::shared_ptr<EventIndustryManager> EventIndustryManager::Create(Logic::Game::GameState& gameState, const Models::Game::IndustryModel* config) {
    return Build<EventIndustryManager>(gameState, config);
}

}  // namespace Logic::Game::Industries
