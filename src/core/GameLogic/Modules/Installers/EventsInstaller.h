#pragma once

// The weekly events of a world. InstallBindings binds, in this order, the event schedule (told
// whether this is the event world) and the event leaderboard, each under its own type, its
// interface, IDisposable and IUpdatable, so the world's releasable sweep makes them and the frame
// drives them; a world whose events configuration has no schedule has no event modules.
// InstallRankUpper (the event world only) makes the event rank-upper at once, bound under its own
// type, so it follows the event missions from the start.

#include "di/Container.h"

namespace GameLogic::Modules::Installers {

class EventsInstaller final {
public:
    EventsInstaller() = delete;
    static void InstallBindings(Platform::Di::Container& container, bool isEvent);
    static void InstallRankUpper(Platform::Di::Container& container);
};

}  // namespace GameLogic::Modules::Installers
