/*
 * Assembles a whole BattlePassModule over in-memory state for the tests of its parts. A test first
 * edits the balance fields and the state, calls Running() if the pass should already be on, and
 * then calls Make(). Make() copies the balance, so later edits reach only the next module, but it
 * passes the state, clock, rank and resources as shared objects, through which a test steers and
 * inspects the live module. The accessors at the end dereference the module and need Make() to
 * have run.
 */
#pragma once

// A small battle pass over fakes: unlocks at rank 3, seasons of 28 days, track "a" of three levels
// (ids 0, 1, 2 needing 0, 100 and 200 tokens), an extra reward of 250 "soft" per 100 tokens, a
// bought level for 40 "hard", a paid replace for 20 "hard". Tokens are "bptoken". Daily gifts wait 4 h
// each, a group 24 h; giftGroups is empty unless a test fills it. No mission slots and no mission
// templates unless a test sets them; missions meet their conditions through the real condition
// module over the fixture's resources, and every weighted draw takes the first candidate.

#include <memory>
#include <vector>

#include "Balance/BattlePassData.h"
#include "Balance/MiscData.h"
#include "Balance/Store/GiftsData.h"
#include "GameLogic/Modules/BattlePass/BattlePassModule.h"
#include "GameLogic/Modules/Conditions/ConditionModule.h"
#include "GameLogic/Modules/FeaturesModule.h"
#include "GameLogic/Modules/Resource/ResourceModule.h"
#include "PlayerState/CommonState.h"
#include "PlayerState/SpecOps/SpecOpsState.h"
#include "PlayerState/State.h"
#include "Utils/MessageBus/MessageBus.h"
#include "support/FakeRankModule.h"
#include "support/FakeTimeProvider.h"
#include "support/RecordingRewardApplier.h"

namespace BattlePassTests {

using Balance::Rewards::RewardData;
using Balance::Rewards::RewardType;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
using TypedEntities::Level;
using TypedEntities::SpecOpsTrackId;
using TypedEntities::TimeStamp;

constexpr double Day = 86400;

// Draws the lowest value of every range, so a weighted pick takes its first candidate.
class FirstPickRandom final : public Utils::Random::IRandomProvider {
public:
    float Next() override { return 0.0f; }
    float Range(float min, float) override { return min; }
    int Range(int min, int) override { return min; }
};

inline Balance::SpecOpsRewardTierData Tier(const char* track, int id, double tokens) {
    Balance::SpecOpsRewardTierData tier;
    tier.RewardTrackId = SpecOpsTrackId(track);
    tier.Id = id;
    tier.TrophyRequirement = BigDouble(tokens);
    // Both rewards carry the tier's id in their value: tier 2 pays 12 "soft" and 3 "hard", so an
    // amount tells the tier and the currency tells normal from premium.
    tier.NormalReward = RewardData{RewardType::Resources, "soft", BigDouble(10.0 + id)};
    tier.PremiumReward = RewardData{RewardType::Resources, "hard", BigDouble(1.0 + id)};
    return tier;
}

inline Balance::SpecOpsTrackSegmentData Segment(const char* id, int rankMin, std::vector<const char*> tracks) {
    Balance::SpecOpsTrackSegmentData segment;
    segment.Id = TypedEntities::SpecOpsSegmentId(id);
    // Only the lower rank is set; the segment's remaining fields keep their defaults.
    segment.RankMin = Level(rankMin);
    for (const char* track : tracks) segment.RewardTrackIds.emplace_back(track);
    return segment;
}

// Members are initialised in the order they are declared, and some are built from others:
// resources needs amounts, and conditions needs resources, bus and rank. Those must stay above
// their users.
struct BattlePassWorld {
    // Starts at 1000 rather than 0, which leaves room for times that are already past.
    std::shared_ptr<CoreTests::FakeTimeProvider> clock = std::make_shared<CoreTests::FakeTimeProvider>(1000.0);
    std::shared_ptr<CoreTests::FakeRankModule> rank = std::make_shared<CoreTests::FakeRankModule>(1);
    std::shared_ptr<PlayerState::CommonState> common = std::make_shared<PlayerState::CommonState>();
    std::shared_ptr<GameLogic::Modules::FeaturesModule> features;
    // Every currency the fixture uses starts with an entry of zero. The constructor also hands
    // this same storage to common, so the resource module and the common state work on one set of
    // amounts.
    std::shared_ptr<PlayerState::Resource::CommonResourceStorage> amounts =
        std::make_shared<PlayerState::Resource::CommonResourceStorage>(PlayerState::Resource::CommonResourceStorage{
            {ItemId("bptoken"), BigDouble(0.0)}, {ItemId("soft"), BigDouble(0.0)}, {ItemId("hard"), BigDouble(0.0)}});
    std::shared_ptr<GameLogic::Modules::Resource::ResourceModule> resources =
        std::make_shared<GameLogic::Modules::Resource::ResourceModule>(amounts, nullptr, nullptr);
    std::shared_ptr<CoreTests::RecordingRewardApplier> rewards = std::make_shared<CoreTests::RecordingRewardApplier>();
    std::shared_ptr<Utils::MessageBus::MessageBus> bus = std::make_shared<Utils::MessageBus::MessageBus>();
    std::shared_ptr<PlayerState::SpecOps::SpecOpsState> state = std::make_shared<PlayerState::SpecOps::SpecOpsState>();

    Balance::MiscData misc;
    Balance::BattlepassConfigData config;
    Balance::SpecOpsSystemData system;
    Balance::SpecOpsRewardTrackConfigData track{28, 100, 250};
    std::vector<Balance::SpecOpsTrackSegmentData> segments{Segment("all", 1, {"a"})};
    std::vector<Balance::SpecOpsRewardTierData> tiers{Tier("a", 0, 0), Tier("a", 1, 100), Tier("a", 2, 200)};
    std::vector<Balance::Store::SpecOpsDailyGifts> giftGroups;
    std::vector<Balance::SpecOpsData> missionTemplates;
    std::vector<Balance::SpecOpsRewardSizeData> missionRewards;
    std::shared_ptr<Utils::Random::IRandomProvider> random = std::make_shared<FirstPickRandom>();
    // Gets a blank balance and a blank player state of its own, not the fixture's; what it shares
    // with the rest is resources, bus and rank. The lambda holds its own pointer to rank instead
    // of capturing the world.
    std::shared_ptr<NewLogic::GameLogic::Modules::Conditions::ConditionModule> conditions =
        std::make_shared<NewLogic::GameLogic::Modules::Conditions::ConditionModule>(
            resources, bus, std::make_shared<Balance::GameBalance>(), std::make_shared<PlayerState::State>(),
            NewLogic::GameLogic::Modules::Conditions::ConditionModule::IndustriesProvider{},
            [rank = rank] { return rank; });
    Balance::Store::DailyGiftsConfig giftsConfig{TimeStamp(4 * 3600.0), TimeStamp(24 * 3600.0)};

    // Null until Make() has run.
    std::shared_ptr<GameLogic::Modules::BattlePass::BattlePassModule> module;

    BattlePassWorld() {
        // These ids must match the keys in amounts, as the tests look for the same names in
        // balances and payments.
        misc.SoftCurrencyId = ItemId("soft");
        misc.HardCurrencyId = ItemId("hard");
        misc.SpecOpsTokenId = ItemId("bptoken");
        // The fake rank starts at 1, so a world without Running() begins with the pass locked, and
        // SetRank(3) unlocks it.
        config.UnlockRank = Level(3);
        config.HardCurrencyPurchaseTierCost = BigDouble(40.0);
        system.ReplaceSpecOpsCost = BigDouble(20.0);
        // Only the rewards state is created here; a test that needs daily gifts supplies that
        // state itself before Make().
        state->Rewards = std::make_shared<PlayerState::SpecOps::SpecOpsRewardsState>();
        common->CommonResources = amounts;
    }

    // A save whose pass runs at `level`, with its season ending a day from now.
    void Running(int level = 1) {
        state->IsEnabled = true;
        state->BattlePassLevel = Level(level);
        // Counted from the clock at the time of the call: with the initial 1000 the season ends at
        // 87400. A test that wants another end overwrites it afterwards.
        state->EndTime = TimeStamp(clock->worldTime + Day);
        // Equals the unlock rank and is set before Make(), so the new module finds a running pass
        // instead of watching it unlock.
        rank->SetRank(3);
    }

    GameLogic::Modules::BattlePass::BattlePassModule& Make() {
        features = std::make_shared<GameLogic::Modules::FeaturesModule>(common);
        // On a repeated call the new module is constructed before the old one is let go, so for a
        // moment both may exist over the same state. The mission tests that reload a save
        // therefore dispose of the old module first. If the constructor throws, this pointer still
        // holds the old module.
        module = std::make_shared<GameLogic::Modules::BattlePass::BattlePassModule>(
            std::make_shared<const std::vector<Balance::Store::SpecOpsDailyGifts>>(giftGroups),
            std::make_shared<const Balance::Store::DailyGiftsConfig>(giftsConfig),
            std::make_shared<const Balance::MiscData>(misc),
            std::make_shared<const std::vector<Balance::SpecOpsTrackSegmentData>>(segments),
            std::make_shared<const std::vector<Balance::SpecOpsRewardTierData>>(tiers),
            std::make_shared<const Balance::BattlepassConfigData>(config),
            std::make_shared<const std::vector<Balance::SpecOpsData>>(missionTemplates),
            std::make_shared<const std::vector<Balance::SpecOpsRewardSizeData>>(missionRewards),
            std::make_shared<const Balance::SpecOpsSystemData>(system),
            std::make_shared<const Balance::SpecOpsRewardTrackConfigData>(track), state, clock, rank, random,
            conditions, resources, rewards, features, bus);
        return *module;
    }

    GameLogic::Modules::BattlePass::BattlePassStatus& Status() const { return *module->StatusModule(); }
    GameLogic::Modules::BattlePass::BattlePassRewardsModule& Track() const { return *module->RewardsModule(); }
    GameLogic::Modules::BattlePass::BattlePassMissionsModule& Missions() const { return *module->MissionsModule(); }
    double Tokens() const { return resources->GetFlatAmount(ItemId("bptoken")).ToDouble(); }
};

}  // namespace BattlePassTests
