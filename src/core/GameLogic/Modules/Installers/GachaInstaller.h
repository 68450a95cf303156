#pragma once

// The chests: the gacha module under IGachaModule only, made when first needed (in practice by the
// first chest opened or shown).

#include "di/Container.h"

namespace GameLogic::Modules::Installers {

class GachaInstaller final {
public:
    GachaInstaller() = delete;
    static void InstallBindings(Platform::Di::Container& container);
};

}  // namespace GameLogic::Modules::Installers
