#pragma once

// Makes the reward-type appliers and registers them with the world's RewardsApplier, in this order:
// resources, researcher cards, researchers by rarity, chests. Nothing is bound: the RewardsApplier
// owns the appliers. The chest applier reaches the gacha module lazily, so the module is made with
// the first chest.

#include "di/Container.h"

namespace GameLogic::Modules::Installers {

class RewardTypesInstaller final {
public:
    RewardTypesInstaller() = delete;
    static void InstallBindings(Platform::Di::Container& container);
};

}  // namespace GameLogic::Modules::Installers
