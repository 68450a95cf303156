/*
 * Keeps the rank and everything derived from it in step. The constructor, RankUp and SetRankForce
 * each settle on a valid rank and hand it to InitRank, which indexes the rank table without checks
 * of its own. InitRank fills the reward, target, limit and chest multipliers first and publishes
 * the rank last, so a subscriber to the rank finds the other values already up to date.
 */
#include "GameLogic/Modules/Rank/RankModule.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Utils/Logger/Log.h"
#include "errors/Error.h"

namespace GameLogic::Modules::Rank {

using Balance::RankData;
using Balance::Rewards::RewardData;
using Balance::Store::GachaLootType;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::Level;

namespace {

RewardData RewardOf(const RankData& data) { return RewardData{data.RewardType, data.RewardId, data.RewardQuantity}; }

// Value equality over the three fields that RewardOf fills; SetCurrentReward uses it to tell a
// real change from a repeat.
bool SameReward(const RewardData& a, const RewardData& b) {
    return a.Reward == b.Reward && a.RewardId == b.RewardId && a.Value == b.Value;
}

// Runs in the initializer list, so the constructor body can count on at least one rank: std::clamp
// needs its upper bound to be no less than 1.
std::shared_ptr<const std::vector<RankData>> RequireRanks(std::shared_ptr<const std::vector<RankData>> ranks) {
    if (!ranks || ranks->empty()) throw Platform::InvalidOperationError("The balance has no ranks");
    return ranks;
}

}  // namespace

RankModule::RankModule(std::shared_ptr<PlayerState::WorldState> state,
                       std::shared_ptr<Rewards::IRewardApplier> rewardsApplier,
                       std::shared_ptr<const std::vector<RankData>> ranks, std::shared_ptr<GachaTypeProcessor> gachaStats)
    : _state(std::move(state)),
      _rewardsApplier(std::move(rewardsApplier)),
      _ranks(RequireRanks(std::move(ranks))),
      _gachaStats(std::move(gachaStats)) {
    Level saved = _state->Rank;
    // With 5 ranks, a saved 0 becomes 1 and a saved 9 becomes 5. InitRank then writes the
    // corrected rank back into the state.
    const Level valid(std::clamp(saved.Value(), 1, RankCount()));
    if (!(valid == saved)) {
        Logic::Platform::Logger::Log::Error("Saved rank " + saved.ToString() + " is outside the rank table; using rank " +
                                            valid.ToString());
    }
    _rank.Set(valid);
    InitRank(valid);
}

void RankModule::RankUp() {
    if (_rank.Value().Value() >= RankCount()) return;
    // Paid before InitRank, which overwrites _rankReward. Going from rank 2 to 3 pays entry 2 of
    // the table; afterwards _rankReward holds entry 3, the price of reaching rank 4.
    if (_rankReward) _rewardsApplier->ApplyReward(*_rankReward, true);
    InitRank(_rank.Value().Next());
}

void RankModule::SetRankForce(Level rank) {
    if (rank.Value() < 1 || rank.Value() > RankCount()) {
        throw Platform::ArgumentOutOfRangeError("Rank " + rank.ToString() + " is outside the rank table (1 to " +
                                                std::to_string(RankCount()) + ")");
    }
    InitRank(rank);
}

void RankModule::InitRank(Level rank) {
    const int index = rank.AsIndex();
    const RankData& current = (*_ranks)[static_cast<std::size_t>(index)];
    // Points into the table itself, which _ranks keeps alive and unchanged.
    _currentRankData = &current;
    if (rank.Value() < RankCount()) {
        const RankData& next = (*_ranks)[static_cast<std::size_t>(index) + 1];
        SetCurrentReward(RewardOf(next));
        _targetMissions.Set(next.Missions);
        _rankReward = RewardOf(next);
    } else {
        // The last rank: nothing more to reach or to pay.
        SetCurrentReward(RewardData{});
        _targetMissions.Set(std::nullopt);
        _rankReward.reset();
    }
    _activeMissionsLimit.Set(current.ActiveMissionCount);
    ApplyChestMultipliers(current);
    _state->Rank = rank;
    _rank.Set(rank);
}

void RankModule::ApplyChestMultipliers(const RankData& data) {
    const auto patch = [&](GachaLootType target, BigDouble cards, BigDouble soft) {
        auto stats = std::make_shared<Gacha::GachaStats>();
        stats->CardsMultiplier = cards;
        stats->SoftMultiplier = soft;
        stats->PointsMultiplier = data.GachaMultiplierPoints;
        stats->TrophyMultiplier = data.GachaMultiplierTrophy;
        _gachaStats->PatchStats(target, GachaLootType::Normal, stats);
    };
    patch(GachaLootType::Normal, data.NormalGachaMultiplier, data.NormalGachaMultiplierSoftCurrency);
    patch(GachaLootType::Premium, data.PremiumGachaMultiplier, data.PremiumGachaMultiplierSoftCurrency);
    // Epic chests get neutral card and soft currency multipliers, but patch still gives them the
    // rank's points and trophy multipliers.
    patch(GachaLootType::Epic, BigDouble::One, BigDouble::One);
}

void RankModule::SetCurrentReward(RewardData reward) {
    // Two neighbouring ranks with equal rewards cause no second notification.
    if (SameReward(_currentReward.Value(), reward)) return;
    _currentReward.SetValueAndForceNotify(std::move(reward));
}

}  // namespace GameLogic::Modules::Rank
