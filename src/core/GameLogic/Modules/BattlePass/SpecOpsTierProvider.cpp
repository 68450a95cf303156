/*
 * Keeps the current reward track in step with the pass and the player's rank. Two subscriptions
 * made in the constructor lead to the same calculation, which reads the rank, finds its segment
 * and publishes one track id. The calculation runs only while the pass is enabled, so the id keeps
 * its last value after the pass is disabled.
 */
#include "GameLogic/Modules/BattlePass/SpecOpsTierProvider.h"

#include <utility>

#include "Utils/TableOrEmpty.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "rx/Operators.h"

namespace GameLogic::Modules::BattlePass {

using Platform::NotNull;
using TypedEntities::Level;
using TypedEntities::SpecOpsTrackId;

SpecOpsTierProvider::SpecOpsTierProvider(std::shared_ptr<IBattlePassStatus> status,
                                         std::shared_ptr<const std::vector<Balance::SpecOpsTrackSegmentData>> segments,
                                         std::shared_ptr<const PlayerState::SpecOps::SpecOpsState> state,
                                         std::shared_ptr<Rank::IRankModule> rankModule)
    : _status(NotNull(std::move(status), "status")),
      _segments(Utils::SharedTableOrEmpty(std::move(segments))),
      _state(NotNull(std::move(state), "state")),
      _rankModule(NotNull(std::move(rankModule), "rankModule")) {
    _disposableList += _status->Enabled().Subscribe([this](bool enabled) {
        if (enabled) CalculateTrackSegment();
    });
    // Skip drops the rank delivered on subscription, since the Enabled subscription above already
    // covers the starting state.
    _disposableList += Platform::Rx::Skip(_rankModule->Rank(), 1).Subscribe([this](Level) {
        if (_status->Enabled().Value()) CalculateTrackSegment();
    });
}

void SpecOpsTierProvider::CalculateTrackSegment() {
    const Level rank = _rankModule->Rank().Value();
    const Balance::SpecOpsTrackSegmentData* segment = nullptr;
    for (const auto& candidate : *_segments) {
        // The loop goes on after a match, so the order of the table matters: with RankMin 1, 10
        // and 20, rank 15 ends on the segment of 10.
        if (candidate.RankMin <= rank) segment = &candidate;
    }
    if (!segment) {
        std::string message = "No battle-pass track segment serves rank ";
        message += rank.ToString();
        throw Platform::InvalidOperationError(message);
    }
    static const std::vector<SpecOpsTrackId> retained{SpecOpsTrackId("RT_RetainedPlayer_01"),
                                                      SpecOpsTrackId("RT_RetainedPlayer_02")};
    // The fallback also keeps the count above zero, which the modulo below needs.
    const std::vector<SpecOpsTrackId>& ids = segment->RewardTrackIds.empty() ? retained : segment->RewardTrackIds;
    // A negative index from an edited save still picks a track rather than reading outside the list.
    const auto count = static_cast<long long>(ids.size());
    // With three tracks, index 5 gives 2, and index -1 gives -1, then 2 after adding the count;
    // the last modulo brings non-negative remainders back into range.
    const long long index = ((static_cast<long long>(_state->SegmentIndex) % count) + count) % count;
    _currentTrackId.Set(ids[static_cast<std::size_t>(index)]);
}

void SpecOpsTierProvider::Dispose() {
    // Subscriptions end first, so no callback can set the track id after it is disposed.
    _disposableList.Dispose();
    _currentTrackId.Dispose();
}

}  // namespace GameLogic::Modules::BattlePass
