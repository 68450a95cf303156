#pragma once

// TimeWrapSelectModel: the model of a dialog that would list the shop's time-skip packs. It is
// made over the previous generation's game state and shop state and keeps neither, so it has no
// packs: Data() is absent and its dialog's section stays hidden. Nothing opens it yet. Close()
// hides the dialog and is safe to repeat.

#include "UI/Core/AbstractDialogModel.h"
#include "UI/Screens/Shop/IStoreItemData.h"

namespace Logic::Game {
class GameState;
}
namespace Logic::Player {
class ShopState;
}

namespace UI::Screens::Shop {

class TimeWrapSelectModel final : public Core::AbstractDialogModel {
public:
    TimeWrapSelectModel(const Logic::Game::GameState& state, const Logic::Player::ShopState& shop);

    // The packs to choose from: always absent.
    const ITimeWrapStoreCategoryData* Data() const { return nullptr; }
    void Close() override;
};

}  // namespace UI::Screens::Shop
