#pragma once

// SettingsModel: the settings dialog's model, made once per world from the player's settings, the
// device info and the browser opener. The language cannot be chosen: its button shows the
// placeholder toast. Cheats asks for the developer's cheat screen.

#include <memory>

#include "UI/Core/AbstractDialogModel.h"
#include "UI/Models/Settings/SettingsData.h"

namespace UI::Models::Settings {

class SettingsModel final : public UI::Core::AbstractDialogModel {
public:
    SettingsModel(std::shared_ptr<::Settings::GameSettingsData> settings,
                  const std::shared_ptr<Platform::Services::IDeviceInfo>& deviceInfo,
                  std::shared_ptr<Platform::Services::IUrlOpener> urlOpener)
        : _data(std::make_shared<SettingsData>(std::move(settings), deviceInfo, std::move(urlOpener))) {}

    ISettingsData& Data() const { return *_data; }

    void SelectLanguage();
    void Cheats();
    void Close() override;

private:
    std::shared_ptr<SettingsData> _data;
};

}  // namespace UI::Models::Settings
