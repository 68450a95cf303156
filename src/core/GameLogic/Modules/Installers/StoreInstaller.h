#pragma once

// The store's modules, in their order as they join the world: the free chest (under its own type,
// IFreeGachaGenerator, IDisposable and IUpdatable, made by the world's releasable sweep), then the
// card shop's daily deals (under its own type, IResearcherGenerator and IUpdatable, so the world
// starts it), the player segments (its own type and ISegmentsCalculator), the offers (its own type,
// IOfferModule, IDisposable and IUpdatable, made by the sweep), the store catalogue (its own type and
// IStoreModule) and the purchase module (its own type and IPurchaseModule, made on first use: it
// needs the application's IIapProvider and IAdsProvider, which are bound after the world is built).

#include "di/Container.h"

namespace GameLogic::Modules::Installers {

class StoreInstaller final {
public:
    StoreInstaller() = delete;
    static void InstallBindings(Platform::Di::Container& container);
};

}  // namespace GameLogic::Modules::Installers
