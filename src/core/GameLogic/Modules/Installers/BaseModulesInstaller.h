#pragma once

// The modules every other module builds on: the random source, the message bus, the world clock,
// resources and features. The boost module joins before the resources, the rewards applier and the
// condition module between resources and features, each in its place below.

#include "di/Container.h"

namespace GameLogic::Modules::Installers {

class BaseModulesInstaller final {
public:
    BaseModulesInstaller() = delete;
    static void InstallBindings(Platform::Di::Container& container);
};

}  // namespace GameLogic::Modules::Installers
