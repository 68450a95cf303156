/*
 * Turns the token balance into reached levels and hands out their rewards. BuildTrack makes level
 * objects from the tier table and splits them at the status level; SelectNextReward then takes the
 * first locked one, or the over-level, as the target. A balance change goes through
 * OnTokensChanged to OnTokensValueChanged, which pays for the target and calls LevelUp. The extra
 * reward counter and the progress depend on both the balance and the target, so code that moves
 * the target has to recompute them afterwards.
 */
#include "GameLogic/Modules/BattlePass/BattlePassRewardsModule.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "GameLogic/Messages/BpRewardTakeMessage.h"
#include "Utils/CollectionExt.h"
#include "Utils/TableOrEmpty.h"
#include "engine/Application.h"
#include "errors/NotNull.h"

namespace GameLogic::Modules::BattlePass {

using Platform::NotNull;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::Level;

namespace {

// How long after a change of the token balance it is looked at, in seconds of real time.
constexpr double TokensDelay = 0.01;

// Makes `list` hold `items`: a replace at every index both have, then removes from the end or adds.
template <typename T>
void ReplaceEntries(Platform::Rx::ReactiveCollection<T>& list, const std::vector<T>& items) {
    const std::size_t shared = std::min(list.Count(), items.size());
    for (std::size_t i = 0; i < shared; ++i) list.Set(i, items[i]);
    while (list.Count() > items.size()) list.RemoveAt(list.Count() - 1);
    for (std::size_t i = list.Count(); i < items.size(); ++i) list.Add(items[i]);
}

// The bit of a level id in a taken set; ids outside 0..63 are refused when the balance is read.
std::int64_t Bit(int id) {
    if (id < 0 || id > 63) return 0;
    // Id 3 gives 8. Shifting a 64-bit one keeps ids above 31 defined, and id 63 lands on the sign
    // bit, which a test for non-zero still sees.
    return static_cast<std::int64_t>(std::uint64_t{1} << id);
}

}  // namespace

BattlePassRewardsModule::BattlePassRewardsModule(
    std::shared_ptr<const std::vector<Balance::SpecOpsRewardTierData>> tiers,
    const std::shared_ptr<const Balance::SpecOpsRewardTrackConfigData>& trackConfig,
    const std::shared_ptr<const Balance::MiscData>& misc,
    const std::shared_ptr<const Balance::BattlepassConfigData>& battlepassConfig,
    std::shared_ptr<PlayerState::SpecOps::SpecOpsRewardsState> rewardsState,
    std::shared_ptr<Resource::IResourceModule> resources, std::shared_ptr<IBattlePassStatus> status,
    std::shared_ptr<ISpecOpsTierProvider> tierProvider, std::shared_ptr<Rewards::IRewardApplier> rewardApplier,
    std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus)
    : _tiers(Utils::SharedTableOrEmpty(std::move(tiers))),
      _rewardsState(NotNull(std::move(rewardsState), "rewardsState")),
      _resources(NotNull(std::move(resources), "resources")),
      _status(NotNull(std::move(status), "status")),
      _tierProvider(NotNull(std::move(tierProvider), "tierProvider")),
      _rewardApplier(NotNull(std::move(rewardApplier), "rewardApplier")),
      _messageBus(NotNull(std::move(messageBus), "messageBus")) {
    NotNull(trackConfig, "trackConfig");
    NotNull(misc, "misc");
    NotNull(battlepassConfig, "battlepassConfig");
    _tokenId = misc->SpecOpsTokenId;
    _extraReward = Balance::ItemQuantity(misc->SoftCurrencyId, BigDouble(static_cast<double>(trackConfig->ExtraTrackScienceReward)));
    _extraRewardTarget = trackConfig->ExtraTrackRequiredPoints;
    _nextLevelUnlockPrice.Set(Balance::ItemQuantity(misc->HardCurrencyId, battlepassConfig->HardCurrencyPurchaseTierCost));

    // Subscribing delivers the current track at once, so the level lists exist before the
    // constructor selects the next reward. On that first call _extraLevel is still null, which
    // tells it from a later change.
    _disposableList += _tierProvider->CurrentTrackId().Subscribe([this](const TypedEntities::SpecOpsTrackId& trackId) {
        _trackId = trackId;
        BuildTrack(trackId);
        // A later change of track: the next level is one of the new track's.
        if (_extraLevel) {
            SelectNextReward();
            UpdateExtraRewardCounter();
            UpdateLevelProgress();
        }
    });

    _tokens = &_resources->GetResource(_tokenId);
    _extraLevel = std::make_shared<BattlePassLevel>(
        -1, BigDouble(static_cast<double>(_extraRewardTarget)), nullptr, nullptr,
        Balance::Rewards::RewardData{Balance::Rewards::RewardType::Resources, _extraReward.Resource().ToString(),
                                     _extraReward.Qty()});
    SelectNextReward();
    // The current balance arrives during this call, and without a running application it is looked
    // at right here, so _tokens, _extraLevel and the next reward must be set by now.
    _disposableList += _tokens->Subscribe([this](const BigDouble& amount) { OnTokensChanged(amount); });
    _disposableList += _status->Enabled().Subscribe([this](bool) { SelectNextReward(); });
    // A new season climbs the track from its first level again, every reward untaken.
    _disposableList += _status->SeasonStarted().Subscribe([this](Platform::Rx::Unit) {
        // Cleared before BuildTrack, which copies these bits into the new reward objects. The
        // status is already back at level 1 when it signals the season.
        _rewardsState->TakenRewardsFree = 0;
        _rewardsState->TakenRewardsPremium = 0;
        BuildTrack(_trackId);
        SelectNextReward();
        UpdateExtraRewardCounter();
        UpdateLevelProgress();
    });
    UpdateLevelProgress();
}

// Makes new level objects for the tiers of one track, in order of id, and splits them at the index
// of the status level, which must be current. The next reward may still point at a replaced level
// afterwards, so the caller has to select it again.
void BattlePassRewardsModule::BuildTrack(const TypedEntities::SpecOpsTrackId& trackId) {
    const int index = _status->BattlePassLevel().Value().AsIndex();
    std::vector<const Balance::SpecOpsRewardTierData*> tiers;
    for (const auto& tier : *_tiers) {
        if (tier.RewardTrackId == trackId) tiers.push_back(&tier);
    }
    std::stable_sort(tiers.begin(), tiers.end(), [](const auto* a, const auto* b) { return a->Id < b->Id; });

    std::vector<LevelPtr> levels;
    levels.reserve(tiers.size());
    const std::weak_ptr<char> alive = _alive;
    for (const auto* tier : tiers) {
        const int id = tier->Id;
        // The take function holds the id, not the level, so a level object from before a rebuild
        // still takes from the current lists. The expiry test comes first, so the module is not
        // touched after Dispose.
        auto free = std::make_shared<BattlePassReward>(
            tier->NormalReward, (_rewardsState->TakenRewardsFree & Bit(id)) != 0,
            [this, alive, id] { return !alive.expired() && TryTakeReward(false, id); });
        auto premium = std::make_shared<BattlePassReward>(
            tier->PremiumReward, (_rewardsState->TakenRewardsPremium & Bit(id)) != 0, [this, alive, id] {
                return !alive.expired() && _status->IsPremium().Value() && TryTakeReward(true, id);
            });
        levels.push_back(std::make_shared<BattlePassLevel>(id, tier->TrophyRequirement, std::move(free), std::move(premium)));
    }
    _rewards = std::move(levels);
    ReplaceEntries(_unlockedRewards, Utils::CollectionExt::GetElementsFromStartTillIndex(_rewards, index));
    ReplaceEntries(_lockedRewards, Utils::CollectionExt::GetElementsAfter(_rewards, index));
}

// Listeners on NextReward run before the other two values are set and may still see those of the
// previous target.
void BattlePassRewardsModule::SelectNextReward() {
    if (_lockedRewards.Count() == 0) {
        _nextReward.Set(_extraLevel);
        _tokensToNextLevel.Set(BigDouble(static_cast<double>(_extraRewardTarget)));
        _maxLevelReached.Set(true);
    } else {
        const LevelPtr& next = _lockedRewards.At(0);
        _nextReward.Set(next);
        _tokensToNextLevel.Set(next->RequiredTokens());
        _maxLevelReached.Set(false);
    }
}

// The status level is raised last, so its listeners find the lists and the next reward already
// moved on. Must not run while the over-level is selected, which would put it among the unlocked
// levels; both callers check this.
void BattlePassRewardsModule::LevelUp() {
    const LevelPtr reached = _nextReward.Value();
    _unlockedRewards.Add(reached);
    _lockedRewards.Remove(reached);
    SelectNextReward();
    _status->LevelUp();
}

void BattlePassRewardsModule::OnTokensChanged(BigDouble amount) {
    if (_disposed) return;
    if (auto* application = Platform::Engine::Application::TryCurrent()) {
        _scheduled.push_back(application->Scheduler().Delay(TokensDelay, Platform::Engine::TimeKind::Real, [this, amount] {
            // The scheduled looks run in the order they were made.
            if (!_scheduled.empty()) _scheduled.pop_front();
            OnTokensValueChanged(amount);
        }));
        return;
    }
    // No frame loop: each balance is looked at once the change that caused it has been handled.
    _queued.push_back(amount);
    // A payment inside OnTokensValueChanged changes the balance and comes back here before LevelUp
    // has run. It only joins the queue: looked at now, it would be compared with the level still
    // being paid for.
    if (_handlingQueued) return;
    _handlingQueued = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{_handlingQueued};
    while (!_queued.empty() && !_disposed) {
        const BigDouble next = _queued.front();
        _queued.pop_front();
        OnTokensValueChanged(next);
    }
}

// Pays for at most one level; the payment changes the balance, which brings the next look. With
// 250 tokens and levels at 100 and 120, the first look leaves 150 and the second 30. The amount
// dates from the change itself, so TrySpend decides whether the tokens are still there.
void BattlePassRewardsModule::OnTokensValueChanged(BigDouble amount) {
    if (_disposed) return;
    const BigDouble required = _nextReward.Value()->RequiredTokens();
    // The level is reached only when its tokens are paid.
    if (required <= amount && !_maxLevelReached.Value() && _resources->TrySpend(_tokenId, required)) LevelUp();
    UpdateExtraRewardCounter();
    UpdateLevelProgress();
}

void BattlePassRewardsModule::UpdateExtraRewardCounter() {
    if (!_maxLevelReached.Value()) {
        _extraRewardCounter = 0;
    } else {
        // With 1250 tokens at 500 each, 2.5 is floored to 2 rewards. A quotient that is not finite
        // or too large for int becomes the largest int, tested before the cast because casting
        // such a value is undefined.
        const double ready = BigDouble::Floor(_tokens->Value() / BigDouble(static_cast<double>(_extraRewardTarget))).ToDouble();
        _extraRewardCounter = std::isfinite(ready) && ready < std::numeric_limits<int>::max() ? std::max(0, static_cast<int>(ready))
                                                                                              : std::numeric_limits<int>::max();
    }
    _canTakeExtraReward.Set(_extraRewardCounter > 0);
}

// Not limited to 1: 150 tokens towards a level of 100 give 1.5 until the look that pays for it.
void BattlePassRewardsModule::UpdateLevelProgress() {
    const BigDouble target =
        _maxLevelReached.Value() ? BigDouble(static_cast<double>(_extraRewardTarget)) : _tokensToNextLevel.Value();
    _levelProgress.Set(static_cast<float>((_tokens->Value() / target).ToDouble()));
}

std::int64_t& BattlePassRewardsModule::TakenSet(bool isPremium) {
    return isPremium ? _rewardsState->TakenRewardsPremium : _rewardsState->TakenRewardsFree;
}

// Returns false for a level that is not unlocked, and true for a reward already taken, without
// applying it again.
bool BattlePassRewardsModule::TryTakeReward(bool isPremium, int id) {
    const auto& unlocked = _unlockedRewards.Items();
    const auto found = std::find_if(unlocked.begin(), unlocked.end(), [id](const LevelPtr& level) { return level->Id() == id; });
    if (found == unlocked.end()) return false;
    const LevelPtr level = *found;
    const std::shared_ptr<IBattlePassReward>& reward = isPremium ? level->Premium() : level->Free();
    std::int64_t& taken = TakenSet(isPremium);
    if ((taken & Bit(id)) != 0) return true;
    _rewardApplier->ApplyReward(reward->Reward(), true);
    // Recorded after the reward is applied, so an exception there leaves it untaken, and before
    // the message, so listeners find it taken.
    taken |= Bit(id);
    _messageBus->Fire(Messages::BpRewardTakeMessage{Level(id), isPremium});
    return true;
}

void BattlePassRewardsModule::ForceUnlockNextLevel() {
    // The over-level is built with an extra reward and the track's levels without one, so this
    // stops when no level is left. Nothing is spent in this method; collecting the price is up to
    // the caller.
    if (_nextReward.Value()->Extra()) return;
    LevelUp();
    // The tokens held did not change, but what they are measured against did: recounted at once.
    UpdateExtraRewardCounter();
    UpdateLevelProgress();
}

bool BattlePassRewardsModule::TakeExtraLevelReward() {
    if (_extraRewardCounter < 1) return false;
    // Paid first: nothing is granted for tokens that are not there.
    if (!_resources->TrySpend(_tokenId, BigDouble(static_cast<double>(_extraRewardTarget)))) return false;
    _rewardApplier->ApplyReward(*_extraLevel->Extra(), true);
    // Counted again at once, so the same tokens cannot pay a second reward before the delayed look.
    UpdateExtraRewardCounter();
    UpdateLevelProgress();
    _messageBus->Fire(Messages::BpRewardTakeMessage{Level::Invalid(), false});
    return true;
}

// Take functions and subscriptions are cut off before the properties go. Looks still waiting are
// dropped without paying for a level, and a second call does nothing.
void BattlePassRewardsModule::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _alive.reset();
    _disposableList.Dispose();
    _scheduled.clear();
    _queued.clear();
    _nextReward.Dispose();
    _lockedRewards.Dispose();
    _unlockedRewards.Dispose();
    _levelProgress.Dispose();
    _nextLevelUnlockPrice.Dispose();
    _tokensToNextLevel.Dispose();
    _maxLevelReached.Dispose();
    _canTakeExtraReward.Dispose();
}

}  // namespace GameLogic::Modules::BattlePass
