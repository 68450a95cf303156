#pragma once

// The rank of a world, under its own type and IRankModule, then its missions: the rank missions in
// the main world, the event missions in the event world.

#include "di/Container.h"

namespace GameLogic::Modules::Installers {

class RankInstaller final {
public:
    RankInstaller() = delete;
    static void Install(Platform::Di::Container& container, bool isEvent);
};

}  // namespace GameLogic::Modules::Installers
