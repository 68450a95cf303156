#pragma once

// The modules every other module builds on: the random source, the message bus, the world clock,
// resources and features, in this order (the boost, rewards and condition modules join at their
// places, marked in the source).

#include "di/Container.h"

namespace GameLogic::Modules::Installers {

class BaseModulesInstaller final {
public:
    BaseModulesInstaller() = delete;
    static void InstallBindings(Platform::Di::Container& container);
};

}  // namespace GameLogic::Modules::Installers
