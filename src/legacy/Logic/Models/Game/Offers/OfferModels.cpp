/*
 * Turns an offer's configured content into a list of item amounts, giving up at the first entry it
 * cannot map.
 */
#include "Logic/Models/Game/Offers/OfferModels.h"

#include "Logic/Models/Game/ChestReward.h"
#include "Logic/Models/Game/Items/Item.h"
#include "errors/Error.h"

namespace Logic::Models::Game::Offers {

std::vector<Logic::Game::ItemAmountPtr> BaseOfferModel::Content() const {
    if (!ContentRewards) throw ::Platform::InvalidOperationError("The offer '" + Name.value_or("") + "' has no content rewards.");
    std::vector<Logic::Game::ItemAmountPtr> content;
    content.reserve(ContentRewards->size());
    for (const auto& entry : *ContentRewards) {
        // A null entry is treated like an entry without a model: both casts below fail on null, so
        // it ends in the throw.
        const Base::Model* model = entry ? entry->Item : nullptr;
        if (const auto* item = dynamic_cast<const Items::Item*>(model)) {
            content.push_back(std::make_shared<Logic::Game::ItemAmount>(item, entry->Amount));
        } else if (const auto* chest = dynamic_cast<const ChestReward*>(model)) {
            // A ChestReward is a model but not an Item, so its ChestItem takes its place in the
            // amount.
            content.push_back(std::make_shared<Logic::Game::ItemAmount>(chest->ChestItem, entry->Amount));
        } else {
            throw ::Platform::InvalidOperationError("A content reward of the offer '" + Name.value_or("") + "' is neither an item nor a chest.");
        }
    }
    return content;
}

}  // namespace Logic::Models::Game::Offers
