#pragma once

// IRewardViewService: shows what a grant paid. A caller brackets its grant with StartRecording()
// and Show(): the reward messages published on the world's bus meanwhile become the reward
// screen's queue. RankUp() queues a rank-up item now (the rank rises only when the reward screen
// confirms it). Show() with nothing worth a screen (nothing, or one plain resource) only stops.

namespace Modules::Rewards {

class IRewardViewService {
public:
    virtual ~IRewardViewService() = default;

    virtual void StartRecording() = 0;
    virtual void RankUp() = 0;
    virtual void Show() = 0;
};

}  // namespace Modules::Rewards
