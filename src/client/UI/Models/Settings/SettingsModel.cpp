/*
 * Carries out the settings dialog's button actions through the UI manager; each does nothing when
 * the manager handle gives null.
 */
#include "UI/Models/Settings/SettingsModel.h"

#include "Cheats/CheatScreenModel.h"

namespace UI::Models::Settings {

void SettingsModel::SelectLanguage() {
    if (auto* ui = _uiManager.Get()) ui->ShowPlaceholder();
}

void SettingsModel::Cheats() {
    if (auto* ui = _uiManager.Get()) ui->Show<::Cheats::CheatScreenModel>();
}

void SettingsModel::Close() {
    if (auto* ui = _uiManager.Get()) ui->Hide<SettingsModel>();
}

}  // namespace UI::Models::Settings
