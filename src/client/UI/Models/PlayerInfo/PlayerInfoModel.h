#pragma once

// PlayerInfoModel: the player info dialog's model, made once per world. The settings button
// hides this dialog, then shows the settings; the news button shows the placeholder toast.

#include <memory>

#include "UI/Core/AbstractDialogModel.h"
#include "UI/Models/PlayerInfo/PlayerInfoData.h"

namespace Initialization {
class IWorldReloader;
}

namespace UI::Models::PlayerInfo {

class PlayerInfoModel final : public UI::Core::AbstractDialogModel {
public:
    // Throws ArgumentNullError for an empty service.
    PlayerInfoModel(std::shared_ptr<GameLogic::Modules::Rank::IRankModule> rankModule,
                    std::shared_ptr<GameLogic::Modules::Missions::IMissionsModule> missionsModule,
                    const std::shared_ptr<Initialization::IWorldReloader>& worldReloader);

    const IPlayerInfoData& Data() const { return *_data; }

    void OnSettingsClick();
    void OnNewsClick();
    void Close() override;

private:
    std::shared_ptr<PlayerInfoData> _data;
};

}  // namespace UI::Models::PlayerInfo
