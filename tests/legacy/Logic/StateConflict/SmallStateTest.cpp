/*
 * Checks the short summary that is taken from a full game state: when it was last played, its
 * rank, and its hard currency, science and cards. The shop config names which items count as hard
 * currency, science and cards, and the summary looks for them in the main world.
 */
#include "Logic/StateConflict/SmallState.h"

#include <gtest/gtest.h>

#include "Logic/Game/Rank/RankManager.h"
#include "Logic/Game/Science/ScienceManager.h"
#include "Logic/Game/WorldState.h"
#include "Logic/Models/Game/Shop/ShopModels.h"
#include "support/LegacyWorld.h"

namespace {

TEST(SmallStateTest, FetchSummarisesTheMainWorldAndSkipsAMissingHardCurrency) {
    LegacyTests::LegacyWorld world;
    Logic::Models::Game::Items::Item gems, cards;
    gems.Name = "Gems";  // no storage holds it
    cards.Name = "Cards";
    Logic::Models::Game::Shop::ShopConfig shop;
    shop.HardItem = &gems;
    shop.ScienceItem = &world.Science;
    shop.CardItem = &cards;
    world.MainWorld.ShopConfig = &shop;
    auto state = world.Setup();
    state->StateLoaded();
    auto& main = *state->MainState;
    (*main.ScienceManager->Researchers())[1]->IncreaseStoredItem(Logic::Game::BigDouble(2));

    const auto summary = Logic::StateConflict::SmallState::Fetch(*state);
    EXPECT_EQ(summary->LastPlayed, state->CurrentTime);
    EXPECT_EQ(summary->RankConfig, &world.Ranks[0]);
    // The summary shares this object with the live state instead of copying it, so a later change
    // to the stored amount would show in both.
    EXPECT_EQ(summary->Rank, main.RankManager->StoreItem()) << "the stored amount itself";
    // An item that no storage holds gives null, not an amount of zero.
    EXPECT_EQ(summary->HardItems, nullptr);
    EXPECT_EQ(summary->ScienceItems, main.ScienceManager->StoreItem());
    ASSERT_NE(summary->CardsItems, nullptr);
    EXPECT_EQ(summary->CardsItems->Item, &cards);
    // Two were added to a single researcher, yet the result is 1: the summary counts researchers
    // that hold something, not the cards themselves.
    EXPECT_EQ(summary->CardsItems->Amount->Value().ToDouble(), 1) << "researchers holding a card";
}

}  // namespace
