#pragma once

// The production modules, in this order: the unlocked-industries wrapper, the generators, the
// science objectives, the industries and the time-warp simulator (the modules other than the
// generators join at their places, marked in the source).

#include "di/Container.h"

namespace GameLogic::Modules::Installers {

class ProductionInstaller final {
public:
    ProductionInstaller() = delete;
    static void InstallBindings(Platform::Di::Container& container);
};

}  // namespace GameLogic::Modules::Installers
