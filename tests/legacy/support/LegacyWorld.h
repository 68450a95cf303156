/*
 * Builds a complete web of game models as plain members of one object and starts new game states
 * on it. The constructor names the models and joins them by raw pointers: producers into
 * industries, cards into the science config, both worlds into the models that the game model at
 * the top points to. The pointers stay good just as long as the fixture does, so keep it alive
 * while a state is in use. AddOfflineCard, AddMission and direct edits of the fields come first,
 * and Setup last.
 */
#pragma once

// A small old-generation config built in code, owned by the fixture, and a new game state over
// it. One main world with two industries of three producers each (the first producer makes the
// industry's product, each further one makes units of the one before), a science manager with
// two researcher cards, two ranks, a battle-pass config, an event schedule with one event world
// and a chest. Tests change the models before calling Setup when they need other numbers.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Logic/Game/BattlePass/BattlePassConfig.h"
#include "Logic/Game/GameState.h"
#include "Logic/Game/WorldState.h"
#include "Logic/Models/Game/ChestReward.h"
#include "Logic/Models/Game/Events/EventModels.h"
#include "Logic/Models/Game/Items/Item.h"
#include "Logic/Models/Game/Ranks/Ranks.h"
#include "Logic/Models/Game/Science/Science.h"
#include "Logic/Models/Game/Science/ScienceManagerConfig.h"
#include "Logic/Models/Game/WorldModels.h"
#include "time/DateTime.h"
#include "time/TimeSpan.h"

namespace LegacyTests {

class LegacyWorld {
public:
    using Item = Logic::Models::Game::Items::Item;
    using IndustryItem = Logic::Models::Game::Items::IndustryItem;

    // The links are addresses of members, which all exist before this body runs, so a model may be
    // pointed at before it is filled in. What does need an order is an optional list: it has to be
    // created before anything is pushed into it.
    LegacyWorld() {
        Name(Gold, "Gold");
        Name(Coins, "Coins");
        Name(Science, "Science");
        Name(RankItem, "Rank");
        Name(Trophy, "Trophy");
        Name(SpeedBooster, "SpeedBoost");
        Name(LuckyBooster, "LuckyBoost");
        Name(PowerBooster, "PowerBoost");
        Name(TradeBooster, "TradeBoost");
        Name(BonusBooster, "BonusBoost");
        Name(DiscountBooster, "DiscountBoost");
        Name(Chest, "Chest");

        BuildIndustry(Industries[0], Products[0], Producers[0], "Wood");
        BuildIndustry(Industries[1], Products[1], Producers[1], "Stone");
        // The second industry asks for 100 of the first one's product, "Wood"; the first gets no
        // requirement here.
        Industries[1]._unlockRequirements = Logic::Game::ItemAmountList(std::vector<Logic::Game::ItemAmountPtr>{Amount(&Products[0], 100)});

        Name(Rarity, "Common");
        // The list is optional and starts out absent, so it is created before the loop pushes into
        // it.
        Rarity._upgradeCosts.emplace();
        // Levels 1, 2 and 3 cost 2, 4 and 6 cards and 10, 20 and 30 science. They are pushed in
        // level order, so the cost of level 1 sits at index 0.
        for (int level = 1; level <= 3; ++level) {
            auto cost = std::make_shared<Logic::Models::Game::Science::UpgradeCost>();
            cost->CardAmount = std::make_shared<Logic::Game::BigNumber>(level * 2);
            cost->ScienceAmount = std::make_shared<Logic::Game::BigNumber>(level * 10);
            Rarity._upgradeCosts->push_back(cost);
        }
        // Both cards share one rarity, and with it one cost table, and have the same Base and
        // Modifier. Apart from the name, the booster is what tells them apart, so a test can trace
        // an effect to its card.
        for (int i = 0; i < 2; ++i) {
            Name(Cards[i], i == 0 ? "SpeedCard" : "PowerCard");
            Cards[i].Rarity = &Rarity;
            Cards[i].Booster = i == 0 ? &SpeedBooster : &PowerBooster;
            Cards[i].Base = std::make_shared<Logic::Game::BigNumber>(2);
            Cards[i].Modifier = std::make_shared<Logic::Game::BigNumber>(Scripts::Utils::MathUtils::BigDouble(1.5));
        }

        Name(GoldConfig, "GoldConfig");
        GoldConfig.Item = &Gold;
        Name(TradeConfig, "TradeConfig");
        TradeConfig.Item = &Coins;
        Name(ScienceConfig, "ScienceConfig");
        ScienceConfig.Item = &Science;
        // AddOfflineCard appends to this list without creating it, so the list has to be set here.
        ScienceConfig._researchesConfigs = std::vector<const Logic::Models::Game::Science::CardItem*>{&Cards[0], &Cards[1]};
        // Both ranks ask for 3 missions, 2 at once, but get no mission list here; tests that need
        // missions add them with AddMission.
        for (int i = 0; i < 2; ++i) {
            Name(Ranks[i], "Rank" + std::to_string(i + 1));
            Ranks[i].MissionsToComplete = 3;
            Ranks[i].MissionsAtOnce = 2;
        }
        Name(RankConfig, "RankConfig");
        RankConfig.Item = &RankItem;
        RankConfig._rankConfigs = std::vector<const Logic::Models::Game::Ranks::RankConfig*>{&Ranks[0], &Ranks[1]};

        FillWorld(MainWorld, "MainWorld");
        FillWorld(EventWorld, "EventWorld");

        Name(Schedule, "EventSchedulerConfig");
        Schedule.RankToUnlock = 2;
        // Friday 10:00 to Monday 00:00 spans 14 + 24 + 24 = 62 hours. The default time of Setup,
        // Monday 4 March 2024 at 12:00, comes twelve hours after such a finish, so a test that
        // wants the event running has to pass another time.
        Schedule.StartDay = ::Platform::DayOfWeek::Friday;
        Schedule.StartHour = 10;
        Schedule.FinishDay = ::Platform::DayOfWeek::Monday;
        Schedule.FinishHour = 0;
        Schedule._events = std::vector<const Logic::Models::Game::WorldModel*>{&EventWorld};

        Name(BattlePass, "BattlePassConfig");
        // Locked at the start (rank 1): a new game waits for rank 5.
        BattlePass.UnlockAtRank = 5;
        BattlePass.Duration = ::Platform::TimeSpan::FromDays(28);
        BattlePass.MissionCooldown = ::Platform::TimeSpan::FromHours(1);
        Name(Game, "GameModel");
        Game.GoldConfig = &GoldConfig;
        Game.MainWorldConfig = &MainWorld;
        Game.EventSchedulerConfig = &Schedule;
        Game.BattlePassConfig = &BattlePass;
    }
    // A copy would keep pointers into the fixture it was taken from instead of its own models, so
    // copying is ruled out.
    LegacyWorld(const LegacyWorld&) = delete;
    LegacyWorld& operator=(const LegacyWorld&) = delete;

    // A new game over the config at `now`.
    std::shared_ptr<Logic::Game::GameState> Setup(::Platform::DateTime now = ::Platform::DateTime(2024, 3, 4, 12, 0, 0,
                                                                                                  ::Platform::DateTimeKind::Utc)) {
        // The state is given the address of Game, so a second call makes another state over the
        // same models, including whatever a test has changed in them since.
        auto state = std::make_shared<Logic::Game::GameState>(&Game);
        state->Setup(now);
        return state;
    }

    // A third researcher card, of the booster named "OfflineBoost" (value 2 at level 1), in the
    // science config; call before Setup.
    void AddOfflineCard() {
        // Both models are members from the start but belong to no config until the push below.
        // Call this once per fixture: a second call would list the same card twice.
        Name(OfflineBooster, "OfflineBoost");
        Name(OfflineCard, "OfflineCard");
        OfflineCard.Rarity = &Rarity;
        OfflineCard.Booster = &OfflineBooster;
        OfflineCard.Base = std::make_shared<Logic::Game::BigNumber>(2);
        OfflineCard.Modifier = std::make_shared<Logic::Game::BigNumber>(1);
        ScienceConfig._researchesConfigs->push_back(&OfflineCard);
    }

    // A mission of rank `rank` (0-based) demanding `demand` of `item` and rewarding 10 gold;
    // call before Setup. The models live as long as the world.
    Logic::Models::Game::Ranks::MissionModel& AddMission(int rank, Logic::Models::Game::Ranks::MissionType type, const Item* item,
                                                         double demand) {
        // A deque leaves its elements in place when it grows at the end, so the pointers already
        // stored in rank lists and the references returned earlier stay valid. A vector could move
        // the missions and break both.
        auto& mission = Missions.emplace_back();
        // The size is read after the insertion, so names count from 1: the first mission is
        // "Mission1".
        Name(mission, "Mission" + std::to_string(Missions.size()));
        mission.Type = type;
        mission._demand = Amount(item, demand);
        mission._reward = Amount(&Gold, 10);
        // There are two ranks, so `rank` must be 0 or 1. The list is created with the first
        // mission of a rank, which leaves ranks without missions with no list at all.
        auto& list = Ranks[rank]._missions;
        if (!list) list.emplace();
        list->push_back(&mission);
        return mission;
    }

    // Makes a new amount and a new number on each call, so models built with it do not share a
    // value that a test might change. The item itself is only pointed to.
    static Logic::Game::ItemAmountPtr Amount(const Item* item, double amount) {
        return std::make_shared<Logic::Game::ItemAmount>(item, std::make_shared<Logic::Game::BigNumber>(amount));
    }

    Item Gold, Coins, Science, RankItem, Trophy;
    Item SpeedBooster, LuckyBooster, PowerBooster, TradeBooster, BonusBooster, DiscountBooster;
    Logic::Models::Game::Items::ChestItem Chest;
    Item Products[2];
    // Indexed by industry and then by step: Producers[1][0] is "StoneProducer0", which makes
    // "Stone".
    IndustryItem Producers[2][3];
    Logic::Models::Game::IndustryModel Industries[2];
    Logic::Models::Game::Science::RarityConfig Rarity;
    Logic::Models::Game::Science::CardItem Cards[2];
    // This item and OfflineCard stay unnamed and unlinked unless a test calls AddOfflineCard.
    Item OfflineBooster;
    Logic::Models::Game::Science::CardItem OfflineCard;
    Logic::Models::Game::ManagerConfig GoldConfig;
    Logic::Models::Game::TradeManagerConfig TradeConfig;
    Logic::Models::Game::Science::ScienceManagerConfig ScienceConfig;
    Logic::Models::Game::Ranks::RankConfig Ranks[2];
    Logic::Models::Game::Ranks::RankManagerConfig RankConfig;
    Logic::Models::Game::WorldModel MainWorld;
    Logic::Models::Game::WorldModel EventWorld;
    Logic::Models::Game::Events::EventSchedulerConfig Schedule;
    Logic::Game::BattlePass::BattlePassConfig BattlePass;
    Logic::Models::Game::GameModel Game;
    std::deque<Logic::Models::Game::Ranks::MissionModel> Missions;

private:
    static void Name(Logic::Models::Base::Model& model, const std::string& name) { model.Name = name; }

    // The producers come as a reference to an array of exactly three, so an array of another
    // length does not compile and the fixed loop below cannot run past its end.
    void BuildIndustry(Logic::Models::Game::IndustryModel& industry, Item& product, IndustryItem (&producers)[3], const std::string& name) {
        Name(industry, name + "Industry");
        Name(product, name);
        industry.TradeAmount = std::make_shared<Logic::Game::BigNumber>(1);
        industry._industryItems.emplace();
        for (int i = 0; i < 3; ++i) {
            IndustryItem& producer = producers[i];
            Name(producer, name + "Producer" + std::to_string(i));
            const Item* made = i == 0 ? &product : static_cast<const Item*>(&producers[i - 1]);
            producer.Production = Amount(made, 1);
            // Time and price grow with the step: 3, 6 and 9 seconds, and 5, 10 and 15 Coins, while
            // the output stays at one unit.
            producer.ProductionTime = ::Platform::TimeSpan::FromSeconds(3 * (i + 1));
            producer._cost = Logic::Game::ItemAmountList(std::vector<Logic::Game::ItemAmountPtr>{Amount(&Coins, 5 * (i + 1))});
            producer.ScienceAmount = std::make_shared<Logic::Game::BigNumber>(1);
            industry._industryItems->push_back(&producer);
        }
        // The loop runs over the addresses of the fields, so the assignment changes the industry
        // itself, and each boost gets a number object of its own.
        for (auto* boost : {&industry.DefaultSpeedBoost, &industry.DefaultPowerBoost, &industry.DefaultDiscountBoost,
                            &industry.DefaultChancePowerBoost})
            *boost = std::make_shared<Logic::Game::BigNumber>(1);
        industry.DefaultChanceBoost = std::make_shared<Logic::Game::BigNumber>(0);
        industry.IndustryItem = &product;
    }

    // Both worlds point to the same industries, ranks, science config and boosters and differ in
    // name alone. A change to one of these, say to Ranks[0], therefore shows in the main world and
    // in the event world.
    void FillWorld(Logic::Models::Game::WorldModel& world, const std::string& name) {
        Name(world, name);
        world.RankConfig = &RankConfig;
        world.ScienceConfig = &ScienceConfig;
        world.TradeConfig = &TradeConfig;
        world._industryConfigs = std::vector<const Logic::Models::Game::IndustryModel*>{&Industries[0], &Industries[1]};
        world.SpeedBooster = &SpeedBooster;
        world.LuckyBooster = &LuckyBooster;
        world.PowerBooster = &PowerBooster;
        world.TradeBooster = &TradeBooster;
        world.BonusBooster = &BonusBooster;
        world.DiscountBooster = &DiscountBooster;
        // One rarity fills all four tiers, so editing its costs changes them for every tier at
        // once.
        world.Common = world.Rare = world.Epic = world.Supreme = &Rarity;
        world.TrophyItem = &Trophy;
    }
};

}  // namespace LegacyTests
