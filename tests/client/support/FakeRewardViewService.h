#pragma once

// FakeRewardViewService: records "StartRecording", "RankUp" and "Show" in call order; OnShow, when
// set, runs inside Show (a test's stand-in for the reward screen), OnStartRecording inside
// StartRecording.

#include <functional>
#include <string>
#include <vector>

#include "Modules/Rewards/IRewardViewService.h"

namespace Support {

class FakeRewardViewService final : public Modules::Rewards::IRewardViewService {
public:
    void StartRecording() override {
        Calls.emplace_back("StartRecording");
        if (OnStartRecording) OnStartRecording();
    }
    void RankUp() override { Calls.emplace_back("RankUp"); }
    void Show() override {
        Calls.emplace_back("Show");
        if (OnShow) OnShow();
    }

    std::vector<std::string> Calls;
    std::function<void()> OnShow;
    std::function<void()> OnStartRecording;
};

}  // namespace Support
