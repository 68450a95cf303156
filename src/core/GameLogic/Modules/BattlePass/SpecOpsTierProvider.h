#pragma once

#include <memory>
#include <vector>

#include "Balance/BattlePassData.h"
#include "GameLogic/Modules/BattlePass/IBattlePassStatus.h"
#include "GameLogic/Modules/BattlePass/ISpecOpsTierProvider.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "PlayerState/SpecOps/SpecOpsState.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::BattlePass {

// Chooses the reward track when the pass is enabled and again at every rank change while it is:
// the last segment, in balance order, whose RankMin the rank has reached, and of its tracks the one
// at SpecOpsState.SegmentIndex (modulo their count). A segment that lists no track serves the two
// retained-player tracks.
class SpecOpsTierProvider final : public ISpecOpsTierProvider, public Platform::Rx::IDisposable {
public:
    // Empty arguments are an ArgumentNullError; absent segments are none. No segment for the rank
    // is an InvalidOperationError "No battle-pass track segment serves rank {rank}".
    SpecOpsTierProvider(std::shared_ptr<IBattlePassStatus> status,
                        std::shared_ptr<const std::vector<Balance::SpecOpsTrackSegmentData>> segments,
                        std::shared_ptr<const PlayerState::SpecOps::SpecOpsState> state,
                        std::shared_ptr<Rank::IRankModule> rankModule);
    SpecOpsTierProvider(const SpecOpsTierProvider&) = delete;
    SpecOpsTierProvider& operator=(const SpecOpsTierProvider&) = delete;
    ~SpecOpsTierProvider() override { Dispose(); }

    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::SpecOpsTrackId>& CurrentTrackId() const override {
        return _currentTrackId;
    }

    void Dispose() override;

private:
    void CalculateTrackSegment();

    std::shared_ptr<IBattlePassStatus> _status;
    std::shared_ptr<const std::vector<Balance::SpecOpsTrackSegmentData>> _segments;
    std::shared_ptr<const PlayerState::SpecOps::SpecOpsState> _state;
    std::shared_ptr<Rank::IRankModule> _rankModule;
    Platform::Rx::ReactiveProperty<TypedEntities::SpecOpsTrackId> _currentTrackId;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace GameLogic::Modules::BattlePass
