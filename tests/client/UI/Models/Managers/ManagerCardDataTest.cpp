/*
 * Follows a manager card from its researcher to the values the screen reads. The card subscribes
 * to the researcher's card count and level to work out ownership, and passes the other values
 * through as the same objects. Dispose ends the following and leaves the last state standing. The
 * factory decides which rarity and mod type a card gets.
 */
#include "UI/Models/Managers/ManagerCardData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "UI/Models/Managers/CardDataFactory.h"
#include "log/EngineLog.h"
#include "support/FakeResearcher.h"

namespace UI::Models::Managers {
namespace {

using Balance::Rarity;
using Balance::ResearcherModeType;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::Level;

TEST(ManagerCardDataTest, OwnedFollowsTheCardsAtLevelZeroAndTheLevelAfterwards) {
    auto researcher = std::make_shared<Support::FakeResearcher>("rs1");
    ManagerCardData card(researcher, ResearcherModeType::GeneratorCritChance, Rarity::RareCard);
    EXPECT_FALSE(card.IsOwned().Value());  // level 0, no cards

    // At level 0 ownership depends on the cards alone, so it has to switch on with the first card
    // and off again when the count returns to zero.
    researcher->Cards.Set(BigDouble(1.0));
    EXPECT_TRUE(card.IsOwned().Value());  // one card held, still level 0
    researcher->Cards.Set(BigDouble(0.0));
    EXPECT_FALSE(card.IsOwned().Value());

    // The count is still zero here, so the level by itself makes the card owned: spending the last
    // cards on an upgrade does not lose the manager.
    researcher->LevelValue.Set(Level(2));
    EXPECT_TRUE(card.IsOwned().Value());
    // The researcher's values are shared, not copied.
    EXPECT_EQ(&card.CardsCount(), &researcher->Amount());
    EXPECT_EQ(card.Level().Value(), Level(2));

    card.Dispose();
    // Level 0 with no cards would mean not owned, as checked above. The value staying true shows
    // that the change no longer arrives.
    researcher->LevelValue.Set(Level(0));
    EXPECT_TRUE(card.IsOwned().Value());  // no longer followed
}

TEST(ManagerCardDataTest, ClickedRaisesOnClickedWithTheResearcher) {
    auto researcher = std::make_shared<Support::FakeResearcher>("rs1");
    ManagerCardData card(researcher, ResearcherModeType::GeneratorCritChance, Rarity::CommonCard);
    card.Clicked();  // nobody listens: nothing happens
    const GameLogic::Modules::Researchers::IResearcher* clicked = nullptr;
    auto subscription = card.OnClicked().Subscribe([&](const auto& r) { clicked = &r; });
    card.Clicked();
    // Comparing addresses shows that listeners receive the researcher itself and not a copy.
    EXPECT_EQ(clicked, researcher.get());
}

TEST(ManagerCardDataTest, TheFactoryTakesTheRecordAndFallsBackToTheResearcher) {
    Balance::ResearcherData record;
    record.Id = TypedEntities::ItemId("rs1");
    record.ModType = ResearcherModeType::TradePayoutMultiplier;
    record.Rarity = Rarity::LegendaryCard;
    // The record and the researcher for rs1 disagree on purpose: LegendaryCard in the record,
    // CommonCard in the researcher. The result shows which source wins.
    CardDataFactory factory(std::make_shared<std::vector<Balance::ResearcherData>>(std::vector{record}));

    auto recorded = factory.Create(std::make_shared<Support::FakeResearcher>("rs1", Rarity::CommonCard));
    EXPECT_EQ(recorded->Rarity(), Rarity::LegendaryCard);
    EXPECT_EQ(recorded->ModType(), ResearcherModeType::TradePayoutMultiplier);

    // No record has the id rs9, so both values must come from the researcher, and a researcher
    // without a record still gets a card.
    auto unrecorded = factory.Create(
        std::make_shared<Support::FakeResearcher>("rs9", Rarity::EpicCard, ResearcherModeType::GeneratorCostReduction));
    EXPECT_EQ(unrecorded->Rarity(), Rarity::EpicCard);
    EXPECT_EQ(unrecorded->ModType(), ResearcherModeType::GeneratorCostReduction);
}

TEST(ManagerCardDataTest, AnUnknownModTypeIsLoggedOnce) {
    Platform::ScopedEngineLogCapture log;
    ManagerCardData card(std::make_shared<Support::FakeResearcher>("rs1"), static_cast<ResearcherModeType>(42),
                         Rarity::CommonCard);
    // Reading the stat comes before the count, so the single log line also proves that the read
    // does not log a second time.
    EXPECT_FALSE(card.Stat().has_value());
    // Counted by text: an earlier test in the same process may leave other engine lines behind.
    EXPECT_EQ(std::ranges::count_if(log.Lines(), [](const auto& line) { return line.Text.find("unknown mod type 42") != std::string::npos; }), 1);
}

}  // namespace
}  // namespace UI::Models::Managers
