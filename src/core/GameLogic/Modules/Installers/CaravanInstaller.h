#pragma once

// The air drops of a world, bound in both worlds: the item converter, the reward calculator (each
// under its own type and interface) and the caravan module (its own type, ICaravanModule,
// IDisposable and IUpdatable, so the world's releasable sweep makes it and the frame drives it). A
// balance without a caravan config binds none of them.

#include "di/Container.h"

namespace GameLogic::Modules::Installers {

class CaravanInstaller final {
public:
    CaravanInstaller() = delete;
    static void InstallBindings(Platform::Di::Container& container);
};

}  // namespace GameLogic::Modules::Installers
