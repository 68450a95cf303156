/*
 * Holds the player info data and turns the dialog's buttons into UI manager calls, doing nothing
 * on a click while there is no manager.
 */
#include "UI/Models/PlayerInfo/PlayerInfoModel.h"

#include "Initialization/IWorldReloader.h"
#include "UI/Models/Settings/SettingsModel.h"
#include "errors/NotNull.h"

namespace UI::Models::PlayerInfo {

// The reloader is needed only for its world id, which is read once here and not followed
// afterwards.
PlayerInfoModel::PlayerInfoModel(std::shared_ptr<GameLogic::Modules::Rank::IRankModule> rankModule,
                                 std::shared_ptr<GameLogic::Modules::Missions::IMissionsModule> missionsModule,
                                 const std::shared_ptr<Initialization::IWorldReloader>& worldReloader)
    : _data(std::make_shared<PlayerInfoData>(std::move(rankModule), std::move(missionsModule),
                                             Platform::NotNull(worldReloader, "worldReloader")->WorldId())) {}

void PlayerInfoModel::OnSettingsClick() {
    Close();
    if (auto* ui = _uiManager.Get()) ui->Show<Settings::SettingsModel>();
}

void PlayerInfoModel::OnNewsClick() {
    if (auto* ui = _uiManager.Get()) ui->ShowPlaceholder();
}

void PlayerInfoModel::Close() {
    // Hiding leaves the data and its subscriptions alive, so the values stay current for the next
    // showing.
    if (auto* ui = _uiManager.Get()) ui->Hide<PlayerInfoModel>();
}

}  // namespace UI::Models::PlayerInfo
