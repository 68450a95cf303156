#pragma once

// MissionInfoData: made from a previous-generation rank mission and a claim action, it keeps only
// the action: no texts, rewards or cards; OnClaimClick runs the action when there is one.

#include <functional>

#include "UI/Screens/MissionInfo/IMissionInfoData.h"

namespace Logic::Game::Rank {
class RankMission;
}

namespace UI::Screens::MissionInfo {

class MissionInfoData final : public IMissionInfoData {
public:
    MissionInfoData(const Logic::Game::Rank::RankMission* mission, std::function<void()> onClaim)
        : _onClaim(std::move(onClaim)) {
        (void)mission;
    }

    std::shared_ptr<Text::ILocale> LabelHeader() const override { return nullptr; }
    std::shared_ptr<Text::ILocale> LabelRewardName() const override { return nullptr; }
    const std::vector<std::shared_ptr<IRewardItemData>>& Rewards() const override { return _rewards; }
    const CardCounts& CardsReward() const override { return _cards; }
    const Platform::Rx::IReadOnlyReactiveProperty<OptionalText>* ProgressIcon() const override { return nullptr; }
    const Platform::Rx::IReadOnlyReactiveProperty<OptionalText>* LabelProgressLabel() const override { return nullptr; }
    const Platform::Rx::IReadOnlyReactiveProperty<OptionalText>* LabelProgressValue() const override { return nullptr; }
    void OnClaimClick() override {
        if (_onClaim) _onClaim();
    }

private:
    std::function<void()> _onClaim;
    std::vector<std::shared_ptr<IRewardItemData>> _rewards;
    CardCounts _cards;
};

}  // namespace UI::Screens::MissionInfo
