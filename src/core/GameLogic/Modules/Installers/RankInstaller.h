#pragma once

// The rank of a world, under its own type and IRankModule (the rank missions of the main world or
// the event missions of the event world join here).

#include "di/Container.h"

namespace GameLogic::Modules::Installers {

class RankInstaller final {
public:
    RankInstaller() = delete;
    static void Install(Platform::Di::Container& container, bool isEvent);
};

}  // namespace GameLogic::Modules::Installers
