/*
 * Hides the dialog by its model type, and does nothing once the UI manager is gone.
 */
#include "UI/Screens/Migration/MigrationModel.h"

#include "UI/Core/IUIManager.h"

namespace UI::Screens::Migration {

void MigrationModel::Close() {
    if (auto* ui = _uiManager.Get()) ui->Hide<MigrationModel>();
}

}  // namespace UI::Screens::Migration
