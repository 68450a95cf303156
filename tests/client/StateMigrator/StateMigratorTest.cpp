/*
 * Migrates hand-built saves of the old layout into fresh player states and checks what arrives.
 * The fixture's Migrate creates a new state from a small balance and a fixed clock, runs the
 * migration on it and returns the compensation, while the migrated state stays in the fixture for
 * inspection. Most tests start from a minimal valid old save and edit a few members, either to
 * vary one amount or to break one path. Later tests check which texts count as old saves, and feed
 * real output of the old serializer through parsing and migration.
 */
#include "StateMigrator/StateMigrator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameLogic/StateFactory.h"
#include "Logic/Game/BattlePass/BattlePassManager.h"
#include "Logic/Game/Industries/GoldStorage.h"
#include "Logic/Game/Industries/IndustryManager.h"
#include "Logic/Game/Rank/RankManager.h"
#include "Logic/Game/Rank/RankMission.h"
#include "Logic/Game/Science/ScienceManager.h"
#include "Logic/Game/WorldState.h"
#include "Protobuf/ProtoSerializer.h"
#include "errors/Error.h"
#include "json/Json.h"
#include "log/EngineLog.h"
#include "log/Log.h"
#include "support/MemoryResourceFolder.h"
#include "support/LegacyWorld.h"
#include "time/ManualClock.h"

namespace {

using Document = StateMigrator::Document;
using Scripts::Utils::MathUtils::BigDouble;
using NewLogic::TypedEntities::Features;
using TypedEntities::ItemId;
using TypedEntities::Level;

// Ten ranks, the missions of ranks 1 and 3, two researchers, the battle pass from rank 4 and events
// from rank 6.
Balance::GameBalance SmallBalance() {
    Balance::GameBalance balance;
    balance.MiscBalance.emplace();
    balance.MiscBalance->SoftCurrencyId = ItemId("science");
    balance.MiscBalance->HardCurrencyId = ItemId("hardcurrency");
    balance.MiscBalance->LteRankUnlock = Level(6);
    balance.Ranks.emplace();
    // Rank 10 is the last one, which is where an absurdly high old rank ends up.
    for (int rank = 1; rank <= 10; ++rank) {
        Balance::RankData data;
        data.Rank = Level(rank);
        balance.Ranks->push_back(data);
    }
    balance.Missions.emplace();
    // "m2" stands between the two missions of rank 3, so the selection must go by rank and cannot
    // take a run of neighbours; the balance's order is kept.
    for (const auto& [id, rank] : std::vector<std::pair<const char*, int>>{{"m1", 1}, {"m3a", 3}, {"m2", 2}, {"m3b", 3}}) {
        Balance::MissionData mission;
        mission.Id = TypedEntities::MissionId(id);
        mission.Rank = Level(rank);
        balance.Missions->push_back(mission);
    }
    balance.Researchers.emplace();
    // There is deliberately no "rs0002", so a test can carry a researcher that the balance does
    // not know.
    for (const char* id : {"rs0001", "rs0095"}) {
        Balance::ResearcherData researcher;
        researcher.Id = ItemId(id);
        balance.Researchers->push_back(researcher);
    }
    balance.Resources.emplace();
    Balance::ResourceData hard;
    hard.Id = ItemId("hardcurrency");
    hard.SharedData = true;
    // Does not survive the migration: a save with nothing to pay ends at 100 hard currency, not
    // 105.
    hard.StartingQty = 5;
    Balance::ResourceData science;
    science.Id = ItemId("science");
    // Is added to the old amount, unlike the hard currency's: 2500 old science becomes 2510.
    science.StartingQty = 10;
    balance.Resources->push_back(hard);
    balance.Resources->push_back(science);
    balance.SpecOpsSystemConfig.emplace();
    balance.SpecOpsSystemConfig->SpecOpsUnlockRank = Level(4);
    balance.SpecOpsRewardTrackSystemConfig.emplace();
    balance.SpecOpsRewardTrackSystemConfig->RewardTrackDurationInDays = 7;
    return balance;
}

// Writes a big number as the old save holds it, mantissa times ten to the exponent: Old(1.2347, 3)
// is 1234.7.
Document Old(double mantissa, std::int64_t exponent) { return {{"_mantissa", mantissa}, {"_exponent", exponent}}; }

// An old save at rank 1 with nothing collected, no researchers and no industries.
Document OldSave() {
    Document researchers = Document::array();
    Document missions = Document::array();
    return {
        {"GoldStorage", {{"StoreItem", {{"Amount", Old(0, 0)}}}}},
        {"MainState",
         {{"RankManager", {{"StoreItem", {{"Amount", Old(1, 0)}}}, {"_missions", missions}}},
          {"ScienceManager", {{"StoreItem", {{"Amount", Old(0, 0)}}}, {"_researchers", researchers}}},
          {"_industryManagers", Document::array()}}},
        {"_features", Document::array()},
    };
}

// The rank has no field of its own in the old layout: it is the amount of the rank manager's store
// item, which is why it can be fractional, negative or huge.
void SetRank(Document& save, Document amount) { save["MainState"]["RankManager"]["StoreItem"]["Amount"] = std::move(amount); }

void AddMissions(Document& save, int collected) {
    auto& missions = save["MainState"]["RankManager"]["_missions"];
    // One mission that is merely started always goes in first. It must not be paid for, so a count
    // of all entries would give too much.
    missions.push_back({{"_state", "Started"}});
    for (int i = 0; i < collected; ++i) missions.push_back({{"_state", "Collected"}});
}

// Level and cards are separate: the level says how many steps were already paid for in cards, the
// amount how many cards are left over.
void AddResearcher(Document& save, const char* config, std::int64_t level, double cards) {
    save["MainState"]["ScienceManager"]["_researchers"].push_back(
        {{"_config", config}, {"Level", level}, {"StoreItem", {{"Amount", Old(cards, 0)}}}});
}

class StateMigratorTest : public ::testing::Test {
protected:
    BigDouble Migrate(const Document& save) {
        // Starting from a new state on each call keeps amounts from adding up between cases. It
        // also replaces the previous world, so references into the state must be taken after this
        // call.
        state = GameLogic::StateFactory::CreateNewState(balance, clock);
        // An out parameter of the migration; it starts at zero so that the return value is this
        // run's compensation alone.
        BigDouble compensation = BigDouble::Zero;
        StateMigrator::MigrateState(state, balance, save, compensation, resources);
        return compensation;
    }
    // Uses at(), so a missing entry throws instead of reading as zero.
    BigDouble Hard() const { return state.Common->CommonResources->at(ItemId("hardcurrency")); }

    Balance::GameBalance balance = SmallBalance();
    Platform::ManualClock clock{Platform::DateTime(2026, 5, 1, 0, 0, 0, Platform::DateTimeKind::Utc)};
    // Starts empty; tutorials are found by the names of files in here, so tests that expect some
    // add them first.
    Support::MemoryResourceFolder resources;
    PlayerState::State state;
};

TEST_F(StateMigratorTest, CompensationRankAndHardCurrency) {
    struct Case {
        std::string Name;
        std::function<void(Document&)> Edit;
        double Compensation;
        int Rank;
        double Hard;
    };
    // The base payment is 100. A "Unique" researcher pays 8 for each card, spent or left: level 3
    // with 4 cards is 1 + 2 for the two steps plus 4, so 7 * 8 = 56 and 156 in all. Level 15 gives
    // (9588 + 5000) * 8 = 116704, and level 40 has 26 steps of 5000, so (9588 + 130000) * 8 =
    // 1116704. Old hard currency goes to the balance but not into the compensation: 1234.7 is
    // floored to 1234, and 1234 + 102 = 1336.
    const std::vector<Case> cases = {
        {"nothing to pay", [](Document&) {}, 100, 1, 100},
        {"2 missions at rank 7", [](Document& s) { SetRank(s, Old(7, 0)); AddMissions(s, 2); }, 106, 7, 106},
        {"2 missions at rank 5", [](Document& s) { SetRank(s, Old(5, 0)); AddMissions(s, 2); }, 102, 5, 102},
        {"unique at level 3 with 4 cards", [](Document& s) { AddResearcher(s, "Unique", 3, 4); }, 156, 1, 156},
        {"unique at level 1 with 0 cards", [](Document& s) { AddResearcher(s, "Unique", 1, 0); }, 100, 1, 100},
        // 13 steps of the table (9588 cards) and one of 5000, times 8.
        {"unique at level 15", [](Document& s) { AddResearcher(s, "Unique", 15, 0); }, 116804, 1, 116804},
        {"unique at level 40", [](Document& s) { AddResearcher(s, "Unique", 40, 0); }, 1116804, 1, 1116804},
        {"only the first unique", [](Document& s) { AddResearcher(s, "Unique", 2, 0); AddResearcher(s, "Unique", 3, 0); }, 108, 1, 108},
        {"old hard currency floored, not compensation",
         [](Document& s) { s["GoldStorage"]["StoreItem"]["Amount"] = Old(1.2347, 3); AddMissions(s, 1); }, 102, 1, 1336},
        {"exponent as text", [](Document& s) { s["GoldStorage"]["StoreItem"]["Amount"] = {{"_mantissa", 2}, {"_exponent", "2"}}; }, 100, 1, 300},
        {"rank 1e300 held to the last rank", [](Document& s) { SetRank(s, Old(1, 300)); AddMissions(s, 1); }, 101, 10, 101},
        {"rank -3 held to rank 1", [](Document& s) { SetRank(s, Old(-3, 0)); AddMissions(s, 1); }, 102, 1, 102},
        {"rank 7.9 truncated", [](Document& s) { SetRank(s, Old(7.9, 0)); }, 100, 7, 100},
    };
    for (const auto& c : cases) {
        // Each case edits its own copy, since the edits append to lists and would otherwise pile
        // up.
        Document save = OldSave();
        c.Edit(save);
        EXPECT_EQ(Migrate(save), BigDouble(c.Compensation)) << c.Name;
        EXPECT_EQ(state.MainWorld->Rank, Level(c.Rank)) << c.Name;
        EXPECT_EQ(Hard(), BigDouble(c.Hard)) << c.Name;
    }
}

TEST_F(StateMigratorTest, CopiesResearchersIndustriesFeaturesTutorialsBattlePassAndStatistics) {
    // At rank 4 the scenarios of levels 1 to 3 count as completed. Level 10 is too high, and
    // "intro", "lvlx-odd" and "lvl2" lack the "lvl", number and dash form, so they are passed
    // over.
    for (const char* name : {"lvl1-first-tap", "lvl2-trade", "lvl3-cards", "lvl10-late", "intro", "lvlx-odd", "lvl2"})
        resources.Add(std::string("Tutorial/Scenarios/") + name + ".json", "{}");
    Document save = OldSave();
    SetRank(save, Old(4, 0));
    save["MainState"]["ScienceManager"]["StoreItem"]["Amount"] = Old(2.5, 3);
    // The old config names map to ids that do not follow their digits: T01 becomes rs0001, but T11
    // becomes rs0095.
    AddResearcher(save, "ResearcherI1T01", 4, 12);
    AddResearcher(save, "ResearcherI1T11", 2, 3);
    AddResearcher(save, "ResearcherI1T02", 9, 99);  // rs0002: not in this balance
    // A name outside the pattern is skipped as well, and must not stop the ones that follow.
    AddResearcher(save, "SomethingElse", 9, 99);
    auto& industries = save["MainState"]["_industryManagers"];
    industries.push_back({{"_isUnlocked", true}, {"_config", "Farm"}});
    // The text "True" does not unlock an industry: only "farm" arrives. The premium flag below is
    // read more loosely and does accept a text.
    industries.push_back({{"_isUnlocked", "True"}, {"_config", "Mine"}});
    industries.push_back({{"_isUnlocked", false}, {"_config", "Port"}});
    // A repeated name counts once, and an unknown one is still listed in the log but adds no bit.
    save["_features"] = {"Kingdom", "Kingdom", "Shop", "Unknown"};
    save["BattlePass"] = {{"IsPremium", "true"}};
    save["RvAdWatched"] = 12;
    // 2^40 is 1099511627776, beyond a 32-bit int, so it is held to 2147483647 rather than cut to
    // its low bits, which would give 0.
    save["PaymentsCount"] = std::uint64_t{1} << 40;  // held to int
    // 3.6 * 10^3 is 3600 seconds.
    save["PlayedSeconds"] = Old(3.6, 3);

    // Must be in place before the migration runs, because the checks below read the lines it logs.
    Platform::ScopedEngineLogCapture log;
    Migrate(save);

    const auto& world = *state.MainWorld;
    EXPECT_EQ(world.Researchers->at(ItemId("rs0001"))->Level, Level(4));
    EXPECT_EQ(world.Resources->at(ItemId("rs0001")), BigDouble(12));
    EXPECT_EQ(world.Researchers->at(ItemId("rs0095"))->Level, Level(2));
    EXPECT_EQ(world.Resources->at(ItemId("rs0095")), BigDouble(3));
    // An unknown researcher leaves neither a level nor cards behind; cards without a researcher
    // would be a resource that the balance cannot explain.
    EXPECT_FALSE(world.Researchers->contains(ItemId("rs0002")));
    EXPECT_FALSE(world.Resources->contains(ItemId("rs0002")));
    EXPECT_TRUE(log.Contains("[MIGRATION] Researcher ResearcherI1T02 => rs0002 is not in the balance, skipped"));

    // 2.5 * 10^3 from the old save plus the starting 10.
    EXPECT_EQ(world.Resources->at(ItemId("science")), BigDouble(2510));
    EXPECT_EQ(*world.UnlockedIndustries, PlayerState::Industries::IndustriesStatus{ItemId("farm")});
    // The list exists but is empty, which differs from having no list.
    EXPECT_TRUE(world.Missions->empty());  // no mission of rank 4

    // Trades and Store from the names, then Missions, Amount, Researchers and the battle pass by rank.
    EXPECT_EQ(static_cast<std::int64_t>(state.Common->ActiveFeatures), 10 | 513 | 4 | 64);
    EXPECT_TRUE(log.Contains("[MIGRATION] Migrate features Kingdom;Shop;Unknown => 10"));
    std::vector<std::string> tutorials;
    // value_or turns an id without a value into an empty text, so a bad entry shows up as a
    // mismatch in the comparison instead of throwing.
    for (const auto& id : *state.Common->CompletedTutorials) tutorials.push_back(id.Value().value_or(""));
    EXPECT_EQ(tutorials, (std::vector<std::string>{"lvl1-first-tap", "lvl2-trade", "lvl3-cards"}));

    const auto& specOps = *state.Common->SpecOps;
    EXPECT_TRUE(specOps.IsEnabled);
    EXPECT_TRUE(specOps.IsPremium);
    EXPECT_EQ(specOps.BattlePassLevel, Level(1));
    // Seven days of 86400 s, which is 604800, counted from zero and not from the clock's date in
    // 2026.
    EXPECT_EQ(specOps.EndTime, TypedEntities::TimeStamp(7 * 86400.0));
    EXPECT_TRUE(log.Contains("[MIGRATION] BP premium : True"));

    const auto& stats = *state.Common->Stats;
    EXPECT_EQ(stats.RewardedWatched, 12);
    EXPECT_EQ(stats.Iaps, 2147483647);
    EXPECT_EQ(stats.Played, TypedEntities::TimeStamp(3600.0));
    EXPECT_TRUE(log.Contains("[MIGRATION] Apply base state hard 0"));
}

// One save is migrated twice with different ranks, so that the differences come from the rank
// alone.
TEST_F(StateMigratorTest, MissionsOfTheRankAndTheEventsFeatureFollowTheRank) {
    Document save = OldSave();
    SetRank(save, Old(3, 0));
    save["BattlePass"] = {{"IsPremium", true}};
    Migrate(save);
    std::vector<std::string> missions;
    for (const auto& mission : *state.MainWorld->Missions) {
        missions.push_back(mission->Id.Value().value_or(""));
        // Missions of the current rank start over as Hidden; progress in the old save does not
        // carry across.
        EXPECT_EQ(mission->Status, PlayerState::Missions::MissionStatus::Hidden);
    }
    // "m2" lies between these two in the balance and is left out.
    EXPECT_EQ(missions, (std::vector<std::string>{"m3a", "m3b"}));
    // Below the battle pass's rank its state stays as the new state made it.
    EXPECT_FALSE(state.Common->SpecOps->IsEnabled);
    EXPECT_FALSE(state.Common->SpecOps->IsPremium);

    SetRank(save, Old(6, 0));
    // Runs on a new state, so nothing of the rank 3 run is left in the features or the battle
    // pass.
    Migrate(save);
    // The old save lists no features, so the whole mask comes from rank 6. It includes the bits 2
    // and 8, which make up the 10 that an earlier test got from names at rank 4.
    EXPECT_EQ(static_cast<std::int64_t>(state.Common->ActiveFeatures), 513 | 2 | 12 | 32 | 64 | 128);
    EXPECT_TRUE(state.Common->SpecOps->IsPremium);
}

TEST_F(StateMigratorTest, BrokenOldSavesFailWithTheOldMessages) {
    Document save = OldSave();
    // Removes a middle part of the path. The message still gives the full path that was asked for,
    // not the part where the search stopped.
    save["GoldStorage"].erase("StoreItem");
    try {
        Migrate(save);
        FAIL() << "no error";
    } catch (const Platform::Error& error) {
        EXPECT_EQ(error.Message(), "Illegal path GoldStorage/StoreItem/Amount");
    }

    struct Case {
        std::string Name;
        std::function<void(Document&)> Edit;
        // Each case brings its own check because the kind of error differs: a wrong type, a
        // missing key and an unreadable text are told apart.
        std::function<void(const Document&)> Check;
    };
    // Beyond the error type, this requires that the failure was logged before it left the
    // migration. The capture is local, so lines of one case cannot satisfy the next.
    const auto throwsCast = [this](const Document& s) {
        Platform::ScopedEngineLogCapture log;
        EXPECT_THROW(Migrate(s), Platform::InvalidCastError);
        EXPECT_TRUE(log.Contains("[MIGRATION] exception"));
    };
    // The premium cases raise the rank to 4, where the battle pass opens; at rank 1 its state is
    // left alone and the bad value would not matter. A number is a wrong type, while "yes" is a
    // text with the right type and an unreadable value, hence two different errors.
    const std::vector<Case> cases = {
        {"missions not a list", [](Document& s) { s["MainState"]["RankManager"]["_missions"] = "none"; }, throwsCast},
        {"level as text", [](Document& s) { AddResearcher(s, "Unique", 1, 0); s["MainState"]["ScienceManager"]["_researchers"][0]["Level"] = "3"; }, throwsCast},
        {"premium as a number", [](Document& s) { SetRank(s, Old(4, 0)); s["BattlePass"] = {{"IsPremium", 1}}; }, throwsCast},
        {"path through a number", [](Document& s) { s["GoldStorage"] = {{"StoreItem", 5}}; },
         [this](const Document& s) { EXPECT_THROW(Migrate(s), Platform::Error); }},
        {"no level", [](Document& s) { AddResearcher(s, "Unique", 1, 0); s["MainState"]["ScienceManager"]["_researchers"][0].erase("Level"); },
         [this](const Document& s) { EXPECT_THROW(Migrate(s), Platform::KeyNotFoundError); }},
        {"no exponent", [](Document& s) { s["GoldStorage"]["StoreItem"]["Amount"].erase("_exponent"); },
         [this](const Document& s) { EXPECT_THROW(Migrate(s), Platform::KeyNotFoundError); }},
        {"premium text not a boolean", [](Document& s) { SetRank(s, Old(4, 0)); s["BattlePass"] = {{"IsPremium", "yes"}}; },
         [this](const Document& s) { EXPECT_THROW(Migrate(s), Platform::FormatError); }},
    };
    for (const auto& c : cases) {
        // The checks sit in shared lambdas that do not know the case, so the trace is what puts
        // its name into a failure.
        SCOPED_TRACE(c.Name);
        Document broken = OldSave();
        c.Edit(broken);
        c.Check(broken);
    }
}

// Old saves are outside input: the log and the error name the field and the kind of value only.
TEST_F(StateMigratorTest, PremiumTextOfTheOldSaveNeverReachesTheLog) {
    Document save = OldSave();
    SetRank(save, Old(4, 0));
    {
        // Spaces around the word and mixed case are accepted. The log then prints the parsed
        // value, "True", and not the text from the save.
        save["BattlePass"] = {{"IsPremium", "  tRuE "}};
        Platform::ScopedEngineLogCapture log;
        Migrate(save);
        EXPECT_TRUE(state.Common->SpecOps->IsPremium);
        EXPECT_TRUE(log.Contains("[MIGRATION] BP premium : True"));
        EXPECT_FALSE(log.Contains("tRuE"));
    }
    {
        save["BattlePass"] = {{"IsPremium", "token-8d1f"}};
        // A second capture in its own scope, so it holds lines of this run only.
        Platform::ScopedEngineLogCapture log;
        try {
            Migrate(save);
            // Unlike FAIL this does not return, so the check of the log below still runs.
            ADD_FAILURE() << "no error";
        } catch (const Platform::FormatError& error) {
            // The message says where the value was and what was wrong with it, but does not quote
            // it.
            EXPECT_EQ(error.Message(), "BattlePass/IsPremium holds a text that is not a valid Boolean.");
        }
        EXPECT_FALSE(log.Contains("token-8d1f"));
    }
}

TEST_F(StateMigratorTest, IsOldSaveOnlyForTheOldLayout) {
    // Looking like JSON is not enough: an empty object and a list both parse, and are then turned
    // down by the layout check.
    EXPECT_FALSE(StateMigrator::IsOldSave(StateMigrator::ParseOldSave("{}")));
    EXPECT_FALSE(StateMigrator::IsOldSave(StateMigrator::ParseOldSave("[]")));
    // Both members are present, but GoldStorage is a number; the names alone do not make an old
    // save.
    EXPECT_FALSE(StateMigrator::IsOldSave(StateMigrator::ParseOldSave(R"({"MainState":{},"GoldStorage":3})")));
    // Guards the important direction: a state written by the current code must not be taken for an
    // old save and migrated again.
    EXPECT_FALSE(StateMigrator::IsOldSave(StateMigrator::ParseOldSave(GameLogic::StateFactory::CreateNewState(balance, clock).ToJson())));
    EXPECT_TRUE(StateMigrator::IsOldSave(StateMigrator::ParseOldSave(OldSave().dump())));
    // A text cut off in the middle is an error already in parsing, not a document that is merely
    // not old.
    EXPECT_THROW(StateMigrator::ParseOldSave("{\"MainState\":"), Platform::FormatError);
}

// The old game read its saves leniently; what it read is read here too, with one warning for a
// tail after the root, while new-save readers stay strict.
TEST_F(StateMigratorTest, ParseOldSaveIgnoresATailAndTakesARepeatedMemberLater) {
    Platform::ScopedLogCapture log;
    // Combines both oddities in one text: "PaymentsCount" appears twice, and " ..." follows the
    // closing brace.
    const Document tree = StateMigrator::ParseOldSave(R"({"MainState":{},"GoldStorage":{},"PaymentsCount":1,"PaymentsCount":2} ...)");
    EXPECT_TRUE(StateMigrator::IsOldSave(tree));
    // The later of the two values wins.
    EXPECT_EQ(tree.at("PaymentsCount"), 2);
    // The one line is for the tail; the repeated member passes without a warning.
    EXPECT_EQ(log.Lines().size(), 1u);
    // The same two oddities, tried one at a time, are refused by the ordinary parser.
    EXPECT_THROW(Platform::Json::Parse(R"({"a":1} ...)"), Platform::FormatError);
    EXPECT_THROW(Platform::Json::Parse(R"({"a":1,"a":2})"), Platform::FormatError);
}

// The old game's own JSON writer gives the layout the migration reads.
TEST_F(StateMigratorTest, ReadsAPlayedStateAsTheOldJsonWriterWritesIt) {
    using Logic::Game::BigNumber;
    LegacyTests::LegacyWorld world;
    // The names are set before Setup builds the game from them, and are the ones the migration
    // maps to rs0001 and rs0095.
    world.Cards[0].Name = "ResearcherI1T01";
    world.Cards[1].Name = "ResearcherI1T11";
    world.Industries[0].Name = "Farm";
    auto old = world.Setup();
    // Replaces the whole number object rather than changing it in place, so units that might share
    // one are not altered together.
    const auto amount = [](const Logic::Game::Industries::IndustryUnit& unit, double value) {
        unit.StoreItem()->Amount = std::make_shared<BigNumber>(value);
    };
    // The half is there to be floored: 40 arrives in the check below.
    amount(*old->GoldStorage, 40.5);
    auto& main = *old->MainState;
    amount(*main.RankManager, 4);  // the pass opens at rank 4 in this balance
    // The list is unset until this call; pushing without it would go through an empty optional.
    main.RankManager->_missions.emplace();
    for (int i = 0; i < 2; ++i) {
        auto mission = std::make_shared<Logic::Game::Rank::OwnMission>();
        mission->_state = Logic::Game::Rank::RankMission::State::Collected;
        main.RankManager->_missions->push_back(mission);
    }
    amount(*main.ScienceManager, 250);
    auto& researchers = *main.ScienceManager->_researchers;
    researchers[0]->Level = 4;
    amount(*researchers[0], 12);
    researchers[1]->Level = 2;
    amount(*researchers[1], 3);
    auto industry = Logic::Game::Industries::MainIndustryManager::Create(*old, &world.Industries[0]);
    industry->_isUnlocked = true;
    main._industryManagers = std::vector<std::shared_ptr<Logic::Game::Industries::IndustryManager>>{industry};
    old->BattlePass->IsPremium = true;
    old->_features = std::vector<Logic::Game::LockFeatures>{Logic::Game::LockFeatures::Kingdom, Logic::Game::LockFeatures::Shop};

    // The complete chain: the old object graph is written by its own serializer, and that text is
    // parsed as an old save. A renamed member on either side would break here, while the
    // hand-built saves would not notice.
    const Document save = StateMigrator::ParseOldSave(Protobuf::ProtoSerializer::Instance().SerializeAsJson(Protobuf::ProtoValue(Protobuf::ObjectPtr(old)), nullptr));
    // A text not recognised as old would make the remaining checks meaningless, so the test stops
    // here.
    ASSERT_TRUE(StateMigrator::IsOldSave(save));
    Platform::ScopedEngineLogCapture log;
    const BigDouble compensation = Migrate(save);

    const auto& migrated = *state.MainWorld;
    EXPECT_EQ(migrated.Rank, Level(4));
    // The amount paid is taken from the run rather than pinned; what is checked is that exactly
    // the floored 40 is added to it.
    EXPECT_EQ(Hard(), BigDouble(40) + compensation);
    // 250 from the old game plus the starting 10.
    EXPECT_EQ(migrated.Resources->at(ItemId("science")), BigDouble(260));
    EXPECT_EQ(migrated.Researchers->at(ItemId("rs0001"))->Level, Level(4));
    EXPECT_EQ(migrated.Resources->at(ItemId("rs0001")), BigDouble(12));
    EXPECT_EQ(migrated.Researchers->at(ItemId("rs0095"))->Level, Level(2));
    EXPECT_EQ(migrated.Resources->at(ItemId("rs0095")), BigDouble(3));
    EXPECT_EQ(*migrated.UnlockedIndustries, PlayerState::Industries::IndustriesStatus{ItemId("farm")});
    // Enum values set in code come out as the names that the migration looks up, with the same
    // mask of 10 as from hand-written names.
    EXPECT_TRUE(log.Contains("[MIGRATION] Migrate features Kingdom;Shop => 10"));
    EXPECT_TRUE(state.Common->SpecOps->IsPremium);
}

}  // namespace

// An old game saved before its world was ever loaded has no mission list and no industry managers:
// it migrates to a new player's world, with the welcome bonus alone. Missing only one of them, or
// both above rank 1, is a damaged save and still fails.
TEST_F(StateMigratorTest, AGameNeverLoadedMigratesToANewPlayersWorld) {
    LegacyTests::LegacyWorld world;
    world.Cards[0].Name = "ResearcherI1T01";
    world.Cards[1].Name = "ResearcherI1T11";
    const Document save = StateMigrator::ParseOldSave(
        Protobuf::ProtoSerializer::Instance().SerializeAsJson(Protobuf::ProtoValue(Protobuf::ObjectPtr(world.Setup())), nullptr));
    // Confirms the premise: the old writer leaves unset lists out altogether. If it wrote empty
    // lists, the test would pass through the ordinary path and prove nothing.
    ASSERT_FALSE(save["MainState"]["RankManager"].contains("_missions"));
    ASSERT_FALSE(save["MainState"].contains("_industryManagers"));

    Platform::ScopedEngineLogCapture log;
    EXPECT_EQ(Migrate(save), BigDouble(100));
    // Made from the same balance and clock, so any difference from the migrated world comes from
    // the migration.
    const PlayerState::State fresh = GameLogic::StateFactory::CreateNewState(balance, clock);
    const auto& migrated = *state.MainWorld;
    EXPECT_EQ(migrated.Rank, Level(1));
    // Again 100 and not 105, so the welcome bonus replaces the starting quantity here too.
    EXPECT_EQ(Hard(), BigDouble(100));
    EXPECT_EQ(*migrated.UnlockedIndustries, *fresh.MainWorld->UnlockedIndustries);
    EXPECT_EQ(*migrated.Resources, *fresh.MainWorld->Resources);
    // Level 0 throughout: the old game's cards are named after known researchers, but none of them
    // was raised.
    for (const auto& [id, researcher] : *migrated.Researchers) EXPECT_EQ(researcher->Level, Level(0)) << id.Value().value_or("");
    // Just "m1", the one mission of rank 1 in this balance.
    ASSERT_EQ(migrated.Missions->size(), 1u);  // the rank's missions, as for every migrated save
    EXPECT_TRUE(log.Contains("[MIGRATION] The old game was never loaded: no missions and no industries to carry over"));
    EXPECT_TRUE(log.Contains("[MIGRATION] Apply hard for completed missions 0 = 0"));

    struct Case {
        const char* Name;
        std::function<void(Document&)> Edit;
        const char* Message;
    };
    // Each edit damages a save that is otherwise complete. At rank 3 the absence of both lists is
    // no longer excused, and the missions are the first to be reported. These paths start below
    // MainState, unlike the full GoldStorage path in the earlier test.
    const std::vector<Case> damaged = {
        {"no missions alone", [](Document& s) { s["MainState"]["RankManager"].erase("_missions"); }, "Illegal path RankManager/_missions"},
        {"no industries alone", [](Document& s) { s["MainState"].erase("_industryManagers"); }, "Illegal path _industryManagers"},
        {"neither at rank 3",
         [](Document& s) { SetRank(s, Old(3, 0)); s["MainState"]["RankManager"].erase("_missions"); s["MainState"].erase("_industryManagers"); },
         "Illegal path RankManager/_missions"},
    };
    for (const auto& c : damaged) {
        Document broken = OldSave();
        c.Edit(broken);
        try {
            Migrate(broken);
            // Records the failure without leaving the loop, so the remaining cases are still
            // tried.
            ADD_FAILURE() << c.Name << ": no error";
        } catch (const Platform::Error& error) {
            EXPECT_EQ(error.Message(), c.Message) << c.Name;
        }
    }
}
