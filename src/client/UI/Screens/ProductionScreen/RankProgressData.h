#pragma once

// RankProgressData: the rank progress under the mission panel: missions collected towards the
// next rank against the missions it needs (0 at the last rank), and RankComplete, true once the
// collected count reaches a target above 0 (so never at the last rank). RankComplete is worked out
// when the collected count changes. RankUp runs the rank-up action, when there is one. The modules
// must outlive it; Dispose (also in the destructor) releases its subscriptions.

#include <functional>
#include <memory>

#include "GameLogic/Modules/Missions/IMissionsModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace UI::Screens::ProductionScreen {

class IRankProgressData {
public:
    virtual ~IRankProgressData() = default;
    virtual bool IsEvent() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<int>& MissionsToCollect() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<int>& CompletedMissions() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<int>& TargetMissions() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& RankComplete() const = 0;
    virtual void RankUp() = 0;
};

class RankProgressData final : public IRankProgressData, public Platform::Rx::IDisposable {
public:
    // Empty modules are an ArgumentNullError.
    RankProgressData(const std::shared_ptr<GameLogic::Modules::Rank::IRankModule>& rankModule,
                     std::shared_ptr<GameLogic::Modules::Missions::IMissionsModule> missionsModule, bool isEvent,
                     std::function<void()> onRankUp);
    RankProgressData(const RankProgressData&) = delete;
    RankProgressData& operator=(const RankProgressData&) = delete;
    ~RankProgressData() override { Dispose(); }

    bool IsEvent() const override { return _isEvent; }
    const Platform::Rx::IReadOnlyReactiveProperty<int>& MissionsToCollect() const override {
        return _missionsModule->MissionsReadyToCollect();
    }
    const Platform::Rx::IReadOnlyReactiveProperty<int>& CompletedMissions() const override {
        return _missionsModule->CompletedMissions();
    }
    const Platform::Rx::IReadOnlyReactiveProperty<int>& TargetMissions() const override { return _targetMissions; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& RankComplete() const override { return _rankComplete; }
    void RankUp() override {
        if (_onRankUp) _onRankUp();
    }
    void Dispose() override { _disposableList.Dispose(); }

private:
    std::shared_ptr<GameLogic::Modules::Missions::IMissionsModule> _missionsModule;
    bool _isEvent;
    std::function<void()> _onRankUp;
    Platform::Rx::ReactiveProperty<int> _targetMissions{0};
    Platform::Rx::ReactiveProperty<bool> _rankComplete{false};
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ProductionScreen
