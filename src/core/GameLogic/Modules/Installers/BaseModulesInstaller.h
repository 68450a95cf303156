#pragma once

// The modules every other module builds on: the random source, the message bus, the world clock,
// the ad boost, resources, the rewards applier, the condition module and features, in this order.

#include "di/Container.h"

namespace GameLogic::Modules::Installers {

class BaseModulesInstaller final {
public:
    BaseModulesInstaller() = delete;
    static void InstallBindings(Platform::Di::Container& container);
};

}  // namespace GameLogic::Modules::Installers
