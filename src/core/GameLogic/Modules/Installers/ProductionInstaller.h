#pragma once

// The production modules, in this order: the unlocked-industries wrapper, the generators, the
// science objectives, the industries and the time-warp simulator (the simulator joins at its place,
// marked in the source). The wrapper, the science objectives and the industries are bound under
// their interfaces only.

#include "di/Container.h"

namespace GameLogic::Modules::Installers {

class ProductionInstaller final {
public:
    ProductionInstaller() = delete;
    static void InstallBindings(Platform::Di::Container& container);
};

}  // namespace GameLogic::Modules::Installers
