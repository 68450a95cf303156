#pragma once

namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions {

// Fired on the world's bus for every chest opened: by the chest reward applier and by the shop
// after a chest purchase.
struct GachaOpened {};

// Fired by the shop, just before GachaOpened, when the chest cost neither game currency nor a
// store purchase.
struct FreeGachaOpened {};

}  // namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions
