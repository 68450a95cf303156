#pragma once

// One generator of an industry's chain: a storage unit whose stored item is its own config model
// (so its amount is the number of units owned), paying its production each cycle.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Logic/Game/Industries/IndustryUnit.h"
#include "Logic/Game/Science/ProducingScience.h"
#include "Logic/Game/UnitRef.h"
#include "Logic/Models/Game/Items/Item.h"
#include "Logic/Utilities/Rand.h"
#include "time/DateTime.h"

namespace Logic::Game::Industries {
class IndustryManager;
}
namespace Logic::Game::Science {
class Researcher;
}

namespace Logic::Game {

class ProducingIndustry final : public Industries::IndustryUnit {
public:
    // Cycles of at most this many seconds are not shown: the generator produces continuously.
    static const BigDouble VisibleDurationThreshold;

    ProducingIndustry() = default;  // readers: the member defaults only
    // A unit of the parent's state (no unit parent) storing the config at 0, with its own generator
    // seeded from the state's next integer and its science objectives.
    // InvalidOperationError for no parent, state or config.
    static std::shared_ptr<ProducingIndustry> Create(const std::shared_ptr<Industries::IndustryManager>& parent,
                                                     const Models::Game::Items::IndustryItem* config);

    // `_config` as an industry item (InvalidCastError for another model); waits for the unlock
    // while locked. Also the after-read hook.
    void Initialize();
    std::shared_ptr<Industries::IndustryManager> Manager() const;

    bool IsVisible() const override;
    bool IsUnlocked() const override;
    // The units owned (the stored amount).
    BigDouble Count() const;
    // False for continuous production (automated with a cycle of at most 0.5 s).
    bool ShowProducing() const { return !IsAuto || _produceDuration > VisibleDurationThreshold; }
    bool IsProducing() const { return IsAuto || RemainingDuration() > BigDouble::Zero; }
    BigDouble RawDuration() const { return _produceDuration; }
    BigDouble RemainingDuration() const { return _produceRemainingDuration ? _produceRemainingDuration->Value() : BigDouble::Zero; }
    float GetProgress() const;
    ::Platform::TimeSpan GetDuration() const;
    const BigNumberPtr& ProductionAmount() const { return _productonAmount; }
    // Empty for continuous production, else the payout of one cycle as text.
    std::string GetProductionAmount() const;
    float SecondsSinceLastProduced() const;
    // The discounted cost of one unit: the trade item unchanged, others divided by the discount
    // and floored, at least 1.
    std::vector<ItemAmountPtr> Cost() const;
    // Power, discount, speed, lucky and bonus with their current values.
    std::vector<ItemAmountPtr> GetBoosterInfo() const;
    // One of those five by name; Platform::Error "Unknown booster {0}" for any other item.
    ItemAmountPtr GetBoosterAmount(const Models::Game::Items::Item* booster) const;
    // The expected output of one unit per second, criticals included.
    BigDouble GetOneUnitProductionPerSec() const;
    // 2 while the world's doubling boost is active, else 1.
    BigDouble X2BoosterValue() const;

    // Starts a cycle: false for continuous production or while a cycle runs.
    bool StartProduction();
    // Recomputes every booster value, the cycle (restarting an automated one, ending a manual
    // one unpaid) and the shown payout; SpeedBonusChanged when the speed changed.
    void UpdateBonuses(Science::Researcher* notUsed = nullptr);
    void OnPremiumChanged() { UpdateBonuses(); }
    // The first unit of a newly unlocked generator is free.
    void HandleUnlock();
    // A rank-up: no units, no science, no cycle, visibility and unlock evaluated anew.
    void Reset() override;
    // One payout: drawn for a cycle, the expected value for continuous production.
    BigDouble ProducedAmount(double elapsedSeconds, bool& isCrit, bool showProducing);
    void UpdateProductionAmount();

    // Saved members.
    BigNumberPtr _produceRemainingDuration = std::make_shared<BigNumber>(-1);
    UnitRef<Industries::IndustryManager> _parentRef;
    std::shared_ptr<Utilities::Rand> _rand;
    std::shared_ptr<Science::ProducingScience> ProducingScience;
    ::Platform::DateTime _lastProduceTime;

    // In memory only.
    BigDouble _produceDuration;
    bool IsAuto = false;
    BigDouble _speedValue = BigDouble(0);
    BigDouble _chanceValue = BigDouble(1);
    BigDouble _chancePowerValue = BigDouble(2);
    BigDouble _powerValue = BigDouble(1);
    BigDouble _discountValue = BigDouble(1);
    const Models::Game::Items::IndustryItem* Config = nullptr;
    std::map<const Models::Game::Items::Item*, BigNumberPtr> CostDictionary;
    ::Platform::Rx::Subject<BigDouble> ProductionFinished;
    ::Platform::Rx::Event<> SpeedBonusChanged{"SpeedBonusChanged"};
    BigNumberPtr _productonAmount = std::make_shared<BigNumber>(0);  // the shown payout

protected:
    // Storage checks, the bonuses, and listening to researcher promotions and premium changes.
    void HandleStateLoaded(double elapsedTime) override;
    // Production over elapsed game time: whole cycles, then the running one (or one second's
    // output per second in continuous mode).
    void HandleUpdateState(double elapsedSeconds) override;
    void AfterAmountIncreased() override { UpdateProductionAmount(); }
    // Never below one unit once units are spent.
    void AmountDecreased(BigDouble amount) override;

private:
    BigDouble GetBoosterValue(const Models::Game::Items::Item* booster) const;
    void SetRemainingDuration(BigDouble value);
    void RaiseFinished(double seconds, bool showProducing);

    ::Platform::Rx::Subscription _unlockSubscription;
    ::Platform::Rx::Subscription _promotedSubscription;
    ::Platform::Rx::Subscription _premiumSubscription;
};

}  // namespace Logic::Game
