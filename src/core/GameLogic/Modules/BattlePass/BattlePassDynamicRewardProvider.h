#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "Balance/BattlePassData.h"
#include "GameLogic/Modules/BattlePass/IBattlePassRewardProvider.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "Utils/Random/IRandomProvider.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::BattlePass {

// Mission rewards by id, and by weight among the entries of the current rank (RankMin <= rank <=
// RankMax; the list follows every rank change).
class BattlePassDynamicRewardProvider final : public IBattlePassRewardProvider, public Platform::Rx::IDisposable {
public:
    // Empty arguments are an ArgumentNullError, absent entries none; two entries with one id are
    // an ArgumentError "An item with the same key has already been added. Key: {id}".
    BattlePassDynamicRewardProvider(std::shared_ptr<const std::vector<Balance::SpecOpsRewardSizeData>> rewards,
                                    std::shared_ptr<Rank::IRankModule> rankModule,
                                    std::shared_ptr<Utils::Random::IRandomProvider> randomProvider);
    BattlePassDynamicRewardProvider(const BattlePassDynamicRewardProvider&) = delete;
    BattlePassDynamicRewardProvider& operator=(const BattlePassDynamicRewardProvider&) = delete;
    ~BattlePassDynamicRewardProvider() override { Dispose(); }

    // A weighted pick among the current rank's entries of that size; none is an
    // IndexOutOfRangeError of the weighted pick.
    TypedEntities::BattlePassRewardId SelectRewardId(Balance::RewardSize size) override;
    // An id not in the table is a KeyNotFoundError "No BattlePassReward with id {id}".
    const Balance::Rewards::RewardData& GetReward(const TypedEntities::BattlePassRewardId& id) const override;

    void Dispose() override { _disposableList.Dispose(); }

private:
    std::shared_ptr<const std::vector<Balance::SpecOpsRewardSizeData>> _rewards;
    std::shared_ptr<Utils::Random::IRandomProvider> _randomProvider;
    std::unordered_map<TypedEntities::BattlePassRewardId, const Balance::SpecOpsRewardSizeData*> _byId;
    std::vector<const Balance::SpecOpsRewardSizeData*> _currentRank;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace GameLogic::Modules::BattlePass
