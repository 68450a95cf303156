#pragma once

// The shared legacy world with battle-pass missions and reward steps added to its config, and a
// played state whose pass is started by a rank-up after the load (so the world's industries
// exist when the missions look them up).

#include <deque>
#include <memory>
#include <string>

#include "GeneratedSerializer/StateFixture.h"
#include "Logic/Game/BattlePass/BattlePassManager.h"
#include "Logic/Game/BattlePass/BpMissionModel.h"
#include "Logic/Game/BattlePass/BpRewardModel.h"
#include "Logic/Game/Rank/RankManager.h"
#include "Logic/Game/WorldState.h"
#include "support/LegacyStateWorld.h"

namespace LegacyTests {

struct PassWorld {
    using BpMissionModel = Logic::Game::BattlePass::BpMissionModel;
    using BpMissionType = Logic::Game::BattlePass::BpMissionType;
    using BpRewardModel = Logic::Game::BattlePass::BpRewardModel;

    LegacyWorld World;
    std::deque<BpMissionModel> MissionModels;
    std::deque<BpRewardModel> RewardModels;
    std::shared_ptr<Logic::Game::GameState> State;

    BpMissionModel& AddMission(BpMissionType type, int target, int tokens = 10) {
        auto& model = MissionModels.emplace_back();
        model.Name = "BpMission" + std::to_string(MissionModels.size());
        model.Type = type;
        model.Target = target;
        model.Tokens = tokens;
        auto& list = World.BattlePass._missionModels;
        if (!list) list.emplace();
        list->push_back(&model);
        return model;
    }
    // A step needing `tokens`: 5 gold free, 7 coins premium.
    BpRewardModel& AddStep(int tokens) {
        auto& model = RewardModels.emplace_back();
        model.Name = "BpStep" + std::to_string(RewardModels.size());
        model.Tokens = tokens;
        model.FreeModel = &World.Gold;
        model.FreeAmount = 5;
        model.PremiumModel = &World.Coins;
        model.PremiumAmount = 7;
        auto& list = World.BattlePass._rewardModels;
        if (!list) list.emplace();
        list->push_back(&model);
        return model;
    }

    // A new game, loaded, then the main world's rank-up to the unlock rank (5): the season starts.
    // A pass without steps counts as not activated and never updates its missions, so a config
    // without steps gets one of 100 tokens.
    Logic::Game::BattlePass::BattlePassManager& Started() {
        if (RewardModels.empty()) AddStep(100);
        State = World.Setup();
        State->StateLoaded();
        RankUp(*State, 5);
        return *State->BattlePass;
    }
    // The main world's rank set to `rank` and its rank start raised.
    static void RankUp(Logic::Game::GameState& state, int rank) {
        state.MainState->RankManager->ForceLevel(rank);
        state.MainState->RankManager->RankStarted.Raise();
    }

    // A reading context that also knows the battle-pass models.
    std::unique_ptr<Fixture::Context> Context() {
        auto context = WorldContext(World);
        for (auto& model : MissionModels) context->Known[*model.Name] = Protobuf::ObjectPtr(std::shared_ptr<void>(), &model);
        for (auto& model : RewardModels) context->Known[*model.Name] = Protobuf::ObjectPtr(std::shared_ptr<void>(), &model);
        return context;
    }
    std::shared_ptr<Logic::Game::GameState> WrittenAndRead() {
        auto context = Context();
        return StateTests::Read<Logic::Game::GameState>(StateTests::Write(State), 3, context.get());
    }
};

}  // namespace LegacyTests
