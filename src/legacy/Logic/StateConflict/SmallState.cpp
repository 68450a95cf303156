/*
 * Gathers a few values from a live game state into a new summary. A missing main world or shop
 * config ends the work early, so the caller gets a partly filled object, never null.
 */
#include "Logic/StateConflict/SmallState.h"

#include "Logic/Game/GameState.h"
#include "Logic/Game/Rank/RankManager.h"
#include "Logic/Game/Science/ScienceManager.h"
#include "Logic/Game/WorldState.h"
#include "Logic/Models/Game/Shop/ShopModels.h"

namespace Logic::StateConflict {

std::shared_ptr<SmallState> SmallState::Fetch(const Game::GameState& gameState) {
    auto summary = std::make_shared<SmallState>();
    summary->LastPlayed = gameState.CurrentTime;
    const auto& main = gameState.MainState;
    if (!main) return summary;
    if (const auto& rank = main->RankManager) {
        summary->RankConfig = rank->CurrentRank();
        summary->Rank = rank->StoreItem();
    }
    const auto* shop = main->Config ? main->Config->ShopConfig : nullptr;
    // The shop config names the items to look up; without it the three item amounts stay null,
    // while the clock and any rank remain set.
    if (!shop) return summary;
    auto stored = [&main](const Models::Game::Items::Item* item) -> Game::ItemAmountPtr {
        auto storage = main->GetStorage(item);
        return storage ? storage->StoreItem() : nullptr;
    };
    summary->HardItems = stored(shop->HardItem);
    summary->ScienceItems = stored(shop->ScienceItem);
    int holding = 0;
    if (main->ScienceManager && main->ScienceManager->Researchers())
        for (const auto& researcher : *main->ScienceManager->Researchers()) {
            const auto& cards = researcher ? researcher->StoreItem() : nullptr;
            // A researcher counts once however many cards it holds: amounts 0, 1 and 5 give 2.
            if (cards && cards->Amount && cards->Amount->Value() >= Game::BigDouble::One) ++holding;
        }
    // Stored even for a count of 0.
    summary->CardsItems = std::make_shared<Game::ItemAmount>(shop->CardItem, std::make_shared<Game::BigNumber>(holding));
    return summary;
}

}  // namespace Logic::StateConflict
