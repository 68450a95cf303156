/*
 * Keeps neither state it is given; Close() hides the dialog by model type, if there is a UI
 * manager.
 */
#include "UI/Screens/Shop/TimeWrapSelectModel.h"

namespace UI::Screens::Shop {

TimeWrapSelectModel::TimeWrapSelectModel(const Logic::Game::GameState&, const Logic::Player::ShopState&) {}

void TimeWrapSelectModel::Close() {
    if (auto* ui = _uiManager.Get()) ui->Hide<TimeWrapSelectModel>();
}

}  // namespace UI::Screens::Shop
