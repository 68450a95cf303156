/*
 * Checks the save format of the player state in both directions: states built by hand are written
 * as JSON, read back and compared member by member, and malformed text must be refused with an
 * error that names the member path. FilledWorld and FilledCommon make the records, FilledState
 * joins them and LargerState adds to the result. The numbers expected in many tests come from
 * these builders, so a value changed there has to be changed in the tests' literals and in the
 * stored save file as well.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "PlayerState/State.h"
#include "errors/Error.h"
#include "json/Json.h"
#include "time/LocalTimeZone.h"
#include "time/ManualClock.h"

namespace {

using namespace PlayerState;
using Platform::DateTime;
using Platform::DateTimeKind;
using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
using TypedEntities::Level;
using TypedEntities::TimeStamp;
using Missions::MissionStatus;

// Deep comparison of two state trees through their field lists: pointers are followed, containers
// compared element by element, and the failure names the member path. DateTimes also compare kinds.
template <typename T>
void ExpectSame(const T& a, const T& b, const std::string& path) {
    namespace D = Platform::Json::Detail;
    // The order of the branches matters. Shared pointers have an == of their own that compares
    // addresses, so they and the containers holding them must be caught before the general ==
    // branch, or two equal trees would be reported as different.
    if constexpr (Platform::Json::Record<T>) {
        // The fold visits the listed fields one by one and extends the path with each name:
        // "State", "State.MainWorld", "State.MainWorld.Rank". A member that is not in the type's
        // field list is not compared.
        std::apply([&](const auto&... field) { (ExpectSame(a.*field.Pointer, b.*field.Pointer, path + "." + std::string(field.Name)), ...); },
                   Platform::Json::Fields<T>::List);
    } else if constexpr (D::IsSharedPtr<T>::value || D::IsOptional<T>::value) {
        // Both sides must be set or both empty. A failed ASSERT leaves this call only, so a null
        // is never followed on one side while the comparison goes on with the next member.
        ASSERT_EQ(static_cast<bool>(a), static_cast<bool>(b)) << path;
        if (a) ExpectSame(*a, *b, path);
    } else if constexpr (D::VectorLike<T>) {
        // Has to come before the loop, which indexes b with a's size.
        ASSERT_EQ(a.size(), b.size()) << path;
        for (std::size_t i = 0; i < a.size(); ++i) ExpectSame(a[i], b[i], path + "[" + std::to_string(i) + "]");
    } else if constexpr (D::MapLike<T>) {
        ASSERT_EQ(a.size(), b.size()) << path;
        // The two maps are walked in step. Equal sizes keep j inside b, and the key check in the
        // loop stops the walk at the first place where the keys part.
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
            ASSERT_TRUE(i->first == j->first) << path;
            ExpectSame(i->second, j->second, path + "[" + D::KeyToText(i->first) + "]");
        }
    } else if constexpr (std::is_same_v<T, DateTime>) {
        EXPECT_EQ(a.Ticks(), b.Ticks()) << path;
        EXPECT_EQ(a.Kind(), b.Kind()) << path;
    } else if constexpr (requires { a == b; }) {
        EXPECT_TRUE(a == b) << path;
    } else {
        // Value types without equality (quantities, prices) compare by their JSON form.
        EXPECT_EQ(Platform::Json::Write(a).dump(), Platform::Json::Write(b).dump()) << path;
    }
}

// Shorthand for make_shared. Called without arguments it value-initialises the object, so plain
// members without a default of their own start at zero.
template <typename T, typename... Args>
std::shared_ptr<T> Make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

std::shared_ptr<Missions::MissionStateData> Mission(const char* id, MissionStatus status, double counter) {
    auto mission = Make<Missions::MissionStateData>();
    mission->Id = TypedEntities::MissionId(id);
    mission->Status = status;
    mission->Counter = counter;
    return mission;
}

// The rank is the one difference between the two worlds of a filled state. The records are created
// anew on each call, so a test can change one world without touching the other.
std::shared_ptr<WorldState> FilledWorld(int rank) {
    auto world = Make<WorldState>();
    world->Boost = Make<Boost>();
    world->Boost->EndTime = TimeStamp(5400);
    world->Rank = Level(rank);
    world->Time = Make<WorldTimeState>();
    // The 250 milliseconds make the fraction visible in the stored text, as ".2500000".
    world->Time->LastUpdate = DateTime(2026, 3, 29, 12, 30, 0, 250, DateTimeKind::Utc);
    world->Time->WorldTime = TimeStamp(123456.5);
    // Two missions are Completed, one Collected and one Started, which is what GetSmall's count of
    // 2 rests on. The counter 2.5e30 is far beyond a 64-bit integer.
    world->Missions = Make<Missions::MissionsStorage>(Missions::MissionsStorage{
        Mission("m1", MissionStatus::Completed, 10), Mission("m2", MissionStatus::Completed, 2.5e30),
        Mission("m3", MissionStatus::Collected, 1), Mission("m4", MissionStatus::Started, 0)});
    world->Resources = Make<Resource::ResourceStorage>();
    (*world->Resources)[ItemId("gold")] = BigDouble(1.5e25);
    (*world->Resources)[ItemId("mine")] = BigDouble(42);
    (*world->Resources)[ItemId("r_miner")] = BigDouble(7);
    world->Researchers = Make<Researchers::ResearcherStorage>();
    (*world->Researchers)[ItemId("r_miner")] = Make<Researchers::ResearcherStateData>(Researchers::ResearcherStateData{Level(3)});
    world->GeneratorStorage = Make<Generators::GeneratorStorage>();
    // "mine" gets its times, objective and status set, while "smelter" below keeps the defaults.
    // The save thus holds one full generator and one whose two times are left out.
    auto running = Make<Generators::GeneratorStateData>();
    running->StartTime = TimeStamp(100);
    running->EndTime = TimeStamp(160.25);
    running->LastCollectedObjective = 2;
    // Both flags together are stored as 3, so 4 is a bit the reader does not know; the refusal
    // tests use it.
    running->Status = Generators::GeneratorStatus::Visible | Generators::GeneratorStatus::Unlocked;
    (*world->GeneratorStorage)[ItemId("mine")] = running;
    (*world->GeneratorStorage)[ItemId("smelter")] = Make<Generators::GeneratorStateData>();
    world->Trades = Make<Trades::TradesStorage>(Trades::TradesStorage{{ItemId("ore"), 4}});
    // Given as mining, forge but stored as forge, mining: the order of insertion is not kept.
    world->UnlockedIndustries = Make<Industries::IndustriesStatus>(Industries::IndustriesStatus{ItemId("mining"), ItemId("forge")});
    world->StoreState = Make<Store::StoreState>();
    world->StoreState->FreeGachaStoreState = Make<Store::FreeGachaStoreState>();
    world->StoreState->FreeGachaStoreState->Index = 2;
    world->StoreState->FreeGachaStoreState->Current = ItemId("free_chest");
    world->StoreState->FreeGachaStoreState->LockTimes = {TimeStamp(300), TimeStamp(900)};
    world->StoreState->ResearcherStoreState = Make<Store::ResearcherStoreState>();
    world->StoreState->ResearcherStoreState->RefreshTime = TimeStamp(86400);
    auto deal = Make<Balance::Store::StoreData>();
    deal->ItemClass = Balance::Store::StoreItemType::Researcher;
    deal->Rewards = {Balance::Rewards::RewardData{Balance::Rewards::RewardType::Researcher, "r_miner", BigDouble(5)}};
    deal->IsBought = true;
    world->StoreState->ResearcherStoreState->StoreData = std::vector{deal};
    world->OfferState = Make<Offer::OfferState>();
    auto offer = Make<Offer::OfferSaveData>();
    offer->Type = Balance::Offer::OfferType::Weekend;
    offer->StoreItemId = TypedEntities::StoreItemId("weekend_pack");
    // A local date, in contrast to LastUpdate above, which is UTC. It is stored with the zone's
    // offset, so its text depends on the zone the fixture sets.
    offer->EndTime = DateTime(2026, 3, 29, 23, 59, 59, DateTimeKind::Local);
    offer->Profit = 300;
    // The second offer has nothing filled in, so the round trip also covers an offer at its
    // defaults.
    world->OfferState->Offers = {offer, Make<Offer::OfferSaveData>()};
    world->OfferState->OfferIndices = {{Balance::Offer::OfferType::Weekend, 1}, {Balance::Offer::OfferType::RankUp, 4}};
    return world;
}

std::shared_ptr<CommonState> FilledCommon() {
    auto common = Make<CommonState>();
    common->SpecOps = Make<SpecOps::SpecOpsState>();
    auto& pass = *common->SpecOps;
    pass.BattlePassLevel = Level(12);
    pass.SegmentIndex = 1;
    // The cast comes first because shifting a plain int by 40 would be undefined. Bit 40 is
    // 1099511627776, which a 32-bit field would lose.
    pass.Rewards = Make<SpecOps::SpecOpsRewardsState>(SpecOps::SpecOpsRewardsState{0b1011, std::int64_t{1} << 40});
    pass.DailyGifts = Make<SpecOps::SpecOpsDailyGiftsState>();
    pass.DailyGifts->GroupId = 3;
    pass.DailyGifts->Order = 17;
    pass.DailyGifts->RefreshTime = TimeStamp(-1);
    // One gift with an unlock time and one without: the first is stored with the member, the
    // second leaves it out.
    pass.DailyGifts->CurrentGifts = std::vector{
        Make<SpecOps::DailyGiftStatusState>(SpecOps::DailyGiftStatusState{TimeStamp(600), SpecOps::DailyGiftStatus::Locked}),
        Make<SpecOps::DailyGiftStatusState>(SpecOps::DailyGiftStatusState{std::nullopt, SpecOps::DailyGiftStatus::Taken})};
    pass.Missions = Make<SpecOps::SpecOpsMissionsStateData>();
    auto slot = Make<SpecOps::SpecOpsMissionStateData>();
    slot->MissionState = Mission("bp_m1", MissionStatus::Started, 3);
    // This is 2^53 + 1, the first whole number a double cannot hold. If the id passed through a
    // double on its way, it would come back as 9007199254740992.
    slot->MissionId = TypedEntities::BattlePassMissionId(9007199254740993);
    slot->RewardId = TypedEntities::BattlePassRewardId(7);
    slot->ActivationTime = TimeStamp(0);
    slot->PointsReward = Balance::ItemQuantity{ItemId("bp_token"), BigDouble(25)};
    pass.Missions->push_back(slot);
    // EndTime of the pass stays unset; the format test relies on its absence from the text.
    pass.NextFreeReplaceTime = TimeStamp(777);
    pass.IsPremium = true;
    pass.IsEnabled = true;
    common->Stats = Make<Statistic::StatState>(Statistic::StatState{1200, 14, 3, TimeStamp(360000)});
    common->CommonResources = Make<Resource::CommonResourceStorage>();
    (*common->CommonResources)[ItemId("hardcurrency")] = BigDouble(350);
    (*common->CommonResources)[ItemId("bp_token")] = BigDouble(80);
    common->CompletedTutorials = Make<std::vector<TypedEntities::TutorialId>>(
        std::vector{TypedEntities::TutorialId("intro"), TypedEntities::TutorialId("first_buy")});
    // Stored as the number 3. The line after this one can write to TimeSkips at once, because a
    // new CommonState already has an empty map there, unlike its other records, which are null
    // until made.
    common->ActiveFeatures = NewLogic::TypedEntities::Features::Missions | NewLogic::TypedEntities::Features::Trades;
    (*common->TimeSkips)[TypedEntities::TimeSkipId("skip_1h")] = 2;
    common->EventsState = Make<EventsState>();
    common->EventsState->CurrentEvent = EventInfo{TypedEntities::WorldId("event_desert"), TypedEntities::EventTypeId("weekly"),
                                                  DateTime(2026, 3, 27, 10, 0, 0, DateTimeKind::Utc),
                                                  DateTime(2026, 3, 30, 10, 0, 0, DateTimeKind::Utc), TimeStamp(259200)};
    common->EventsState->Events[TypedEntities::EventTypeId("weekly")] =
        Make<EventStateData>(EventStateData{1, DateTime(2026, 3, 30, 10, 0, 0, DateTimeKind::Utc)});
    common->ReviewDone = true;
    return common;
}

State FilledState() {
    State state;
    state.Common = FilledCommon();
    state.MainWorld = FilledWorld(7);
    state.EventWorld = FilledWorld(2);
    return state;
}

// The filled state with `scale` times 30 more generators, resources and missions in each world.
State LargerState(int scale) {
    State state = FilledState();
    // The list holds copies of the two pointers, not of the worlds, so what is added in the loop
    // ends up in `state`.
    for (const auto& world : {state.MainWorld, state.EventWorld}) {
        // A scale of 4 adds 120 entries to each world, a scale of 16 adds 480.
        for (int i = 0; i < 30 * scale; ++i) {
            const ItemId id("generator_" + std::to_string(i));
            auto generator = Make<Generators::GeneratorStateData>();
            generator->StartTime = TimeStamp(1000.0 + i);
            // Grows three times as fast as the start, so each generator ends after it starts: 1000
            // to 1000.5 for the first, 1010 to 1030.5 for i = 10.
            generator->EndTime = TimeStamp(1000.5 + i * 3);
            generator->LastCollectedObjective = i % 9;
            generator->Status = Generators::GeneratorStatus::Visible;
            (*world->GeneratorStorage)[id] = generator;
            (*world->Resources)[id] = BigDouble(1.25 + i % 7, i * 11);
            // The temporary string lives until the end of the statement, so the pointer from
            // c_str() is valid throughout the call. Counters go up by halves, which mixes whole
            // and fractional numbers.
            world->Missions->push_back(Mission(("mission_" + std::to_string(i)).c_str(), MissionStatus::Started, i * 0.5));
        }
    }
    return state;
}

// The zone is a member of the fixture, so it is in place before a test body starts and lasts until
// the test object is destroyed.
class StateTest : public ::testing::Test {
protected:
    // Local dates are written with the zone's offset: fix the zone so the text is the same anywhere.
    Platform::ScopedLocalTimeZone _zone{std::make_shared<Platform::ManualClock>(
        DateTime(2026, 3, 29, 12, 0, 0, DateTimeKind::Utc), Platform::TimeSpan::FromHours(2))};
};

TEST_F(StateTest, FilledStateReadsBackEqualAndWritesTheSameBytes) {
    const State state = FilledState();
    const std::string first = state.ToJson();

    const State read = State::FromJson(first);
    // The two checks complement each other. A listed member dropped on writing would still give
    // the same bytes the second time, but it shows up in the tree; a change of format alone shows
    // up only in the bytes.
    ExpectSame(state, read, "State");
    EXPECT_EQ(read.ToJson(), first);
}

// A save written by an earlier build of the game (its member names are the stored ones, some of them
// misspelled on purpose) reads back into the filled state and is written again byte for byte.
TEST_F(StateTest, AnEarlierBuildsSaveReadsBackAndIsWrittenAgainByteForByte) {
    // Binary mode keeps the platform from translating line ends, which would spoil the comparison
    // byte for byte.
    std::ifstream file(std::string(BRINDLEMOOR_TEST_DATA) + "/Saves/filled-state.json", std::ios::binary);
    ASSERT_TRUE(file) << "missing saved state";
    // The extra parentheses around the first argument are needed: without them the line would
    // declare a function named `saved`.
    const std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());

    const State read = State::FromJson(saved);
    ExpectSame(FilledState(), read, "State");
    EXPECT_EQ(read.ToJson(), saved);
}

TEST_F(StateTest, LargerStatesReadBackEqualAndBothWritersAgree) {
    for (const int scale : {4, 16}) {
        // Adds the scale to the failure messages, which would otherwise look alike for both
        // rounds.
        SCOPED_TRACE(scale);
        const State state = LargerState(scale);
        const std::string text = state.ToJson();
        // The text writer gives the bytes of the written document.
        EXPECT_EQ(text, state.ToDocument().dump());

        const State read = State::FromJson(text);
        ExpectSame(state, read, "State");
        EXPECT_EQ(read.ToJson(), text);
        // The other way in: reading from an already parsed document must give the same state as
        // reading from the text.
        EXPECT_EQ(State::FromDocument(Platform::Json::Parse(text)).ToJson(), text);
    }
}

TEST_F(StateTest, RefusesTextAfterANulByteAndSavesOverTheSizeLimit) {
    using namespace std::string_literals;
    // Turns the outcome into text. If the input is read after all, the comparison fails with "no
    // error" in place of the message; an exception of another type is not caught here.
    const auto error = [](const std::string& text) -> std::string {
        try {
            State::FromJson(text);
        } catch (const Platform::FormatError& e) {
            return e.what();
        }
        return "no error";
    };
    // The s suffix keeps the text behind the NUL, since a plain C string would end there. The
    // document in front of it is 24 characters long, so the NUL sits at offset 24.
    EXPECT_EQ(error("{\"MainWorld\":{\"Rank\":1}}\0garbage"s), "Invalid JSON: NUL byte at offset 24");
    // Measured before it is parsed: 16 MiB of white space and a document is one byte too many.
    std::string large(State::MaxTextBytes - 1, ' ');
    // 16777215 spaces and two braces make 16777217 bytes. The document itself is valid, so the
    // size is the only reason to refuse it.
    large += "{}";
    EXPECT_EQ(error(large), "JSON text of 16777217 bytes is longer than the limit of 16777216 bytes");
}

TEST_F(StateTest, StoredFormsFollowTheSaveFormat) {
    const auto json = Platform::Json::Parse(FilledState().ToJson());

    EXPECT_EQ(json.at("Common").at("ActiveFeatures"), 3);
    // Big numbers are stored as strings, whereas ranks and flags are plain numbers.
    EXPECT_EQ(json.at("MainWorld").at("Resources").at("gold"), "1.5E+25");
    EXPECT_EQ(json.at("MainWorld").at("Rank"), 7);
    EXPECT_EQ(json.at("MainWorld").at("Time").at("LastUpdate"), "2026-03-29T12:30:00.2500000Z");
    EXPECT_EQ(json.at("MainWorld").at("UnlockedIndustries"), Platform::Json::Document::parse(R"(["forge","mining"])"));

    const auto& generators = json.at("MainWorld").at("GeneratorStorage");
    EXPECT_EQ(generators.at("mine").at("Status"), 3);
    // The unset times are left out, but the zeros are written: a plain value is stored even at its
    // default.
    EXPECT_EQ(generators.at("smelter"), Platform::Json::Document::parse(R"({"LastCollectedObjective":0,"Status":0})"));

    const auto& offers = json.at("MainWorld").at("OfferState");
    EXPECT_EQ(offers.at("Offers").at(0).at("Type"), 2);
    // The +02:00 comes from the zone set in the fixture; the UTC date above ends in Z.
    EXPECT_EQ(offers.at("Offers").at(0).at("EndTime"), "2026-03-29T23:59:59.0000000+02:00");
    // One enum, two forms: a number in the offer's Type, a name when it is the key of this map.
    // The stored name "OfferIndecies" differs from the field's. Unknown members are ignored on
    // reading, so with another stored name the indices of existing saves would be dropped without
    // an error.
    EXPECT_EQ(offers.at("OfferIndecies"), Platform::Json::Document::parse(R"({"RankUp":4,"Weekend":1})"));

    const auto& pass = json.at("Common").at("SpecOps");
    EXPECT_EQ(pass.at("DailyGifts").at("CurrentGifts").at(0), Platform::Json::Document::parse(R"({"UnlcokAt":600.0,"Status":0})"));
    EXPECT_EQ(pass.at("DailyGifts").at("CurrentGifts").at(1), Platform::Json::Document::parse(R"({"Status":2})"));
    // Compared as an integer, so the last digit counts; the double next to it would end in 2.
    EXPECT_EQ(pass.at("Missions").at(0).at("MissionId"), 9007199254740993);
    EXPECT_EQ(pass.at("Missions").at(0).at("PointsReward"), Platform::Json::Document::parse(R"({"Resource":"bp_token","Qty":"25"})"));
    EXPECT_FALSE(pass.contains("EndTime"));

    // Records that are collections are the bare collection; members keep declaration order.
    EXPECT_EQ(json.at("Common").at("TimeSkips"), Platform::Json::Document::parse(R"({"skip_1h":2})"));
    EXPECT_TRUE(json.at("MainWorld").at("Missions").is_array());
    std::vector<std::string> names;
    for (const auto& member : json.at("MainWorld").items()) names.push_back(member.key());
    // Compares the order as well as the names. All eleven members are there because FilledWorld
    // sets every record; a null one would be missing from the list.
    EXPECT_EQ(names, (std::vector<std::string>{"Boost", "Rank", "Time", "Missions", "Resources", "Researchers",
                                                "GeneratorStorage", "Trades", "UnlockedIndustries", "StoreState",
                                                "OfferState"}));
}

TEST_F(StateTest, DateKindsSurviveTheRoundTrip) {
    // The kind is recovered from the end of the stored text: Z gives Utc, an offset gives Local.
    const State read = State::FromJson(FilledState().ToJson());
    EXPECT_EQ(read.MainWorld->Time->LastUpdate.Kind(), DateTimeKind::Utc);
    const auto end = read.MainWorld->OfferState->Offers[0]->EndTime;
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->Kind(), DateTimeKind::Local);
    EXPECT_EQ(*end, DateTime(2026, 3, 29, 23, 59, 59, DateTimeKind::Local));
}

TEST_F(StateTest, AbsentRecordsAndValuesAreLeftOut) {
    State state;
    state.Common = Make<CommonState>();
    state.MainWorld = Make<WorldState>();
    state.MainWorld->Boost = Make<Boost>();

    // Null records and empty optionals disappear, while plain values are written even when they
    // are 0 or false. An existing record without values stays as {}, which tells an empty Boost
    // from none at all. TimeSkips appears because CommonState creates it itself.
    EXPECT_EQ(state.ToJson(),
              R"({"Common":{"ActiveFeatures":0,"TimeSkips":{},"ReviewDone":false},"MainWorld":{"Boost":{},"Rank":0}})");
    const State read = State::FromJson(state.ToJson());
    EXPECT_EQ(read.EventWorld, nullptr);
    EXPECT_EQ(read.MainWorld->Time, nullptr);
    EXPECT_FALSE(read.MainWorld->Boost->EndTime.has_value());
}

TEST_F(StateTest, AbsentMembersReadAsConstructorDefaults) {
    const State read = State::FromJson(
        R"({"Common":{},"MainWorld":{"StoreState":{"FreeGachaStoreState":{},"ResearcherStoreState":{}},"OfferState":{}}})");

    ASSERT_NE(read.Common, nullptr);
    // TimeSkips is the exception among the records here: the constructor makes the map, so an
    // absent member leaves it empty, whereas the others stay null and must be checked before use.
    ASSERT_NE(read.Common->TimeSkips, nullptr);
    EXPECT_TRUE(read.Common->TimeSkips->empty());
    EXPECT_EQ(read.Common->ActiveFeatures, NewLogic::TypedEntities::Features::None);
    EXPECT_FALSE(read.Common->ReviewDone);
    EXPECT_EQ(read.Common->SpecOps, nullptr);
    EXPECT_EQ(read.Common->CompletedTutorials, nullptr);
    EXPECT_EQ(read.Common->CommonResources, nullptr);

    const auto& world = *read.MainWorld;
    EXPECT_EQ(world.Rank, Level(0));
    EXPECT_EQ(world.Resources, nullptr);
    EXPECT_EQ(world.StoreState->FreeGachaStoreState->Index, 0);
    EXPECT_FALSE(world.StoreState->FreeGachaStoreState->Current.has_value());
    EXPECT_TRUE(world.StoreState->FreeGachaStoreState->LockTimes.empty());
    EXPECT_FALSE(world.StoreState->ResearcherStoreState->RefreshTime.has_value());
    EXPECT_FALSE(world.StoreState->ResearcherStoreState->StoreData.has_value());
    EXPECT_TRUE(world.OfferState->Offers.empty());
    EXPECT_TRUE(world.OfferState->OfferIndices.empty());
    EXPECT_EQ(read.EventWorld, nullptr);
}

TEST_F(StateTest, ReadsNamesOfAnotherCaseAndIgnoresUnknownMembers) {
    // "mainworld" and "rank" are matched without regard to case, the mission status is given by
    // name, and "Legacy" and "Version" are skipped, the first inside a record and the second at
    // the top.
    const State read = State::FromJson(
        R"({"mainworld":{"rank":4,"Missions":[{"Id":"m1","Status":"Completed"}],"Legacy":{"x":1}},"Version":3})");
    EXPECT_EQ(read.MainWorld->Rank, Level(4));
    EXPECT_EQ(read.MainWorld->Missions->at(0)->Status, MissionStatus::Completed);
    // A name matching another only ignoring case is no duplicate; the exact one wins.
    EXPECT_EQ(State::FromJson(R"({"MainWorld":{"Rank":1,"rank":99}})").MainWorld->Rank, Level(1));
}

TEST_F(StateTest, GetSmallSummarisesTheMainWorld) {
    State state = FilledState();
    // The event world's missions and clock play no part.
    state.EventWorld->Missions->push_back(Mission("e1", MissionStatus::Completed, 1));

    const SmallState small = state.GetSmall();
    EXPECT_EQ(small.Missions, 2);  // Completed, Completed; the collected and started ones not counted
    EXPECT_EQ(small.Rank, Level(7));
    // The main world's own time, not the date of its last update.
    EXPECT_EQ(small.LastTime, TimeStamp(123456.5));
    // Taken from hardcurrency among the common resources; the 80 of bp_token do not enter.
    EXPECT_EQ(small.Hard, BigDouble(350));
    EXPECT_EQ(small.ToJson(), R"({"LastTime":123456.5,"Rank":7,"Missions":2,"Hard":"350"})");
    EXPECT_EQ(SmallState::FromJson(small.ToJson()), small);
}

TEST_F(StateTest, GetSmallOfASparseStateCountsMissingRecordsAsEmpty) {
    State state;
    // Neither Common nor a world exists here, so each value has to fall back to zero without a
    // pointer being followed.
    EXPECT_EQ(state.GetSmall().ToJson(), R"({"LastTime":0.0,"Rank":0,"Missions":0,"Hard":"0"})");

    state.Common = Make<CommonState>();
    // The storage exists but holds only gold, so Hard comes out as zero: a missing entry counts
    // like a missing storage.
    state.Common->CommonResources = Make<Resource::CommonResourceStorage>();
    (*state.Common->CommonResources)[ItemId("gold")] = BigDouble(5);
    state.MainWorld = Make<WorldState>();
    state.MainWorld->Rank = Level(3);
    // The null entry can only be made in memory, as the reader refuses one in a save. It is passed
    // over, and the count is 1.
    state.MainWorld->Missions = Make<Missions::MissionsStorage>(
        Missions::MissionsStorage{nullptr, Mission("m1", MissionStatus::Completed, 1)});

    const SmallState small = state.GetSmall();
    EXPECT_EQ(small.Hard, BigDouble::Zero);
    EXPECT_EQ(small.Rank, Level(3));
    EXPECT_EQ(small.Missions, 1);
    EXPECT_EQ(small.LastTime, TimeStamp(0));
}

// A state holding an enum value its reader refuses is refused when written, naming the member, so
// a save that cannot be read back is never written.
TEST_F(StateTest, ValuesTheReaderRefusesAreRefusedWhenWritten) {
    const auto writeError = [](const State& state) -> std::string {
        try {
            state.ToJson();
        } catch (const Platform::FormatError& e) {
            return e.what();
        }
        return "no error";
    };
    // The known flags use the bits 1 and 2, so 4 is entirely unknown. The message gives the
    // unknown bits first and then the whole value, which are the same here.
    State state = FilledState();
    (*state.MainWorld->GeneratorStorage)[ItemId("mine")]->Status = static_cast<Generators::GeneratorStatus>(4);
    EXPECT_EQ(writeError(state), R"(MainWorld.GeneratorStorage["mine"].Status: unknown flag bits 4 in 4)");

    // Starts again from a fresh state, so the generator's bad status is gone and the mission's is
    // the only value to refuse.
    state = FilledState();
    (*state.MainWorld->Missions)[0]->Status = static_cast<MissionStatus>(9);
    EXPECT_EQ(writeError(state), "MainWorld.Missions[0].Status: unknown value 9");
}

// One case of the table below. Name becomes the end of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct Malformed {
    const char* Name;
    const char* Text;
    const char* MessageStart;  // the member path the error names
};

// GoogleTest finds this through the argument's namespace and prints the JSON text of a case, where
// it would otherwise show the raw bytes of the struct.
void PrintTo(const Malformed& malformed, std::ostream* out) { *out << malformed.Text; }

class StateMalformedTest : public ::testing::TestWithParam<Malformed> {};

TEST_P(StateMalformedTest, IsRefusedWithTheMemberPath) {
    try {
        State::FromJson(GetParam().Text);
        // Reached only if the text was read. FAIL records the failure and returns; it is not what
        // the handler below catches.
        FAIL() << "read without an error";
    } catch (const Platform::FormatError& error) {
        // With the start position 0, rfind can match at the very beginning only, so this asks
        // whether the message starts with the expected path. An empty MessageStart matches any
        // message, and the case then asks for no more than a FormatError.
        EXPECT_EQ(std::string(error.what()).rfind(GetParam().MessageStart, 0), 0u) << error.what();
    }
}

// Paths are written with the stored names, so they read "OfferIndecies" and "UnlcokAt", with map
// keys in quotes and list positions as numbers. Status 300 fails because it does not fit a byte, 4
// because the flag is unknown. For a duplicate the path is that of the enclosing object, and an
// unknown member, ignored when given once, is refused when given twice. An array as the whole
// document has no path, so its message starts with the reason.
INSTANTIATE_TEST_SUITE_P(
    StateTest, StateMalformedTest,
    ::testing::Values(
        Malformed{"ResourceNotAString", R"({"MainWorld":{"Resources":{"gold":true}}})", R"(MainWorld.Resources["gold"]:)"},
        Malformed{"ResourceNotANumber", R"({"MainWorld":{"Resources":{"gold":"lots"}}})", R"(MainWorld.Resources["gold"]:)"},
        Malformed{"RankAnArray", R"({"MainWorld":{"Rank":[1]}})", "MainWorld.Rank:"},
        Malformed{"MissionStatusUnknownName", R"({"MainWorld":{"Missions":[{"Id":"m1"},{"Status":"Done"}]}})", "MainWorld.Missions[1].Status:"},
        Malformed{"GeneratorStatusOutOfByteRange", R"({"MainWorld":{"GeneratorStorage":{"mine":{"Status":300}}}})",
                  R"(MainWorld.GeneratorStorage["mine"].Status:)"},
        Malformed{"GeneratorStatusUnknownFlag", R"({"MainWorld":{"GeneratorStorage":{"mine":{"Status":4}}}})",
                  R"(MainWorld.GeneratorStorage["mine"].Status: unknown flag bits 4 in 4)"},
        Malformed{"LastUpdateNotADate", R"({"MainWorld":{"Time":{"LastUpdate":"yesterday"}}})", "MainWorld.Time.LastUpdate:"},
        Malformed{"OfferTypeKeyUnknown", R"({"MainWorld":{"OfferState":{"OfferIndecies":{"Someday":1}}}})",
                  R"(MainWorld.OfferState.OfferIndecies["Someday"]:)"},
        Malformed{"FeaturesAsText", R"({"Common":{"ActiveFeatures":"everything"}})", "Common.ActiveFeatures:"},
        Malformed{"BoolGivenNull", R"({"Common":{"ReviewDone":null}})", "Common.ReviewDone:"},
        Malformed{"UnlockTimeAnObject", R"({"Common":{"SpecOps":{"DailyGifts":{"CurrentGifts":[{"UnlcokAt":{}}]}}}})",
                  "Common.SpecOps.DailyGifts.CurrentGifts[0].UnlcokAt:"},
        Malformed{"BattlePassMissionIdAString", R"({"Common":{"SpecOps":{"Missions":[{"MissionId":"12"}]}}})", "Common.SpecOps.Missions[0].MissionId:"},
        Malformed{"TimeSkipCountFraction", R"({"Common":{"TimeSkips":{"skip":1.5}}})", R"(Common.TimeSkips["skip"]:)"},
        Malformed{"NullMission", R"({"MainWorld":{"Missions":[{"Id":"m1"},null]}})", "MainWorld.Missions[1]: null entry"},
        Malformed{"NullGenerator", R"({"MainWorld":{"GeneratorStorage":{"mine":null}}})",
                  R"(MainWorld.GeneratorStorage["mine"]: null entry)"},
        // The daily gifts, like every module, never see a null saved record: the save is refused.
        Malformed{"NullDailyGift", R"({"Common":{"SpecOps":{"DailyGifts":{"CurrentGifts":[{"Status":1},null]}}}})",
                  "Common.SpecOps.DailyGifts.CurrentGifts[1]: null entry"},
        Malformed{"NullDeal", R"({"MainWorld":{"StoreState":{"ResearcherStoreState":{"StoreData":[null]}}}})",
                  "MainWorld.StoreState.ResearcherStoreState.StoreData[0]: null entry"},
        Malformed{"RecordAString", R"({"Common":{"Stats":"none"}})", "Common.Stats:"},
        Malformed{"DocumentAnArray", R"([])", "expected an object"},
        Malformed{"RankGivenTwice", R"({"MainWorld":{"Rank":1,"Rank":99}})", R"(MainWorld: duplicate member "Rank")"},
        Malformed{"UnknownMemberGivenTwice", R"({"Common":{"Legacy":1,"Legacy":2}})", R"(Common: duplicate member "Legacy")"},
        Malformed{"BrokenSyntax", R"({"Common":{)", ""}),
    [](const ::testing::TestParamInfo<Malformed>& info) { return std::string(info.param.Name); });

}  // namespace
