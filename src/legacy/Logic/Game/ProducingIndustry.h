#pragma once

// One generator of an industry's chain: a storage unit whose stored item is its own config model
// (so its amount is the number of units owned), paying its production each cycle.

#include <map>
#include <memory>

#include "Logic/Game/Industries/IndustryUnit.h"
#include "Logic/Game/Science/ProducingScience.h"
#include "Logic/Game/UnitRef.h"
#include "Logic/Models/Game/Items/Item.h"
#include "Logic/Utilities/Rand.h"
#include "time/DateTime.h"

namespace Logic::Game::Industries {
class IndustryManager;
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

    // `_config` as an industry item (InvalidCastError for another model). Also the after-read hook.
    void Initialize();
    std::shared_ptr<Industries::IndustryManager> Manager() const;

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
};

}  // namespace Logic::Game
