#pragma once

// The store's modules, in their order as they join the world: the free chest (under its own type,
// IFreeGachaGenerator, IDisposable and IUpdatable, made by the world's releasable sweep), then the
// card shop's daily deals (under its own type, IResearcherGenerator and IUpdatable, so the world
// starts it).

#include "di/Container.h"

namespace GameLogic::Modules::Installers {

class StoreInstaller final {
public:
    StoreInstaller() = delete;
    static void InstallBindings(Platform::Di::Container& container);
};

}  // namespace GameLogic::Modules::Installers
