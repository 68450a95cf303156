/*
 * Turns owned units and booster values into timed payouts for one generator. UpdateBonuses derives
 * the multipliers, the cycle length, the auto flag and the discounted costs, so it has to run, on
 * load or at unlock, before durations and payouts have meaning. HandleUpdateState then counts the
 * remaining duration down and sends payouts through ProductionFinished, drawn per cycle or
 * averaged per second. A manual generator rests at a remaining duration of zero or less until
 * StartProduction refills it.
 */
#include "Logic/Game/ProducingIndustry.h"

#include <cmath>

#include "Logic/Game/BattlePass/BattlePassManager.h"
#include "Logic/Game/Industries/IndustryManager.h"
#include "Logic/Game/WorldState.h"
#include "log/Log.h"
#include "time/LocalTimeZone.h"

namespace Logic::Game {

const ProducingIndustry::BigDouble ProducingIndustry::VisibleDurationThreshold = BigDouble(0.5);

std::shared_ptr<ProducingIndustry> ProducingIndustry::Create(const std::shared_ptr<Industries::IndustryManager>& parent,
                                                             const Models::Game::Items::IndustryItem* config) {
    if (!parent || !parent->GameState()) throw ::Platform::InvalidOperationError("Cannot create a producing industry without its industry");
    if (!config) throw ::Platform::InvalidOperationError("Cannot create a producing industry: its industry item is missing");
    Logic::Game::GameState& state = *parent->GameState();
    auto unit = CreateStorage<ProducingIndustry>(state, config, config, 0, "the industry item");
    unit->_parentRef = UnitRef<Industries::IndustryManager>(parent);
    // Each creation takes one number from the state's generator, so the order in which units are
    // created decides their seeds.
    unit->_rand = std::make_shared<Utilities::Rand>(static_cast<std::int32_t>(state.Random->Next()));
    unit->ProducingScience = std::make_shared<Science::ProducingScience>(unit);
    // Has to follow CreateStorage, which sets the _config that is cast here, and to precede the
    // first unlock check; otherwise BecomeUnlocked could be raised with nobody listening and the
    // free first unit would be lost.
    unit->Initialize();
    return unit;
}

std::shared_ptr<Industries::IndustryManager> ProducingIndustry::Manager() const { return _parentRef.UnitOrDefault(); }

void ProducingIndustry::Initialize() {
    Config = ConfigAs<Models::Game::Items::IndustryItem>("IndustryItem");
    if (!IsUnlocked()) _unlockSubscription = BecomeUnlocked.Subscribe([this] { HandleUnlock(); });
}

// The manager's state is combined in only for readers. The base checks use the _isVisible and
// _isUnlocked fields directly, so a hidden manager does not hold back this unit's own events.
bool ProducingIndustry::IsVisible() const {
    auto manager = Manager();
    return manager && manager->IsVisible() && _isVisible;
}

bool ProducingIndustry::IsUnlocked() const {
    auto manager = Manager();
    return manager && manager->IsUnlocked() && _isUnlocked;
}

ProducingIndustry::BigDouble ProducingIndustry::Count() const {
    return _storeItem && _storeItem->Amount ? _storeItem->Amount->Value() : BigDouble::Zero;
}

namespace {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;

BigDouble ProductionPerUnit(const Models::Game::Items::IndustryItem* config) {
    return config && config->Production && config->Production->Amount ? config->Production->Amount->Value() : BigDouble::Zero;
}

::Platform::DateTime LocalNow() { return ::Platform::LocalTimeZone::Current().Now(); }

}  // namespace

void ProducingIndustry::HandleStateLoaded(double elapsedTime) {
    IndustryUnit::HandleStateLoaded(elapsedTime);
    // The bonus fields are not saved, so they are rebuilt on each load, also for a unit that was
    // unlocked long before and gets no HandleUnlock.
    UpdateBonuses();
    // One subscription each: a later load renews it instead of adding a second one.
    auto* state = GameState();
    if (auto science = state ? state->ScienceManager() : nullptr)
        _promotedSubscription = science->ManagerPromoted.Subscribe([this](Science::Researcher* researcher) { UpdateBonuses(researcher); });
    if (state && state->BattlePass) _premiumSubscription = state->BattlePass->UpdatePremiumStatus.Subscribe([this] { OnPremiumChanged(); });
}

// Read afresh for every payout, so a boost that starts or ends counts from the next payout without
// a call to UpdateBonuses.
BigDouble ProducingIndustry::X2BoosterValue() const {
    auto* state = GameState();
    auto world = state ? state->CurrentState : nullptr;
    return world && world->X2Booster && world->X2Booster->IsActive() ? BigDouble(2) : BigDouble::One;
}

BigDouble ProducingIndustry::GetBoosterValue(const Models::Game::Items::Item* booster) const {
    auto* state = GameState();
    const auto* boosters = state ? state->Boosters() : nullptr;
    const bool lucky = boosters && booster == boosters->LuckyBooster;
    // The floor is the neutral element of the combination below, 0 for the lucky sum and 1 for the
    // products, so a science value of 0 changes nothing. With a default of 1 and 5 from this unit
    // alone, the lucky booster gives 1 + 5 + 0 + 0 = 6 and any other booster 1 * 5 * 1 * 1 = 5.
    const BigDouble floor = lucky ? BigDouble::Zero : BigDouble::One;
    auto manager = Manager();
    const BigDouble d = manager ? manager->GetBoosterDefaultValue(booster) : BigDouble::One;
    auto science = state ? state->ScienceManager() : nullptr;
    auto valueFor = [&](const Industries::IndustryUnit* unit, bool forAll) {
        const BigDouble value = science ? science->GetBoosterValue(booster, forAll ? nullptr : unit) : BigDouble::Zero;
        return BigDouble::Max(floor, value);
    };
    const BigDouble a = valueFor(this, false);
    const BigDouble b = valueFor(manager.get(), false);
    const BigDouble c = valueFor(nullptr, true);
    return lucky ? d + a + b + c : d * a * b * c;
}

void ProducingIndustry::UpdateBonuses(Science::Researcher* /*notUsed*/) {
    const BigDouble oldSpeed = _speedValue;
    const auto* boosters = GameState() ? GameState()->Boosters() : nullptr;
    if (!boosters) return;
    _speedValue = GetBoosterValue(boosters->SpeedBooster);
    _powerValue = GetBoosterValue(boosters->PowerBooster);
    _chanceValue = GetBoosterValue(boosters->LuckyBooster);
    _chancePowerValue = GetBoosterValue(boosters->BonusBooster);
    _discountValue = GetBoosterValue(boosters->DiscountBooster);
    const double seconds = Config ? Config->ProductionTime.TotalSeconds() : 0.0;
    // The speed must be set before this line, and the duration before UpdateProductionAmount,
    // which may divide by it. For a production time of 10 s, speed 1 leaves a manual 10 s cycle,
    // speed 4 an automated one of 2.5 s, and speed 25 one of 0.4 s, which is short enough for
    // continuous mode.
    _produceDuration = BigDouble(seconds) / _speedValue;
    IsAuto = _speedValue > BigDouble::One;
    SetRemainingDuration(IsAuto ? _produceDuration : BigDouble::Zero);
    // Raised after the new cycle is in place, but before the costs and the shown payout are
    // refreshed, so a listener still reads the old ones. _speedValue starts at 0, so the first
    // nonzero speed counts as a change.
    if (_speedValue != oldSpeed) SpeedBonusChanged.Raise();
    CostDictionary.clear();
    for (const auto& entry : Cost())
        if (entry) CostDictionary[entry->Item] = entry->Amount;
    UpdateProductionAmount();
}

void ProducingIndustry::UpdateProductionAmount() {
    BigDouble amount = Count() * ProductionPerUnit(Config) * _powerValue * X2BoosterValue();
    // Continuous mode shows output per second: 3 units making 2 each in a 0.25 s cycle show 6 * 4
    // = 24, without boosts. Criticals are left out in both modes.
    if (!ShowProducing()) amount = amount * (BigDouble::One / _produceDuration);
    // Updating in place keeps the pointer handed out by ProductionAmount valid for those who hold
    // it.
    if (_productonAmount) _productonAmount->UpdateValue(amount);
    else _productonAmount = std::make_shared<BigNumber>(amount);
}

BigDouble ProducingIndustry::ProducedAmount(double elapsedSeconds, bool& isCrit, bool showProducing) {
    BigDouble amount = Count() * ProductionPerUnit(Config);
    // Only continuous mode scales by the elapsed time. A shown cycle pays in full whatever
    // elapsedSeconds says.
    if (!showProducing) amount = amount * (BigDouble(elapsedSeconds) / _produceDuration);
    amount = amount * _powerValue;
    amount = amount * X2BoosterValue();
    BigDouble multiplier = BigDouble::One;
    if (showProducing) {
        // Each shown payout takes one draw from _rand. The chance is a percentage: at 5, a draw of
        // 3.2 is critical and one of 7 is not.
        const float draw = (_rand ? _rand->NextFloat() : 0.0f) * 100.0f;
        if (BigDouble(draw) <= _chanceValue) multiplier = _chancePowerValue;
    } else {
        const BigDouble p = _chanceValue / BigDouble(100);
        // The average multiplier replaces the draw: chance 10 and critical power 3 give 3 * 0.1 +
        // 0.9 = 1.2. In this mode isCrit therefore only says that the average is above one.
        multiplier = _chancePowerValue * p + (BigDouble::One - p);
    }
    const BigDouble result = amount * multiplier;
    isCrit = multiplier > BigDouble::One;
    if (BigDouble::IsInfinity(result))
        ::Platform::Log::Error("Producen infinity in " + (Config && Config->Name ? *Config->Name : std::string()));
    return result;
}

void ProducingIndustry::SetRemainingDuration(BigDouble value) {
    if (_produceRemainingDuration) _produceRemainingDuration->UpdateValue(value);
    else _produceRemainingDuration = std::make_shared<BigNumber>(value);
}

void ProducingIndustry::RaiseFinished(double seconds, bool showProducing) {
    bool isCrit = false;
    const BigDouble amount = ProducedAmount(seconds, isCrit, showProducing);
    ProductionFinished.OnNext(amount);
}

void ProducingIndustry::HandleUpdateState(double elapsedSeconds) {
    if (!IsVisible() || !IsUnlocked()) return;
    double t = elapsedSeconds;
    if (ShowProducing()) {
        // Stops a manual generator that is waiting for StartProduction.
        if (RemainingDuration() <= BigDouble::Zero) return;
        // Handles an update longer than one cycle. An automated 10 s cycle with 4 s remaining and
        // 25 s elapsed pays twice here and keeps t = 5; below, 4 - 5 = -1 ends the running cycle
        // for a third payout and leaves 9 s.
        if (_produceDuration < BigDouble(t)) {
            const double duration = _produceDuration.ToDouble();
            const std::int64_t cycles = SaturatingInt64(std::floor(t / duration));
            // Without listeners a payout is unobservable (and draws nothing): skip them at once.
            if (ProductionFinished.HasObservers())
                for (std::int64_t i = 0; i < cycles; ++i) RaiseFinished(duration, true);
            // Subtracted whether or not payouts were sent, so the timing does not depend on having
            // listeners.
            t -= (_produceDuration * BigDouble(static_cast<double>(cycles))).ToDouble();
        }
        SetRemainingDuration(RemainingDuration() - BigDouble(t));
        if (RemainingDuration() > BigDouble::Zero) return;
        if (IsAuto) {
            // Adding the duration instead of assigning it carries the overshoot into the next
            // cycle.
            SetRemainingDuration(RemainingDuration() + _produceDuration);
            if (RemainingDuration() < BigDouble::Zero) {
                ::Platform::Log::Error("Negative duration in auto mode " + (Config && Config->Name ? *Config->Name : std::string()) + ":" +
                                       RemainingDuration().ToString());
                // A negative value would trip the check at the top on every later update and halt
                // the generator for good; a tiny positive one lets the next cycle end almost at
                // once.
                SetRemainingDuration(BigDouble(0.001));
            }
        }
        bool isCrit = false;
        // Computed before the listener check, so the running cycle takes its draw even when nobody
        // listens.
        const BigDouble amount = ProducedAmount(t, isCrit, true);
        if (ProductionFinished.HasObservers()) ProductionFinished.OnNext(amount);
        return;
    }
    // Continuous mode: one second's output per second of game time.
    if (t > 1) {
        if (ProductionFinished.HasObservers()) {
            while (t > 1) {
                t -= 1;
                RaiseFinished(1, false);
            }
        } else {
            // Ends with the same t as the loop: 3.5 loses ceil(2.5) = 3 and keeps 0.5, while
            // exactly 3 loses 2 and keeps 1.
            t -= std::ceil(t - 1);  // the seconds the loop would have counted off
        }
    }
    SetRemainingDuration(RemainingDuration() - BigDouble(t));
    // The remaining duration serves as a countdown to the next one-second payout. With 0.2 left
    // and t = 0.5 it falls to -0.3, pays once and restarts at 0.7.
    if (RemainingDuration() <= BigDouble::Zero) {
        if (ProductionFinished.HasObservers()) RaiseFinished(1, false);
        SetRemainingDuration(RemainingDuration() + BigDouble::One);
    }
}

bool ProducingIndustry::StartProduction() {
    if (!ShowProducing()) return false;
    // This also refuses an automated generator, whose remaining duration is kept above zero.
    if (RemainingDuration() > BigDouble::Zero) return false;
    SetRemainingDuration(_produceDuration);
    if (!IsAuto) _lastProduceTime = LocalNow();
    return true;
}

float ProducingIndustry::GetProgress() const {
    if (!IsProducing()) return 0;
    // With 2.5 s remaining of a 10 s cycle this gives 0.75.
    return static_cast<float>(1.0 - (RemainingDuration() / _produceDuration).ToDouble());
}

::Platform::TimeSpan ProducingIndustry::GetDuration() const {
    const BigDouble seconds = IsProducing() ? RemainingDuration() : _produceDuration;
    return ::Platform::TimeSpan::FromMilliseconds((seconds * BigDouble(1000)).ToDouble());
}

std::string ProducingIndustry::GetProductionAmount() const {
    if (!ShowProducing()) return {};
    return BigNumber(Count() * ProductionPerUnit(Config) * _powerValue * X2BoosterValue()).ToString();
}

float ProducingIndustry::SecondsSinceLastProduced() const {
    // Wall-clock time since a manual cycle was last started or the generator was unlocked, not
    // since the last payout.
    return static_cast<float>((LocalNow() - _lastProduceTime).TotalSeconds());
}

std::vector<ItemAmountPtr> ProducingIndustry::Cost() const {
    std::vector<ItemAmountPtr> cost;
    if (!Config || !Config->Cost()) return cost;
    const auto* tradeItem = GameState() ? GameState()->TradeItem() : nullptr;
    for (const auto& entry : *Config->Cost()) {
        // These entries are the config's own objects, shared rather than copied, so callers must
        // not change them.
        if (!entry || entry->Item == tradeItem || !entry->Amount) {
            cost.push_back(entry);
            continue;
        }
        // A price of 10 with discount 3 becomes 3; a price of 2 with discount 4 would floor to 0
        // and is raised to 1.
        const BigDouble discounted = BigDouble::Max(BigDouble::One, BigDouble::Floor(entry->Amount->Value() / _discountValue));
        cost.push_back(std::make_shared<ItemAmount>(entry->Item, std::make_shared<BigNumber>(discounted)));
    }
    return cost;
}

std::vector<ItemAmountPtr> ProducingIndustry::GetBoosterInfo() const {
    const auto* boosters = GameState() ? GameState()->Boosters() : nullptr;
    if (!boosters) return {};
    auto entry = [](const Models::Game::Items::Item* item, BigDouble value) {
        // Each value is copied into a new number, so a returned list does not follow later bonus
        // changes.
        return std::make_shared<ItemAmount>(item, std::make_shared<BigNumber>(value));
    };
    return {entry(boosters->PowerBooster, _powerValue), entry(boosters->DiscountBooster, _discountValue),
            entry(boosters->SpeedBooster, _speedValue), entry(boosters->LuckyBooster, _chanceValue),
            entry(boosters->BonusBooster, _chancePowerValue)};
}

ItemAmountPtr ProducingIndustry::GetBoosterAmount(const Models::Game::Items::Item* booster) const {
    const auto* boosters = GameState() ? GameState()->Boosters() : nullptr;
    if (booster && boosters && booster->Name) {
        for (const auto& entry : GetBoosterInfo())
            if (entry->Item && entry->Item->Name == booster->Name) return entry;
    }
    throw ::Platform::Error("Unknown booster " + (booster ? booster->ToString() : std::string()));
}

BigDouble ProducingIndustry::GetOneUnitProductionPerSec() const {
    const BigDouble p = _chanceValue / BigDouble(100);
    // Uses the same average critical factor as continuous payouts and leaves out the units owned.
    // With production 10, a 5 s cycle, chance 50, critical power 3 and no other boost, this is 10
    // / 5 * (1.5 + 0.5) = 4.
    return ProductionPerUnit(Config) * (BigDouble::One / _produceDuration) * _powerValue * X2BoosterValue() *
           (_chancePowerValue * p + (BigDouble::One - p));
}

void ProducingIndustry::HandleUnlock() {
    // Disposed first so that the free unit is given once per subscription; Reset subscribes again.
    _unlockSubscription.Dispose();
    // Must come before IncreaseStoredItem, whose hook computes the shown payout from these
    // multipliers and the duration.
    UpdateBonuses();
    _lastProduceTime = LocalNow();
    IncreaseStoredItem(BigDouble::One);
}

void ProducingIndustry::AmountDecreased(BigDouble /*amount*/) {
    // Spending all of 5 units leaves 0, which is put back to 1 before the decrease event goes out.
    if (Count() < BigDouble::One && _storeItem) _storeItem = std::make_shared<ItemAmount>(_storeItem->Item, std::make_shared<BigNumber>(1));
    UpdateProductionAmount();
}

void ProducingIndustry::Reset() {
    // Assigned directly because DecreaseStoredItem would run the hook that lifts the count back to
    // one, and would also send a decrease event.
    if (_storeItem) _storeItem = std::make_shared<ItemAmount>(_storeItem->Item, std::make_shared<BigNumber>(0));
    if (ProducingScience) ProducingScience->Reset();
    SetRemainingDuration(BigDouble::Zero);
    // Subscribed before ResetUnlock, which may raise BecomeUnlocked at once. A generator whose
    // requirements still hold thus leaves Reset with its one free unit.
    _unlockSubscription = BecomeUnlocked.Subscribe([this] { HandleUnlock(); });
    ResetUnlock();
}

}  // namespace Logic::Game
