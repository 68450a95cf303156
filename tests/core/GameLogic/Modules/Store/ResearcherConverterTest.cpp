/*
 * Runs GetConvertedCard of the ResearcherConverter over four slots and checks which rarity and
 * which kind of price come out. Chances of 1 and -1 settle the price whatever is drawn, while the
 * weights leave one rarity with practically the whole draw. The converter writes into the card it
 * is given and also returns the result, so both are compared.
 */
#include "GameLogic/Modules/Store/ResearcherConverter.h"

#include <gtest/gtest.h>

#include <memory>

#include "errors/Error.h"
#include "random/RandomEngine.h"

namespace {

using Balance::Rarity;
using GameLogic::Modules::Store::CardForSlot;
using GameLogic::Modules::Store::ResearcherConverter;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
using TypedEntities::Price;

Balance::Store::DailyDealSlotChanceData Slot(double legendary, double hardChance, double adChance) {
    Balance::Store::DailyDealSlotChanceData slot;
    slot.CommonCard = BigDouble(legendary > 0 ? 0.0 : 2.7);  // the whole part: 2
    slot.LegendaryCard = BigDouble(legendary);
    slot.HardCurrencyCostChance = BigDouble(hardChance);
    slot.AdWatchChance = BigDouble(adChance);
    return slot;
}

TEST(ResearcherConverterTest, PicksARarityByWeightAndAPriceKindByChance) {
    Balance::MiscData misc;
    misc.SoftCurrencyId = ItemId("cash");
    misc.HardCurrencyId = ItemId("hardcurrency");
    ResearcherConverter converter(std::make_shared<const Balance::MiscData>(misc));
    // The fourth case can go the other way on a draw of 0, so the seed keeps the outcome
    // repeatable.
    Platform::RandomEngine::Seed(5);
    struct Case {
        Balance::Store::DailyDealSlotChanceData slot;
        Rarity rarity;
        Price price;
    };
    // With both chances at 1, hard currency wins over the ad. A chance of -1 rules its kind out,
    // and with both ruled out soft currency remains.
    const Case cases[] = {
        {Slot(0, 1, 1), Rarity::CommonCard, Price(Balance::ItemQuantity(ItemId("hardcurrency"), BigDouble::Zero), {}, {})},
        {Slot(0, -1, 1), Rarity::CommonCard, Price({}, {}, TypedEntities::AdPlacement("Default"))},
        {Slot(0, -1, -1), Rarity::CommonCard, Price(Balance::ItemQuantity(ItemId("cash"), BigDouble::Zero), {}, {})},
        // the first rarity also wins a draw of 0, once in 100001 here
        {Slot(100000.9, -1, -1), Rarity::LegendaryCard, Price(Balance::ItemQuantity(ItemId("cash"), BigDouble::Zero), {}, {})},
    };
    for (const Case& c : cases) {
        // Rarity, id and count start at values that no case expects, so a field left unwritten
        // shows up.
        CardForSlot card{Rarity::EpicCard, ItemId("r1"), Price(), BigDouble(4.0)};
        const CardForSlot converted = converter.GetConvertedCard(c.slot, card);
        EXPECT_EQ(card.Rarity, c.rarity);
        EXPECT_EQ(card.Price, c.price);
        EXPECT_FALSE(card.ResourceId);  // cleared
        EXPECT_EQ(card.Count, BigDouble::Zero);
        EXPECT_EQ(converted.Rarity, card.Rarity);
        EXPECT_EQ(converted.Price, card.Price);
    }
    EXPECT_THROW(ResearcherConverter(nullptr), Platform::InvalidOperationError);
}

}  // namespace
