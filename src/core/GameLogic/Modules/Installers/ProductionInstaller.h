#pragma once

// The production modules, in this order: the unlocked-industries wrapper, the generators, the
// science objectives, the industries and the time-warp simulator (science and the simulator join
// at their places, marked in the source). The wrapper and the industries are bound under their
// interfaces only.

#include "di/Container.h"

namespace GameLogic::Modules::Installers {

class ProductionInstaller final {
public:
    ProductionInstaller() = delete;
    static void InstallBindings(Platform::Di::Container& container);
};

}  // namespace GameLogic::Modules::Installers
