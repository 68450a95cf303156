#pragma once

#include "TypedEntities/Price.h"
#include "Utils/MessageBus/IMessageBus.h"

namespace GameLogic::Modules::Store {

// The shop's one message of a chest it opens, called once the chest is paid and just before it is
// taken: FreeGachaOpened when the price held neither game currency nor a store product (a free or
// an ad-paid chest), nothing otherwise. GachaOpened is never fired here: the chest reward applier
// fires it for every chest it opens, and every chest opens through it, so each chest counts once.
void AnnounceShopChest(Utils::MessageBus::IMessageBus& messageBus, const TypedEntities::Price& price);

}  // namespace GameLogic::Modules::Store
