/*
 * Tracks a generator's count on a power-of-ten scale and turns each new power into a payable
 * reward. A count change runs OnCountChanged, which computes the amount to pay, the capped offer
 * and the progress. Collect pays that amount and then advances _lastCollectedReward, whose
 * subscription writes the new value to the saved state and refreshes the progress. The constructor
 * has to load the saved objective before it subscribes, because both handlers work from it.
 */
#include "GameLogic/Modules/Science/GeneratorScienceCollector.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "errors/Error.h"
#include "errors/NotNull.h"
#include "rx/Operators.h"

namespace GameLogic::Modules::Science {

using Scripts::Utils::MathUtils::BigDouble;

namespace {

using Platform::NotNull;

// A double cut toward zero and held to the int range (NaN gives 0).
int ToIntTowardZero(double value) {
    // NaN is the one value unequal to itself. It would fail both range tests below and reach the
    // cast, which is undefined for it.
    if (!(value == value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

// Members are initialised in the order the class declares them, so _generatorId is copied from
// data.Id before data is moved into _data. Keep that order when changing the header.
GeneratorScienceCollector::GeneratorScienceCollector(
    std::shared_ptr<PlayerState::Generators::GeneratorStateData> generatorState, Balance::GeneratorData data,
    std::shared_ptr<Resource::IResourceModule> resources, std::shared_ptr<Rewards::IRewardApplier> rewardApplier,
    std::optional<Balance::GeneratorObjectiveLimitData> generatorObjectiveLimit, std::shared_ptr<Rank::IRankModule> rank)
    : _generatorId(data.Id),
      _state(NotNull(std::move(generatorState), "generatorState")),
      _resources(NotNull(std::move(resources), "resources")),
      _rewardsApplied(NotNull(std::move(rewardApplier), "rewardApplier")),
      _data(std::move(data)),
      _generatorObjectiveLimit(std::move(generatorObjectiveLimit)),
      _rank(NotNull(std::move(rank), "rank")) {
    if (!_data.ObjectiveReward)
        throw Platform::ArgumentNullError("Generator " + _generatorId.ToString() + " has no ObjectiveReward");
    _lastCollectedReward.Set(_state->LastCollectedObjective);
    // The first value is the one just loaded from the state, so it is skipped; only later changes
    // need saving.
    _disposableList += Platform::Rx::Skip(_lastCollectedReward, 1).Subscribe([this](const int& last) {
        OnLastCollectedChanged(last);
    });
    // Subscribed last, because the handler runs at once with the current count and uses the
    // members set up above.
    _disposableList += _resources->GetResource(_generatorId).Subscribe([this](const BigDouble& count) {
        OnCountChanged(count);
    });
}

// The subscriptions capture this, so they must end before the object does, even if Dispose was not
// called.
GeneratorScienceCollector::~GeneratorScienceCollector() { _disposableList.Dispose(); }

void GeneratorScienceCollector::Dispose() { _disposableList.Dispose(); }

float GeneratorScienceCollector::ProgressFor(const BigDouble& count, int last) const {
    // The share of the next power of ten: a count of 250 with last 2 gives 250 / 1000 = 0.25. It
    // is not held to 1, so 5000 with last 2 gives 5. Widening last before adding 1 avoids int
    // overflow.
    return static_cast<float>((count / BigDouble::Pow10(static_cast<std::int64_t>(last) + 1)).ToDouble());
}

void GeneratorScienceCollector::OnLastCollectedChanged(int last) {
    _state->LastCollectedObjective = last;
    // The count itself has not changed, so no count event will refresh the progress; it is worked
    // out here from the current amount.
    _progressToNext.Set(ProgressFor(_resources->GetFlatAmount(_generatorId), last));
}

void GeneratorScienceCollector::OnCountChanged(const BigDouble& count) {
    const int last = _state->LastCollectedObjective;
    const auto& reward = _data.ObjectiveReward;
    if (!reward || reward->Reward != Balance::Rewards::RewardType::Resources)
        throw Platform::Error("Reward Type not resources");

    const double log10 = BigDouble::Log10(count);
    // A count of 5000 with last 1 gives 3.69 - 1 = 2.69, so 2 objectives. The result is zero or
    // negative when nothing new is reached, which Collect tests for.
    _amount.Set(BigDouble::Floor(BigDouble(log10 - static_cast<double>(last))));

    // The highest objective the count has reached; a count of 0 (or below 1) has reached none.
    int reached = count > BigDouble(0.0) ? ToIntTowardZero(log10) : 0;
    if (_generatorObjectiveLimit) {
        const auto& limits = _generatorObjectiveLimit->MaximumObjectivesForRank;
        // Rank 1 reads entry 0. A rank outside the table leaves reached uncapped. The rank is read
        // only here, so a new rank's cap takes effect at the next count change.
        const int index = _rank->Rank().Value().Value() - 1;
        if (index >= 0 && static_cast<std::size_t>(index) < limits.size()) {
            // A count that has fallen below the last objective is raised to it, giving an offer of
            // none. The cap may itself lie below last: with last 4, reached 6 and a limit of 3,
            // offered becomes -1, which also means no offer.
            if (reached < last)
                reached = last;
            else if (reached > limits[static_cast<std::size_t>(index)])
                reached = limits[static_cast<std::size_t>(index)];
        }
    }

    _progressToNext.Set(ProgressFor(count, last));

    const int offered = reached - last;
    std::optional<Balance::ItemQuantity> offer;
    // With reached 3, last 1 and a reward value of 5, the offer is 2 * 5 = 10.
    if (offered >= 1) offer = Balance::ItemQuantity(TypedEntities::ItemId(reward->RewardId), BigDouble(offered) * reward->Value);
    _amountToCollect.Set(std::move(offer));
}

void GeneratorScienceCollector::Collect() {
    const std::optional<BigDouble> amount = _amount.Value();
    const auto& reward = _data.ObjectiveReward;
    // Without a positive amount nothing is paid and the last objective stays, but the offer is
    // still withdrawn below.
    if (reward && amount && *amount > BigDouble(0.0)) {
        Balance::Rewards::RewardData paid{reward->Reward, reward->RewardId, reward->Value * *amount};
        // Cleared before paying and again after, so that a second Collect (also one made from inside
        // the payment) cannot pay the same objectives again; the next count change computes it afresh.
        _amount.Set(std::nullopt);
        _rewardsApplied->ApplyReward(paid, true);
        // Advanced only after the payment returned: if paying throws, the objectives stay
        // uncollected and the next count change finds them again. With last 1 and amount 2 this
        // sets 3, and the subscription saves it.
        _lastCollectedReward.Set(_lastCollectedReward.Value() + ToIntTowardZero(amount->ToDouble()));
        _amount.Set(std::nullopt);
    }
    _amountToCollect.Set(std::nullopt);
}

void GeneratorScienceCollector::Reset() {
    // Written directly as well as through the property, so the saved value is 0 whether or not the
    // Set below notifies.
    _state->LastCollectedObjective = 0;
    _lastCollectedReward.Set(0);
    _amountToCollect.Set(std::nullopt);
}

}  // namespace GameLogic::Modules::Science
