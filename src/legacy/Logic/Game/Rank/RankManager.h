#pragma once

// The rank unit of an old world: stores the rank item (every world starts at rank 1) and keeps
// the missions of the rank; a main-world and an event-world kind.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Logic/Game/Industries/IndustryUnit.h"
#include "Logic/Models/Game/Ranks/Ranks.h"
#include "Logic/Models/Game/Science/Science.h"

namespace Logic::Game::Rank {

class RankMission;

class RankManager : public Industries::IndustryUnit {
public:
    // `_config` as a rank manager config (InvalidCastError for another model).
    const Models::Game::Ranks::RankManagerConfig* Config() const;
    const std::optional<std::vector<std::shared_ptr<RankMission>>>& Missions() const { return _missions; }

    // The stored rank as a whole number (truncated).
    std::int32_t RankNumber() const;
    // `Rank`, or before the first load the config of the stored rank.
    const Models::Game::Ranks::RankConfig* CurrentRank() const;
    std::int32_t MissionsToComplete() const { return Rank ? Rank->MissionsToComplete : 0; }
    const Models::Base::Ref::SpriteRef& Icon() const;
    const Models::Base::Ref::SpriteRef& RankRef() const { return Icon(); }

    // At least MissionsToComplete missions collected (never for a rank needing none).
    bool IsRankCompleted() const;
    // Once the rank is completed: its reward, the rank one higher, RankStarted. False otherwise.
    bool StartNewRank(std::vector<ItemAmountPtr>& reward);
    // A Completed mission's reward credited to the current world, MissionCollected, the next
    // missions activated, RankCompleted while the rank is completed. False for any other mission.
    bool CollectMission(RankMission* mission, std::vector<ItemAmountPtr>& reward);
    // The rank set to `level`, the missions dropped; nothing raised, Rank kept until the next load.
    void ForceLevel(std::int32_t level);
    // The cards whose unlock needs exactly the rank `rank + 1` (never the excluded index 666).
    std::vector<const Models::Game::Science::CardItem*> GetUnlocks(std::int32_t rank) const;

    // A fresh list for the rank (the previous missions are released); empty for a rank needing none.
    void CreateMissions(const Models::Game::Ranks::RankConfig* rank);
    // Activates waiting missions in list order until MissionsAtOnce are active or completed.
    void ActivateMissions();

    // Saved members.
    std::optional<std::vector<std::shared_ptr<RankMission>>> _missions;

    // In memory only (recomputed at load).
    const Models::Game::Ranks::RankConfig* Rank = nullptr;
    const Models::Game::Ranks::RankConfig* NextRank = nullptr;
    ::Platform::Rx::Subject<RankMission*> MissionActivated;
    ::Platform::Rx::Subject<RankMission*> MissionCollected;
    ::Platform::Rx::Event<> RankCompleted{"RankCompleted"};
    ::Platform::Rx::Event<> RankStarted{"RankStarted"};

protected:
    RankManager() = default;
    // The creating constructor's steps: registered without parent, the config's item at 1.
    template <typename T>
    static std::shared_ptr<T> Build(Logic::Game::GameState& gameState, const Models::Game::Ranks::RankManagerConfig* config) {
        if (!config) throw ::Platform::InvalidOperationError("Cannot create the rank manager: the rank config is missing");
        return CreateStorage<T>(gameState, config, config->Item, 1, "the rank config's item");
    }

    // Rank configs, storage checks, then the first missions or the Active ones activated again.
    void HandleStateLoaded(double elapsedTime) override;
    // Rank and NextRank follow the new stored rank.
    void AmountIncreased(BigDouble amount) override;
    // The reward of a rank-up.
    virtual std::vector<ItemAmountPtr> CollectRank(const Models::Game::ChestReward* /*chest*/) { return {}; }
    virtual void AfterMissionCollect() {}

    // Releases every mission of the list.
    void ReleaseMissions();

private:
    void UpdateRanks();
};

class MainRankManager final : public RankManager {
public:
    MainRankManager() = default;  // readers
    static std::shared_ptr<MainRankManager> Create(Logic::Game::GameState& gameState, const Models::Game::Ranks::RankManagerConfig* config);

    // Load fix-up: missions made when there are none; when none was ever activated, the first
    // MissionsToComplete are activated (without MissionActivated).
    void TryFix();

protected:
    // A new rank gets a fresh list.
    void AmountIncreased(BigDouble amount) override;
    void AfterAmountIncreased() override;
    // Opens the rank's chest and credits its content to the current world.
    std::vector<ItemAmountPtr> CollectRank(const Models::Game::ChestReward* chest) override;
};

class EventRankManager final : public RankManager {
public:
    EventRankManager() = default;  // readers
    static std::shared_ptr<EventRankManager> Create(Logic::Game::GameState& gameState, const Models::Game::Ranks::RankManagerConfig* config);

protected:
    // A completed event rank rises at once (paying nothing); its collected missions leave the
    // list and the rest stay for the next rank.
    void AfterMissionCollect() override;
};

}  // namespace Logic::Game::Rank
