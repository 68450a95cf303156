/*
 * The price alone decides whether a chest is announced as free, so the caller passes no flag for
 * how the chest was obtained.
 */
#include "GameLogic/Modules/Store/ShopChestMessages.h"

#include "GameLogic/Modules/Conditions/ConcreteConditions/GachaOpened.h"

namespace GameLogic::Modules::Store {

void AnnounceShopChest(Utils::MessageBus::IMessageBus& messageBus, const TypedEntities::Price& price) {
    if (price.GameCurrency() || price.PurchaseId()) return;
    messageBus.Fire(NewLogic::GameLogic::Modules::Conditions::ConcreteConditions::FreeGachaOpened{});
}

}  // namespace GameLogic::Modules::Store
