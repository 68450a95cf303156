// The JSON form of the small state records: golden texts both ways over the shared world's models.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GeneratedSerializer/StateFixture.h"
#include "GeneratedSerializer/TypeRegistry.h"
#include "Logic/Game/BigNumber.h"
#include "Logic/Game/GameState.h"
#include "Logic/Game/GameStateUnit.h"
#include "Logic/Game/ItemAmount.h"
#include "Logic/Game/StateRecords.h"
#include "Logic/Game/TimeWraps/TimeSkipStorage.h"
#include "Logic/Player/PlayerState.h"
#include "Logic/Player/SavedBlob.h"
#include "Logic/Player/ShopState.h"
#include "Logic/StateConflict/SmallState.h"
#include "Logic/Utilities/Rand.h"
#include "Protobuf/JsonMessageCodec.h"
#include "Protobuf/ProtoSerializer.h"
#include "errors/Error.h"

namespace {

using namespace StateTests;
using Protobuf::ObjectPtr;
using Protobuf::ProtoSerializer;
using Protobuf::ProtoValue;

// Turns an object into JSON text through the shared serializer. The golden tests compare the
// result as a plain string, so property order and number form count as much as the values do.
std::string JsonOf(const ObjectPtr& value) { return ProtoSerializer::Instance().SerializeAsJson(ProtoValue(value), nullptr); }

// Reads through the type registered under the key, because most of the texts below carry no tag
// saying what they are. The result is a variant: std::get throws std::bad_variant_access if the
// read gave something other than an object pointer, while a null object passes through as null.
ObjectPtr FromJson(const std::string& json, std::int32_t key, Protobuf::IProtoContext* context) {
    const ProtoValue value = ProtoSerializer::Instance().DeserializerFromJson(std::string_view(json), ProtoValue(),
                                                                              Protobuf::TypeRegistry::Find(key), context);
    return std::get<ObjectPtr>(value);
}

// Gives null when the object is null or is not a T. Most callers below dereference the result at
// once, so the key they read with has to be the one that yields T.
template <typename T>
std::shared_ptr<T> As(const ObjectPtr& value) {
    return std::dynamic_pointer_cast<T>(value);
}

// Each record's text, read back and written again: the same text.
TEST(StateRecordsJsonTest, GoldenTextsBothWays) {
    LegacyTests::LegacyWorld world;
    // The day and the month differ on purpose of the check: 5 March must come out as "05:03:2019",
    // day first, so swapped fields would show in the text.
    const auto date = Platform::DateTime(2019, 3, 5, 14, 7, 9);

    auto summary = std::make_shared<Logic::StateConflict::SmallState>();
    summary->LastPlayed = date;
    // A pointer into the world's own table. The record is written with the config's name, "Rank2",
    // and the read must find the same name again through the world's context, so the world has to
    // outlive the record.
    summary->RankConfig = &world.Ranks[1];
    summary->Rank = LegacyTests::LegacyWorld::Amount(&world.Gold, 2);
    // Save brings the stored mantissa and exponent up to the number's current value. The JSON
    // carries that stored pair, here 2.0 and "0".
    summary->Rank->Amount->Save();

    auto shop = std::make_shared<Logic::Player::ShopState>();
    shop->ShopManagers = std::make_shared<Logic::Player::ShopManagersOffer>();
    shop->ShopManagers->NextRefreshTime = date;
    auto slot = std::make_shared<Logic::Player::ShopManagerSlot>();
    slot->SlotId = 2;
    slot->ResearcherName = "SpeedCard";
    shop->ShopManagers->Managers->push_back(slot);
    // CooldownEnd is left untouched, and the golden text still holds it as 01:01:0001 00:00:00: an
    // unset date of this record is written out, not dropped.
    auto cooldown = std::make_shared<Logic::Player::ShopCooldownItem>();
    cooldown->ShopItemId = "Chest";
    shop->Cooldowns->push_back(cooldown);

    auto skips = std::make_shared<Logic::Game::TimeWraps::TimeSkipStorage>();
    auto skip = std::make_shared<Logic::Game::TimeWraps::TimeSkipStorage::TimeSkipItemWrap>();
    skip->Name = "Skip1h";
    skip->Amount = 2;
    // The event list is not touched, so the text shows that an empty list is written as [].
    skips->_mainItems->push_back(skip);

    auto offers = std::make_shared<Logic::Game::OffersState>();
    auto offer = std::make_shared<Logic::Game::PlannedOffer>();
    offer->Id = "o1";
    offer->EndTime = date;
    offers->ActiveOffers->push_back(offer);
    // A record read without this property has week 1, as the next test checks. Setting 0 therefore
    // proves that a zero is written and that reading it replaces the starting value.
    offers->WeekNumber = 0;

    auto tutorial = std::make_shared<Logic::Game::TutorialState>();
    tutorial->ReportScenarioComplete("First");
    auto caravan = std::make_shared<Logic::Game::Caravan::CaravanState>();
    caravan->NextShowTime = date;
    caravan->AdRewardsLeft->push_back("Gold");
    auto pending = std::make_shared<Logic::Game::PendingPurchaseInfo>();
    pending->Iap = "com.brindlemoor.pack";
    // Data and ModelVersion stay unset here and are absent from the text. The blob built in the
    // table below has an empty byte list instead, which is written as "Data":"", so unset and
    // empty remain distinct.
    auto bare = std::make_shared<Logic::Player::SavedBlob>();
    bare->IsCompressed = true;
    auto profile = std::make_shared<Logic::Player::PlayerProfile>();
    profile->PaymentCount = 3;

    // Json serves both as the expected output for Value and as the input that is read back under
    // Key.
    struct Case {
        ObjectPtr Value;
        std::int32_t Key;
        std::string Json;
    };
    // 64-bit integers are quoted ("_exponent", "Id", "state") while the smaller ones are bare
    // ("_priority", "SlotId"). The two Rand numbers are 2^64-1 and 2^63+1, both beyond the signed
    // 64-bit range, so a signed conversion on the way would change the text.
    const Case cases[] = {
        {std::make_shared<Logic::Game::BigNumber>(), 15, R"({"_mantissa":0.0,"_exponent":"0"})"},
        {std::make_shared<Logic::Utilities::Rand>(18446744073709551615ULL, 9223372036854775809ULL), 1,
         R"({"state":"18446744073709551615","sequence":"9223372036854775809"})"},
        {std::make_shared<Logic::Player::SavedBlob>(std::vector<std::uint8_t>{}, "1.2", false), 7,
         R"({"Data":"","IsCompressed":false,"ModelVersion":"1.2"})"},
        {bare, 7, R"({"IsCompressed":true})"},
        {summary, 1001,
         R"({"LastPlayed":"05:03:2019 14:07:09","RankConfig":"Rank2","Rank":{"Item":"Gold","Amount":{"_mantissa":2.0,"_exponent":"0"}}})"},
        {shop, 410,
         R"({"ShopManagers":{"NextRefreshTime":"05:03:2019 14:07:09","Managers":[{"SlotId":2,"ResearcherName":"SpeedCard"}]},)"
         R"("Cooldowns":[{"ShopItemId":"Chest","CooldownEnd":"01:01:0001 00:00:00"}]})"},
        {skips, 370, R"({"_mainItems":[{"Name":"Skip1h","Amount":2}],"_eventItems":[]})"},
        {offers, 356, R"({"ActiveOffers":[{"Id":"o1","EndTime":"05:03:2019 14:07:09"}],"PlannedOffers":[],"WeekNumber":0})"},
        {std::make_shared<Logic::Game::X2BoosterState>(), 314, "{}"},
        {tutorial, 450, R"({"_allCompleted":false,"_completedTutorials":["First"]})"},
        {caravan, 313, R"({"NextResetTime":"01:01:0001 00:00:00","NextShowTime":"05:03:2019 14:07:09","AdRewardsLeft":["Gold"]})"},
        {pending, 1000, R"({"Iap":"com.brindlemoor.pack"})"},
        {profile, 12, R"({"PaymentCount":3})"},
        {std::make_shared<Logic::Game::GameStateUnit>(), 20, R"({"Id":"0","_destroyed":false,"_parent":"0","_priority":0})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonOf(c.Value), c.Json);
        // A new context for each record, so nothing that one read leaves behind can help or
        // disturb the next.
        auto context = WorldContext(world);
        const ObjectPtr read = FromJson(c.Json, c.Key, context.get());
        // The lines after this dereference the object, so a null must stop the test here. That
        // also ends the loop, and the later cases do not run.
        ASSERT_NE(read, nullptr) << c.Json;
        // typeid of the dereferenced pointers compares the dynamic types; comparing the pointers'
        // own types would hold trivially.
        EXPECT_EQ(typeid(*read), typeid(*c.Value));
        EXPECT_EQ(JsonOf(read), c.Json);
    }
}

// Covers texts the writer above would not produce: properties left out, unknown ones, and numbers
// in the other of the two spellings, quoted or bare.
TEST(StateRecordsJsonTest, RecordsReadAsTheirOldReaders) {
    LegacyTests::LegacyWorld world;
    auto context = WorldContext(world);

    // The pair 1.5 and 3 means 1.5 * 10^3, hence 1500. The stored pair alone would pass the first
    // two checks; ToInt needs the working value as well.
    auto number = As<Logic::Game::BigNumber>(FromJson(R"({"_mantissa":1.5,"_exponent":"3"})", 15, context.get()));
    EXPECT_EQ(number->StoredMantissa(), 1.5);
    EXPECT_EQ(number->StoredExponent(), 3);
    EXPECT_EQ(number->ToInt(), 1500) << "the after-read hook rebuilt the value";

    // An absent Amount stays null and does not become a zero number, so users of a read ItemAmount
    // must expect null.
    auto amount = As<Logic::Game::ItemAmount>(FromJson(R"({"Item":"Gold"})", 16, context.get()));
    EXPECT_EQ(amount->Item, &world.Gold);
    EXPECT_EQ(amount->Amount, nullptr);

    // The same kind of member is accepted bare and quoted. Both numbers lie near 2^64, where a
    // double cannot tell neighbours apart, so they must not pass through floating point.
    auto rand = As<Logic::Utilities::Rand>(FromJson(R"({"state":18446744073709551615,"sequence":"18446744073709551614"})", 1, context.get()));
    EXPECT_EQ(rand->State(), 18446744073709551615ULL);
    EXPECT_EQ(rand->Sequence(), 18446744073709551614ULL);

    // An empty object and one with just an unknown property each still make an element, with no
    // name and amount 0. The list thus keeps its length, and the quoted "4" is taken as a number.
    auto skips = As<Logic::Game::TimeWraps::TimeSkipStorage>(
        FromJson(R"({"_mainItems":[{},{"Other":1}],"_eventItems":[{"Name":"Skip1h","Amount":"4"}]})", 370, context.get()));
    ASSERT_EQ(skips->_mainItems->size(), 2u);
    EXPECT_EQ((*skips->_mainItems)[1]->Name, std::nullopt);
    EXPECT_EQ((*skips->_mainItems)[1]->Amount, 0);
    ASSERT_EQ(skips->_eventItems->size(), 1u);
    EXPECT_EQ((*skips->_eventItems)[0]->Amount, 4);

    // These reads leave properties out and so show the starting values: no end time, week 1, and a
    // cooldown list that exists but is empty.
    EXPECT_FALSE(As<Logic::Game::X2BoosterState>(FromJson("{}", 314, context.get()))->EndTime);
    EXPECT_EQ(As<Logic::Game::OffersState>(FromJson(R"({"ActiveOffers":[]})", 356, context.get()))->WeekNumber, 1);
    EXPECT_TRUE(As<Logic::Player::ShopState>(FromJson("{}", 410, context.get()))->Cooldowns->empty());
    EXPECT_EQ(As<Logic::StateConflict::SmallState>(FromJson(R"({"RankConfig":"Rank1"})", 1001, context.get()))->RankConfig, &world.Ranks[0]);

    // The profile takes the game state its context knows when it is read.
    auto state = world.Setup();
    // The state must be registered before the read below, because the profile looks it up while it
    // is being read.
    context->Known["GameState"] = state;
    EXPECT_EQ(As<Logic::Player::PlayerProfile>(FromJson(R"({"PaymentCount":"2"})", 12, context.get()))->GameState, state.get());

    // Nested types are tagged with '+'; the '.' spelling is another type.
    EXPECT_EQ(Protobuf::JsonMessageCodec::TypeTagOf("Logic.Game.TimeWraps.TimeSkipStorage.TimeSkipItemWrap"),
              "Logic.Game.TimeWraps.TimeSkipStorage+TimeSkipItemWrap");
    EXPECT_NO_THROW(FromJson(R"({"__classType":"Logic.Game.GameState+Counters"})", 2, context.get()));
    // Caught by hand so that the exact message can be compared. ADD_FAILURE reports a read that
    // wrongly succeeds, and an exception of another type escapes and fails the test too.
    try {
        FromJson(R"({"__classType":"Logic.Game.GameState.Counters"})", 2, context.get());
        ADD_FAILURE() << "read";
    } catch (const Platform::FormatError& error) {
        EXPECT_STREQ(error.what(), "Invalid class type: Logic.Game.GameState.Counters");
    }
}

// A string that is not UTF-8 (a binary save can hold one) has no JSON form: refused, naming it.
TEST(StateRecordsJsonTest, TextThatIsNotUtf8IsRefusedOnWrite) {
    // The byte 0xFF cannot occur anywhere in UTF-8, so the version text is invalid while the
    // blob's other members are fine.
    auto blob = std::make_shared<Logic::Player::SavedBlob>(std::vector<std::uint8_t>{1}, std::string("1.\xFF"), false);
    try {
        JsonOf(blob);
        ADD_FAILURE() << "written";
    } catch (const Platform::FormatError& error) {
        // The message must contain the quoted member name; the rest of its wording is left free.
        EXPECT_NE(std::string(error.what()).find("\"ModelVersion\""), std::string::npos) << error.what();
    }
}

}  // namespace
