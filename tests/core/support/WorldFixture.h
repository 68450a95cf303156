#pragma once

// A small balance for world tests: a primary resource "gold" made by "mine" (whose count is the
// resource "mine"), a soft currency "cash", a shared hard currency, two common researchers (trade
// mode, no targets) with their level costs, one trade, one free and one paid industry, and a
// single rank. The trade "copper" belongs to no industry, so the
// trade unlocker never switches it off: it gives the mine a payout multiplier of 1.

#include <memory>
#include <vector>

#include "Balance/GameBalance.h"

namespace CoreTests {

inline Balance::ResourceData FixtureResource(const char* id, double startingQty, bool shared = false,
                                             bool resettable = false) {
    Balance::ResourceData data;
    data.Id = TypedEntities::ItemId(id);
    data.StartingQty = Scripts::Utils::MathUtils::BigDouble(startingQty);
    data.SharedData = shared;
    data.Resettable = resettable;
    return data;
}

inline std::shared_ptr<Balance::GameBalance> MakeFixtureBalance() {
    using TypedEntities::ItemId;
    auto balance = std::make_shared<Balance::GameBalance>();
    balance->Resources = std::vector{FixtureResource("gold", 10, false, true), FixtureResource("cash", 0),
                                     FixtureResource("hardcurrency", 5, true), FixtureResource("copper", 0),
                                     FixtureResource("mine", 0)};  // the count of mines owned

    Balance::ResearcherData first;
    first.Id = ItemId("r1");
    Balance::ResearcherData second;
    second.Id = ItemId("r2");
    balance->Researchers = std::vector{first, second};
    Balance::ResearcherRankData commonCosts;  // both are common: 2 cards and 10 cash to level 2, 5 and 50 to level 3
    commonCosts.Quantity = {Scripts::Utils::MathUtils::BigDouble(2), Scripts::Utils::MathUtils::BigDouble(5)};
    commonCosts.SoftCurrency = {Scripts::Utils::MathUtils::BigDouble(10), Scripts::Utils::MathUtils::BigDouble(50)};
    balance->ResearcherRankCosts = std::vector{commonCosts};

    Balance::GeneratorData mine;
    mine.Id = ItemId("mine");
    mine.ResourceType = ItemId("gold");
    mine.Generate = Balance::ItemQuantity(ItemId("gold"), Scripts::Utils::MathUtils::BigDouble(1));
    mine.BaseCompletionTime = TypedEntities::TimeStamp(1);
    mine.Crit = Balance::CritData{Scripts::Utils::MathUtils::BigDouble(0), Scripts::Utils::MathUtils::BigDouble(1)};
    balance->Generators = std::vector{mine};

    Balance::TradesData trade;
    trade.Resource = ItemId("copper");
    trade.PrimaryCurrencyAdd = Scripts::Utils::MathUtils::BigDouble(1);
    balance->Trades = std::vector{trade};

    Balance::IndustryData free;
    free.Id = ItemId("smelter");
    free.ProducingItem = ItemId("iron");
    Balance::IndustryData paid;
    paid.Id = ItemId("forge");
    paid.ProducingItem = ItemId("gold");
    paid.UnlockCostResourceId = ItemId("cash");
    balance->Industries = std::vector{free, paid};

    Balance::RankData rank;
    rank.Rank = TypedEntities::Level::One();
    balance->Ranks = std::vector{rank};

    Balance::MiscData misc;
    misc.SoftCurrencyId = ItemId("cash");
    misc.HardCurrencyId = ItemId("hardcurrency");
    misc.SpecOpsTokenId = ItemId("bptoken");
    misc.EventToken = ItemId("eventtoken");
    misc.PrimaryGeneratorId = ItemId("mine");
    misc.PrimaryResourceId = ItemId("gold");
    balance->MiscBalance = misc;
    return balance;
}

}  // namespace CoreTests
