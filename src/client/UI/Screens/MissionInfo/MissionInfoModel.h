#pragma once

// MissionInfoModel: the model of the old mission info dialog. Nothing in the game makes one, so
// Data is never set there. Close hides the dialog (safe to repeat).

#include <memory>

#include "UI/Core/AbstractDialogModel.h"
#include "UI/Screens/MissionInfo/IMissionInfoData.h"

namespace UI::Screens::MissionInfo {

class MissionInfoModel final : public Core::AbstractDialogModel {
public:
    void Close() override;

    std::shared_ptr<IMissionInfoData> Data;
};

}  // namespace UI::Screens::MissionInfo
