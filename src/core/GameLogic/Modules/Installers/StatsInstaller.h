#pragma once

// The statistics processors of a world: production (by item), chests by table, chests by type,
// trades, in this order, each under its own type and its processor interface.

#include "di/Container.h"

namespace GameLogic::Modules::Installers {

class StatsInstaller final {
public:
    StatsInstaller() = delete;
    static void InstallBindings(Platform::Di::Container& container);
};

}  // namespace GameLogic::Modules::Installers
