#pragma once

// Trades turn each industry's product into the world's trade item: one trade per industry,
// kept by the trade manager, the storage unit of the trade item.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Logic/Game/Industries/IndustryManager.h"
#include "Logic/Game/Industries/IndustryUnit.h"
#include "Logic/Game/UnitRef.h"
#include "time/TimeSpan.h"

namespace Logic::Game::Rank {
class RankMission;
}
namespace Logic::Game::Science {
class Researcher;
}

namespace Logic::Game::Trades {

class IndustryTrade final : public Protobuf::ProtoObject {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    IndustryTrade() = default;  // readers: the member defaults only
    IndustryTrade(Logic::Game::GameState& gameState, const std::shared_ptr<Industries::IndustryManager>& industry);

    // Resolves the industry, listens to its store, and waits for its first producer's unlock
    // while that is locked. Also the after-read hook.
    void Initialize();
    std::shared_ptr<Industries::IndustryManager> Industry() const { return _industry.lock(); }

    // 5 x 10^(3 x level).
    static BigDouble GetUpgradeCost(std::int32_t level) { return BigDouble(5) * BigDouble::Pow10(3 * static_cast<std::int64_t>(level)); }
    // The product stored exceeds the next level's cost (strictly).
    bool CanUpgrade() const;
    float GetProgress() const;
    // The costs of the levels the store covers plus the first it does not; true when at least one
    // level can be bought.
    bool GetUpgrades(const std::vector<BigDouble>*& upgrades) const;
    std::int32_t UpgradesCount() const { return _upgrades.empty() ? 0 : static_cast<std::int32_t>(_upgrades.size() - 1); }
    // Buys one level, or every listed level the store covers (`max`); true unless nothing is listed.
    bool Upgrade(bool max);
    BigDouble IncrementProductionPerSecond() const;
    BigDouble ProductionPerSecond() const { return IncrementProductionPerSecond() * BigDouble(static_cast<double>(UpgradeLevel) + 1); }
    // The trade-booster cards of this industry and of every industry, each at least 1.
    void UpdateBooster();
    void HandleUnlock();
    // A rank-up: level 0, the list rebuilt, waiting for the unlock again when locked.
    void Reset();
    void HandleRankUp(BigDouble notUsed);
    // A change of the industry's store (0 to refresh): the running total and the upgrade list.
    void HandleStoreItemChanged(BigDouble amount);

    // Saved members.
    UnitRef<Industries::IndustryManager> _industryRef;
    std::int32_t UpgradeLevel = 0;
    BigNumberPtr _boosterValue = std::make_shared<BigNumber>(1);
    BigNumberPtr _totalStored = std::make_shared<BigNumber>(0);

    // In memory only.
    bool IsActive = false;
    std::vector<BigDouble> _upgrades;
    Logic::Game::GameState* _gameState = nullptr;
    ::Platform::Rx::Event<> UpgradesAvailable{"UpgradesAvailable"};
    ::Platform::Rx::Subject<std::int32_t> Upgraded;

private:
    void SetActions();
    void RemoveActions();
    // Active when the first producer is unlocked; otherwise waits for its BecomeUnlocked.
    void WatchUnlock();
    BigDouble Stored() const;

    std::weak_ptr<Industries::IndustryManager> _industry;
    ::Platform::Rx::Subscription _increased;
    ::Platform::Rx::Subscription _decreased;
    ::Platform::Rx::Subscription _unlock;
};

class TradeManager final : public Industries::IndustryUnit {
public:
    static const ::Platform::TimeSpan ProductionDuration;  // the trades pay once per second

    TradeManager() : _trades(std::in_place) {}  // readers: the empty trade list only
    // Registered without parent, storing the config's item at 0, no trades yet.
    static std::shared_ptr<TradeManager> Create(Logic::Game::GameState& gameState, const Models::Game::ManagerConfig* config);
    void Initialize() {}  // the after-read hook

    // `_config` as a manager config (InvalidCastError for another model).
    const Models::Game::ManagerConfig* Config() const { return ConfigAs<Models::Game::ManagerConfig>("ManagerConfig"); }
    bool Upgrade(IndustryTrade* trade, bool max) { return trade && trade->Upgrade(max); }
    // The summed output of the active trades.
    BigDouble GetProductionPerSecond() const;
    void CalculateProduction(double elapsedSeconds) { IncreaseStoredItem(GetProductionPerSecond() * BigDouble(elapsedSeconds)); }
    float GetProgress() const { return static_cast<float>(_startProduction.TotalSeconds() / ProductionDuration.TotalSeconds()); }
    // In the main world the stock drops to zero; an event world keeps it.
    virtual void HandleRankUp(BigDouble notUsed);
    void HandleResearcherLevelUpped(Science::Researcher* researcher);
    void HandleMissionActivated(Rank::RankMission* mission);

    // Saved members.
    std::optional<std::vector<std::shared_ptr<IndustryTrade>>> _trades;

    // In memory only.
    ::Platform::TimeSpan _startProduction;
    BigNumberPtr InactiveProduction;
    BigNumberPtr MinedOffline;
    ::Platform::TimeSpan TimeOffline;
    bool _isSpecialVisible = false;

protected:
    // Storage checks, listeners, a trade for every industry lacking one, then the offline payout.
    void HandleStateLoaded(double elapsedTime) override;
    // Whole seconds of game time paid at once; the rest is kept.
    void HandleUpdateState(double elapsedSeconds) override;
    // Shown once a trade mission was activated.
    bool CheckSpecialVisibility() override;

private:
    ::Platform::Rx::Subscription _rankUp;
    ::Platform::Rx::Subscription _promoted;
    ::Platform::Rx::Subscription _missionActivated;
};

}  // namespace Logic::Game::Trades
