#pragma once

// IMissionInfoData: what the old mission info dialog shows: a header and a reward name (live
// texts), reward rows, the researcher cards granted by rarity, a progress icon and two progress
// texts (a null text shows as empty), and the claim action.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Logic/Models/Game/Science/Science.h"
#include "UI/Screens/MissionInfo/IRewardItemData.h"
#include "UI/Text/ILocale.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace UI::Screens::MissionInfo {

class IMissionInfoData {
public:
    using CardCounts = std::map<Logic::Models::Game::Science::CardRarity, std::int32_t>;
    using OptionalText = std::optional<std::string>;

    virtual ~IMissionInfoData() = default;

    virtual std::shared_ptr<Text::ILocale> LabelHeader() const = 0;
    virtual std::shared_ptr<Text::ILocale> LabelRewardName() const = 0;
    virtual const std::vector<std::shared_ptr<IRewardItemData>>& Rewards() const = 0;
    virtual const CardCounts& CardsReward() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<OptionalText>* ProgressIcon() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<OptionalText>* LabelProgressLabel() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<OptionalText>* LabelProgressValue() const = 0;
    virtual void OnClaimClick() = 0;
};

}  // namespace UI::Screens::MissionInfo
