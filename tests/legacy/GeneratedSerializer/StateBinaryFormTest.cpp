/*
 * Pins down the binary form of units, managers and whole game states. Objects are built by hand or
 * by a legacy world, written with Write, and compared with fixed bytes or read back under a
 * numeric type key such as 3 for a game state. Work that needs the finished objects, such as
 * linking parents and registering units, is queued during a read and run as hooks afterwards; two
 * tests drive a ProtoReader themselves to see this happen. The state being read is published in
 * the context under "GameState", and whole reads must leave that entry null, also when they fail.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GeneratedSerializer/StateFixture.h"
#include "Logic/Game/BattlePass/BattlePassManager.h"
#include "Logic/Game/BattlePass/BpMission.h"
#include "Logic/Game/BattlePass/BpMissionModel.h"
#include "Logic/Game/BattlePass/BpRewardContainer.h"
#include "Logic/Game/Events/EventScheduler.h"
#include "Logic/Game/GameState.h"
#include "Logic/Game/Industries/GoldStorage.h"
#include "Logic/Game/Industries/IndustryManager.h"
#include "Logic/Game/ProducingIndustry.h"
#include "Logic/Game/Rank/RankManager.h"
#include "Logic/Game/Science/ScienceManager.h"
#include "Logic/Game/Trades/TradeManager.h"
#include "Logic/Game/WorldState.h"
#include "Logic/Player/PlayerState.h"
#include "Protobuf/ProtoReader.h"
#include "errors/Error.h"

namespace {

using namespace Logic::Game;
using namespace StateTests;
using Protobuf::ObjectPtr;

// Make builds the object only when its case is run, and What labels a failed comparison.
struct Golden {
    const char* What;
    std::function<ObjectPtr()> Make;
    Bytes Expected;
};

TEST(StateBinaryFormTest, GoldenBytes) {
    // Being static, the model can be used by the capture-free lambdas below, and it outlives the
    // missions that keep a plain pointer to it.
    static BattlePass::BpMissionModel m1;
    m1.Name = "m1";
    // A derived class is written as a nested block ahead of its base's fields. In the first case
    // A2 06 is 802, or 100 * 8 + 2: field 100 as a block, here 5 bytes long. It holds D2 06 00,
    // the empty block of field 106, and 10 01 for visible. The id, 08 07, belongs to the base and
    // follows outside the block.
    const std::vector<Golden> cases = {
        {"GoldStorage id 7, visible",
         [] {
             auto gold = std::make_shared<Industries::GoldStorage>();
             gold->_id = 7;
             gold->_isVisible = true;
             return gold;
         },
         {0xA2, 0x06, 0x05, 0xD2, 0x06, 0x00, 0x10, 0x01, 0x08, 0x07}},
        {"BpRankUpMission",
         [] {
             auto mission = std::make_shared<BattlePass::BpRankUpMission>();
             // Only the unit id 5 of the manager is written (08 05), so the reference needs no
             // live unit. The config likewise goes out as its name, 12 02 and "m1".
             mission->_managerRef = UnitRef<BattlePass::BattlePassManager>(5, nullptr);
             mission->Config = &m1;
             mission->_target = 3;
             mission->State = BattlePass::BpMission::MissionState::Active;
             return mission;
         },
         {0xE2, 0x06, 0x00, 0x08, 0x05, 0x12, 0x02, 0x6D, 0x31, 0x18, 0x00, 0x20, 0x03, 0x28, 0x01}},
        {"BpEventRankUpMission nests two includes",
         [] { return std::make_shared<BattlePass::BpEventRankUpMission>(); },
         {0xFA, 0x06, 0x03, 0xDA, 0x06, 0x00, 0x18, 0x00}},
        {"collected Free reward",
         [] {
             auto reward = std::make_shared<BattlePass::BpRewardContainer::BpFreeReward>();
             reward->IsCollected = true;
             return reward;
         },
         {0xA2, 0x06, 0x00, 0x08, 0x01}},
        {"Premium reward", [] { return std::make_shared<BattlePass::BpRewardContainer::BpPremiumReward>(); }, {0xAA, 0x06, 0x00}},
        {"profile, 3 payments",
         [] {
             auto profile = std::make_shared<Logic::Player::PlayerProfile>();
             profile->PaymentCount = 3;
             return profile;
         },
         {0x10, 0x03}},
        {"profile, -1 payments",
         [] {
             auto profile = std::make_shared<Logic::Player::PlayerProfile>();
             // A negative number is sign-extended to 64 bits before it is written as a varint, so
             // -1 takes ten bytes where 3 takes one.
             profile->PaymentCount = -1;
             return profile;
         },
         {0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"battle pass with zero dates", [] { return std::make_shared<BattlePass::BattlePassManager>(); },
         {0xBA, 0x06, 0x04, 0x08, 0x00, 0x28, 0x00}},
        {"empty main rank manager under 100 -> 103",
         [] { return std::make_shared<Rank::MainRankManager>(); },
         {0xA2, 0x06, 0x06, 0xBA, 0x06, 0x03, 0xA2, 0x06, 0x00}},
        {"event scheduler: zero date and a false first-event flag are written",
         [] {
             auto scheduler = std::make_shared<Events::EventScheduler>();
             // The flag has to be written even when false; if it were left out, the reader would
             // keep whatever the constructor had set.
             scheduler->_isFirstEvent = false;
             return scheduler;
         },
         {0x10, 0x00, 0x20, 0x00}},
        {"generator: a zero state is written", [] { return std::make_shared<Logic::Utilities::Rand>(0ULL, 0ULL); }, {0x08, 0x00}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Write(c.Make()), c.Expected) << c.What;
    }
}

TEST(StateBinaryFormTest, ANewGameWrittenReadAndWrittenAgainGivesTheSameBytes) {
    LegacyTests::LegacyWorld world;
    auto state = world.Setup();
    const Bytes first = Write(state);
    auto context = WorldContext(world);
    auto read = Read<GameState>(first, 3, context.get());
    ASSERT_NE(read, nullptr);
    // Comparing the bytes again covers the written fields at once, but not links rebuilt during
    // the read; the pointer checks below do that.
    EXPECT_EQ(Write(read), first);
    EXPECT_EQ(context->Known["GameState"], nullptr);
    EXPECT_EQ(read->Config, &world.Game);
    // Both members must lead to one object. Two equal copies would write the same bytes yet drift
    // apart as soon as one of them changed.
    EXPECT_EQ(read->CurrentState, read->MainState);
    // The lookup by id and the direct member must agree, which shows that the read registered the
    // unit.
    EXPECT_EQ(read->GetUnit<Industries::GoldStorage>(1), read->GoldStorage);
    EXPECT_EQ(read->MainState->GameState(), read.get());
    // An empty feature list writes nothing and the constructor's empty list stays.
    ASSERT_TRUE(read->_features.has_value());
    EXPECT_TRUE(read->_features->empty());
}

TEST(StateBinaryFormTest, APlayedStateKeepsItsUnitsAndTheConstructorDefaultsStoredAsZero) {
    LegacyTests::LegacyWorld world;
    auto state = PlayedState(world);
    const Bytes first = Write(state);
    auto context = WorldContext(world);
    auto read = Read<GameState>(first, 3, context.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Write(read), first);

    EXPECT_FALSE(read->EventScheduler->_isFirstEvent);
    EXPECT_EQ(read->MainState->Offers->WeekNumber, 0);
    EXPECT_EQ(read->Random->state, 0u);
    const auto& industries = read->MainState->_industryManagers;
    ASSERT_TRUE(industries && industries->size() == 1);
    const auto& industry = (*industries)[0];
    EXPECT_EQ(industry->Config, &world.Industries[0]);
    ASSERT_TRUE(industry->_producingIndustries && industry->_producingIndustries->size() == 3);
    const auto& producer = (*industry->_producingIndustries)[0];
    // A newly made producer starts with -1 here, so 0 shows that the stored zero was read and not
    // taken for a missing value.
    EXPECT_EQ(producer->_produceRemainingDuration->ToInt(), 0);
    EXPECT_EQ(producer->Manager(), industry);
    // Back links such as this one and the manager above are restored by the read and must point at
    // the new objects.
    EXPECT_EQ(producer->ProducingScience->Parent(), producer);
    const auto& trades = read->MainState->TradeManager->_trades;
    ASSERT_TRUE(trades && trades->size() == 1);
    EXPECT_EQ((*trades)[0]->_boosterValue->ToInt(), 0);
    // The trade stores its industry by reference; after the read it must resolve to the very
    // object held in the manager list.
    EXPECT_EQ((*trades)[0]->_industryRef.Unit(), industry);
    EXPECT_EQ(read->_features, state->_features);
    // The id counters have to survive too, otherwise a unit created after loading could be given
    // an id already in use.
    EXPECT_EQ(read->_counters->UnitIds, state->_counters->UnitIds);
}

// The second producer of a new industry with 4 s of its cycle left and 7 units stored, written.
Bytes RunningProducer(LegacyTests::LegacyWorld& world) {
    auto source = world.Setup();
    auto industry = Industries::MainIndustryManager::Create(*source, &world.Industries[0]);
    // Index 1 is the producer whose config the hook test later expects to be Producers[0][1]. The
    // state and the industry end with this function; only the bytes leave it.
    auto written = (*industry->_producingIndustries)[1];
    written->_produceRemainingDuration = std::make_shared<BigNumber>(4);
    written->_produceRemainingDuration->Save();
    written->_storeItem->Amount = std::make_shared<BigNumber>(7);
    written->_storeItem->Amount->Save();
    return Write(written);
}

TEST(StateBinaryFormTest, OneProducersHooksRunInnermostFirst) {
    LegacyTests::LegacyWorld world;
    const Bytes bytes = RunningProducer(world);

    auto target = world.Setup();
    auto context = WorldContext(world);
    // A producer read on its own has no surrounding state to publish itself, so the target is put
    // here by hand. The last hook registers the unit in it.
    context->Known["GameState"] = target;
    Protobuf::ProtoReader reader(bytes, context.get());
    // This overload works on a reader supplied by the caller and returns with the hooks still
    // queued, which lets the test run them one at a time.
    auto producer = std::dynamic_pointer_cast<ProducingIndustry>(std::get<ObjectPtr>(Model().Deserialize(23, {}, reader)));
    ASSERT_NE(producer, nullptr);
    ASSERT_EQ(reader.QueuedAfterRead(), 5u);
    // The remaining duration's number, the science objectives, the producer, its stored amount,
    // then the unit level.
    ASSERT_TRUE(reader.RunNextAfterRead());
    EXPECT_EQ(producer->_produceRemainingDuration->ToInt(), 4);
    // The first hook has only set the duration to 4; the link to the producer is still missing, so
    // no hook may rely on it this early.
    EXPECT_EQ(producer->ProducingScience->Parent(), nullptr);
    ASSERT_TRUE(reader.RunNextAfterRead());
    EXPECT_EQ(producer->ProducingScience->Parent(), producer);
    // The config is still null after the second hook, because the producer's own hook, the third,
    // is what fills it.
    EXPECT_EQ(producer->Config, nullptr);
    ASSERT_TRUE(reader.RunNextAfterRead());
    EXPECT_EQ(producer->Config, &world.Producers[0][1]);
    // The producer's hook still sees a stored amount of 0; the 7 that was read arrives only with
    // the next hook.
    EXPECT_EQ(producer->_storeItem->Amount->ToInt(), 0);
    ASSERT_TRUE(reader.RunNextAfterRead());
    EXPECT_EQ(producer->_storeItem->Amount->ToInt(), 7);
    ASSERT_TRUE(reader.RunNextAfterRead());
    EXPECT_EQ(target->GetUnit<ProducingIndustry>(producer->Id()), producer);
    // With the queue empty the call returns false and does nothing more.
    EXPECT_FALSE(reader.RunNextAfterRead());
    EXPECT_EQ(reader.QueuedAfterRead(), 0u);
}

TEST(StateBinaryFormTest, ARemainingDurationReadIntoAGivenProducerLeavesANumberHeldElsewhereAlone) {
    LegacyTests::LegacyWorld world;
    const Bytes bytes = RunningProducer(world);
    // The constructor's number is shared (a view shows it): the read gives the producer a new one.
    auto given = std::make_shared<ProducingIndustry>();
    // This second owner keeps the original number alive, so it can still be inspected after the
    // producer has let go of it.
    const BigNumberPtr shown = given->_produceRemainingDuration;
    auto target = world.Setup();
    auto context = WorldContext(world);
    context->Known["GameState"] = target;
    Protobuf::ProtoReader reader(bytes, context.get());
    // The given producer is passed as the value to fill, and the result must be that same object,
    // not a new one.
    auto producer = std::dynamic_pointer_cast<ProducingIndustry>(std::get<ObjectPtr>(Model().Deserialize(23, ObjectPtr(given), reader)));
    // The hooks must run before the checks, since the duration's 4 is set by the first of them.
    reader.RunAfterRead();
    ASSERT_EQ(producer, given);
    EXPECT_NE(producer->_produceRemainingDuration, shown);
    EXPECT_EQ(producer->_produceRemainingDuration->ToInt(), 4);
    // Had the read written into the shared number, this would be 4 instead of the constructor's
    // -1.
    EXPECT_EQ(shown->ToInt(), -1);
}

TEST(StateBinaryFormTest, UnitReadingRules) {
    LegacyTests::LegacyWorld world;
    {  // A rank manager directly under 101 is read with the rank manager's reader.
        Fixture::Context context;
        // Field 101 holds field 100 directly here, while the writer nests a rank manager as 100,
        // 103, 100. The reader has to accept this other path as well.
        auto unit = Read<Rank::MainRankManager>({0xAA, 0x06, 0x03, 0xA2, 0x06, 0x00}, 20, &context);
        EXPECT_NE(unit, nullptr);
    }
    {  // A destroyed unit is registered while the state is read and gone once the hooks ran.
        auto state = world.Setup();
        // Only the flag is set, so the unit is still part of the source state and gets written.
        state->BattlePass->_destroyed = true;
        // The temporary context lives until the end of this full expression, long enough for the
        // read.
        auto read = Read<GameState>(Write(state), 3, WorldContext(world).get());
        ASSERT_NE(read->BattlePass, nullptr);
        EXPECT_TRUE(read->BattlePass->IsDestroyed());
        // The destroyed unit can still be reached through its member but no longer through the
        // state's register.
        EXPECT_FALSE(read->HasUnit(*read->BattlePass));
        EXPECT_EQ(read->_counters->UnitIds, state->_counters->UnitIds);
    }
    {  // Two units under one id: the second registration fails the read and nothing stays published.
        auto state = world.Setup();
        // Both units now carry the gold storage's id, 1, which is the key named in the expected
        // message.
        state->BattlePass->_id = state->GoldStorage->_id;
        auto context = WorldContext(world);
        // The inner try checks the message and throws the error on, so that the macro can still
        // check its type.
        EXPECT_THROW(
            try { Read<GameState>(Write(state), 3, context.get()); } catch (const Platform::ArgumentError& e) {
                EXPECT_NE(std::string(e.what()).find("An item with the same key has already been added. Key: 1"), std::string::npos);
                throw;
            },
            Platform::ArgumentError);
        EXPECT_EQ(context->Known["GameState"], nullptr);
    }
}

TEST(StateBinaryFormTest, MembersThatEndInAnotherClassOrHaveNoIncludeFail) {
    struct Case {
        const char* What;
        Bytes Input;
        std::int32_t Key;
        std::string Message;
        bool Cast;
    };
    // The first three inputs build an object of the wrong class for its member: in the first,
    // field 7 holds 100 and then 107, while a gold storage is 106. The last two carry a base field
    // of an abstract class with no block saying which derived class to create.
    const std::vector<Case> cases = {
        {"a trophy storage as the gold storage", {0x3A, 0x06, 0xA2, 0x06, 0x03, 0xDA, 0x06, 0x00}, 3, "is not a Logic.Game.Industries.GoldStorage", true},
        {"a unit without include as the main world", {0x42, 0x02, 0x10, 0x01}, 3, "is not a Logic.Game.WorldState", true},
        {"a premium half as the free one", {0x22, 0x03, 0xAA, 0x06, 0x00}, 90, "is not a Logic.Game.BattlePass.BpRewardContainer.BpFreeReward", true},
        {"a rank mission with base fields only", {0x18, 0x01}, 30, "a field of Logic.Game.Rank.RankMission has no instance", false},
        {"a reward half with base fields only", {0x08, 0x01}, 91, "a field of Logic.Game.BattlePass.BpRewardContainer.BpReward has no instance", false},
    };
    LegacyTests::LegacyWorld world;
    for (const auto& c : cases) {
        auto context = WorldContext(world);
        try {
            // Reading as the common base keeps the helper's own cast from turning an object of
            // another class into null; a mismatch has to come from the model.
            Read<Protobuf::ProtoObject>(c.Input, c.Key, context.get());
            ADD_FAILURE() << c.What << ": read";
        } catch (const Platform::InvalidCastError& e) {
            EXPECT_TRUE(c.Cast) << c.What;
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << c.What << ": " << e.what();
        } catch (const Platform::FormatError& e) {
            EXPECT_FALSE(c.Cast) << c.What;
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << c.What << ": " << e.what();
        }
        EXPECT_EQ(context->Known["GameState"], nullptr) << c.What;
    }
    // An abstract message with no field it knows reads as nothing.
    Fixture::Context context;
    // Field 10 is unknown to this message and is skipped. As no field needed an instance, the
    // result is null and not the error that 18 01 gives above.
    EXPECT_EQ(Read<Protobuf::ProtoObject>({0x50, 0x00}, 30, &context), nullptr);
}

TEST(StateBinaryFormTest, NullListElementsAreRefusedNamingTheMember) {
    LegacyTests::LegacyWorld world;
    auto state = world.Setup();
    // The list itself exists after Setup; only the added element is null. Writing must stop with
    // an error that names the list instead of dropping the element.
    state->PendingPurchases->push_back(nullptr);
    try {
        Write(state);
        ADD_FAILURE() << "written";
    } catch (const Platform::InvalidOperationError& e) {
        EXPECT_NE(std::string(e.what()).find("PendingPurchases"), std::string::npos) << e.what();
    }
}

TEST(StateBinaryFormTest, APlayerStateComesBackWithItsProfileAndStateAndUnpublishes) {
    LegacyTests::LegacyWorld world;
    auto player = std::make_shared<Logic::Player::PlayerState>(&world.Game);
    player->Setup(Platform::DateTime(2024, 1, 1, 0, 0, 0, Platform::DateTimeKind::Utc));
    player->Profile->PaymentCount = 3;
    const Bytes first = Write(player);
    auto context = WorldContext(world);
    auto read = Read<Logic::Player::PlayerState>(first, 13, context.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Profile->PaymentCount, 3);
    ASSERT_NE(read->GameState, nullptr);
    // The player state and the game state inside it are published under separate names, so both
    // entries have to be cleared.
    EXPECT_EQ(context->Known["PlayerState"], nullptr);
    EXPECT_EQ(context->Known["GameState"], nullptr);
    EXPECT_EQ(Write(read), first);
}

}  // namespace
