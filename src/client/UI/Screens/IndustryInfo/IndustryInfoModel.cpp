/*
 * Closes the dialog through the UI manager, if there is one; the constructor ignores both
 * arguments, so the data starts as its default construction leaves it.
 */
#include "UI/Screens/IndustryInfo/IndustryInfoModel.h"

#include "errors/Error.h"
#include "Modules/Old/IManagersModule.h"

namespace UI::Screens::IndustryInfo {

IndustryInfoModel::IndustryInfoModel(const Logic::Game::Industries::IndustryManager*, const Modules::Old::IManagersModule*) {}

void IndustryInfoModel::OnUpgrade() { throw Platform::NotImplementedError("The method or operation is not implemented."); }

void IndustryInfoModel::Close() {
    if (auto* ui = _uiManager.Get()) ui->Hide<IndustryInfoModel>();
}

}  // namespace UI::Screens::IndustryInfo
