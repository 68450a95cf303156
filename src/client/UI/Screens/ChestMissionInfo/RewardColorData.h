#pragma once

// RewardColorData: the colour a reward row's amount takes for one row type.

#include "UI/Models/ChestInfo/RewardType.h"
#include "ui/Color.h"

namespace UI::Screens::ChestMissionInfo {

struct RewardColorData {
    UI::Models::ChestInfo::RewardType Type = UI::Models::ChestInfo::RewardType::Common;
    Platform::Ui::Color Color = Platform::Ui::Color::White();
};

}  // namespace UI::Screens::ChestMissionInfo
