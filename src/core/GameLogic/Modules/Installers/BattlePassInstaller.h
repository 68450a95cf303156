#pragma once

// The battle pass, main world only: BattlePassModule, made at once (so that it follows the rank
// from the world's start), under IBattlePassModule, IDisposable and its own type; then its status,
// missions and daily gifts (each releasable and per frame, in this order), reward track (releasable),
// track provider and replace calculator, each under its interfaces and its own type. A balance
// without BattlepassConfig has no battle pass and binds nothing.

#include "di/Container.h"

namespace GameLogic::Modules::Installers {

class BattlePassInstaller final {
public:
    BattlePassInstaller() = delete;
    static void InstallBindings(Platform::Di::Container& container);
};

}  // namespace GameLogic::Modules::Installers
