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

namespace Logic::Game::Trades {

class IndustryTrade final : public Protobuf::ProtoObject {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    IndustryTrade() = default;  // readers: the member defaults only
    IndustryTrade(Logic::Game::GameState& gameState, const std::shared_ptr<Industries::IndustryManager>& industry);

    std::shared_ptr<Industries::IndustryManager> Industry() const { return _industry.lock(); }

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
    std::weak_ptr<Industries::IndustryManager> _industry;
};

class TradeManager final : public Industries::IndustryUnit {
public:
    static const ::Platform::TimeSpan ProductionDuration;  // the trades pay once per second

    TradeManager() : _trades(std::in_place) {}  // readers: the empty trade list only
    // Registered without parent, storing the config's item at 0, no trades yet.
    static std::shared_ptr<TradeManager> Create(Logic::Game::GameState& gameState, const Models::Game::ManagerConfig* config);
    void Initialize() {}  // the after-read hook

    // Saved members.
    std::optional<std::vector<std::shared_ptr<IndustryTrade>>> _trades;

    // In memory only.
    ::Platform::TimeSpan _startProduction;
    BigNumberPtr InactiveProduction;
    BigNumberPtr MinedOffline;
    ::Platform::TimeSpan TimeOffline;
    bool _isSpecialVisible = false;
};

}  // namespace Logic::Game::Trades
