#pragma once

#include <functional>
#include <memory>

#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Modules/BattlePass/IBattlePassMission.h"
#include "GameLogic/Modules/BattlePass/IUnlockPriceCalculator.h"
#include "GameLogic/Modules/Missions/Mission.h"
#include "PlayerState/SpecOps/SpecOpsState.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"

namespace GameLogic::Modules::BattlePass {

// One mission slot over its saved entry. While the unlock time is ahead, each update shows the
// time left and the price of unlocking now; the first update at or after it activates the mission
// and sets the saved activation time to 0. A slot whose time has passed is thus activated again on
// its first update after every build (a repeated activation only rebuilds the mission's condition
// from the saved counter).
class BattlePassMission final : public IBattlePassMission, public Platform::Rx::IDisposable {
public:
    // The module's replace: the slot's mission id and whether the new mission is active at once.
    using ReplaceCallback = std::function<void(const TypedEntities::MissionId&, bool startNow)>;

    // Empty pointers are an ArgumentNullError. Runs the first update at the world time.
    BattlePassMission(std::shared_ptr<PlayerState::SpecOps::SpecOpsMissionStateData> state,
                      std::shared_ptr<Missions::Mission> mission,
                      std::shared_ptr<const IUnlockPriceCalculator> unlockPriceCalculator, ReplaceCallback onReplace,
                      const Common::ITimeProvider& timeProvider);
    BattlePassMission(const BattlePassMission&) = delete;
    BattlePassMission& operator=(const BattlePassMission&) = delete;
    ~BattlePassMission() override { Dispose(); }

    Missions::IMission& Mission() const override { return *_mission; }
    TypedEntities::TimeStamp UnlockTime() const override { return _unlockTime; }
    const Balance::ItemQuantity& Points() const override { return _points; }
    const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& TimeToUnlock() const override { return _timeToUnlock; }
    const Platform::Rx::IReadOnlyReactiveProperty<Balance::ItemQuantity>& UnlockPrice() const override {
        return _unlockPrice;
    }
    // After Dispose it does nothing.
    void Replace() override;
    void UnlockNow() override;

    void Update(TypedEntities::TimeStamp now);
    const std::shared_ptr<PlayerState::SpecOps::SpecOpsMissionStateData>& State() const { return _state; }

    // Disposes the mission and drops the replace callback.
    void Dispose() override;

private:
    std::shared_ptr<PlayerState::SpecOps::SpecOpsMissionStateData> _state;
    ReplaceCallback _onReplace;
    TypedEntities::TimeStamp _unlockTime;
    Balance::ItemQuantity _points;
    std::shared_ptr<Missions::Mission> _mission;
    Platform::Rx::ReactiveProperty<OptionalTime> _timeToUnlock;
    Platform::Rx::ReactiveProperty<Balance::ItemQuantity> _unlockPrice;
    std::shared_ptr<const IUnlockPriceCalculator> _unlockPriceCalculator;
};

}  // namespace GameLogic::Modules::BattlePass
