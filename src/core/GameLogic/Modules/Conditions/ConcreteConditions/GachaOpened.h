#pragma once

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

// Fired on the world's bus once for every chest opened, by the chest reward applier (every chest,
// bought, free or a reward, opens through it).
struct GachaOpened {};

// Fired by the shop (GameLogic::Modules::Store::AnnounceShopChest) just before it takes a chest
// that cost neither game currency nor a store product; the applier's GachaOpened follows.
struct FreeGachaOpened {};

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions
