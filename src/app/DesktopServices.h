#pragma once

// DesktopServices: the desktop's stand-ins for what a phone gives the game, bound in a root
// container as the start-up graphs expect them (Initialization/AppInit.h lists them): the
// resources and data folders, the device, settings store, rewarded ads, analytics sinks (JSON
// lines in the data folder), social service, game-services sign-in, store billing (the catalogue
// "Billing/Catalogue"), crash reporting, local notifications, the browser opener, the system clock
// and the settings.
// Purchases ask the store dialog (Platform::Ui::StoreConfirmDialog) and ads play the placeholder
// video (Platform::Ui::PlaceholderVideo), both on their own canvas above the game.

#include <filesystem>
#include <memory>

#include "di/Container.h"
#include "resources/ResourceFolder.h"

namespace App {

struct DesktopServices final {
    DesktopServices() = delete;
    static void Bind(Platform::Di::Container& root, std::shared_ptr<Platform::ResourceFolder> resources,
                     const std::filesystem::path& dataFolder);
};

}  // namespace App
