#pragma once

// The trade module, under ITradeModule only.

#include "di/Container.h"

namespace GameLogic::Modules::Installers {

class TradeInstaller final {
public:
    TradeInstaller() = delete;
    static void InstallBindings(Platform::Di::Container& container);
};

}  // namespace GameLogic::Modules::Installers
