/*
 * Hides the dialog by its model type if the UI manager still exists.
 */
#include "UI/Screens/MissionInfo/MissionInfoModel.h"

namespace UI::Screens::MissionInfo {

void MissionInfoModel::Close() {
    if (auto* ui = _uiManager.Get()) ui->Hide<MissionInfoModel>();
}

}  // namespace UI::Screens::MissionInfo
