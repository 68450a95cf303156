/*
 * Checks how held time skips are counted, changed and spent, with a real simulator running over a
 * small offline world. The fixture builds the world, then a module on its simulator and bus, then
 * subscribes to that bus, so a test can compare the save, the gold held and the messages published
 * by one call. Module and fixture share a single CommonState, which is why the effect of a call
 * can be read straight from its TimeSkips map.
 */
#include "GameLogic/Modules/TimeSkipModule.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "GameLogic/Modules/OfflineWorld.h"
#include "GameLogic/Modules/TimeSkipMessage.h"
#include "errors/Error.h"

namespace {

using GameLogic::Modules::TimeSkipMessage;
using GameLogic::Modules::TimeSkipModule;
using GameLogic::Modules::TimeWrapSimulator;
using OfflineTests::OfflineWorld;
using TypedEntities::ItemId;
using TypedEntities::TimeSkipId;
using TypedEntities::TimeStamp;

Balance::TimeSkipData Skip(const char* id, double seconds) { return {TimeSkipId(id), TimeStamp(seconds)}; }

// Time skips of one hour ("hour") and one day ("day") over a world whose primary generator makes
// 7 gold/s as the whole chain of its industry. The save holds two "hour" items.
class TimeSkipModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Industry("goldfield", "gold");
        world.Link("mine", "gold", "goldfield", 7, 1);
        // Comes after the industry and link are described, and before Make and Subscribe read the
        // world's simulator and bus.
        world.Build();
        (*common->TimeSkips)[TimeSkipId("hour")] = 2;
        // The table lists "day" although the save has no entry for it, so the module also has to
        // cope with a skip the player never held.
        module = Make({Skip("hour", 3600), Skip("day", 86400)});
        messages = world.production.bus->Subscribe<TimeSkipMessage>(
            [this](const TimeSkipMessage& message) { fired.push_back(message); });
    }
    // Sets a module up in two steps: the constructor gets a fresh WorldState, then Inject hands
    // over the table, save, simulator and bus. A refused table surfaces as an exception out of
    // this helper.
    std::shared_ptr<TimeSkipModule> Make(std::vector<Balance::TimeSkipData> table) {
        auto made = std::make_shared<TimeSkipModule>(std::make_shared<PlayerState::WorldState>());
        made->Inject(std::make_shared<const std::vector<Balance::TimeSkipData>>(std::move(table)), common, world.timeWrap,
                     world.production.bus);
        return made;
    }
    // Uses at() so that reading a count cannot create the entry whose presence is being checked.
    int Saved(const char* id) const { return common->TimeSkips->at(TimeSkipId(id)); }

    OfflineWorld world;
    std::shared_ptr<PlayerState::CommonState> common = std::make_shared<PlayerState::CommonState>();
    std::shared_ptr<TimeSkipModule> module;
    std::vector<TimeSkipMessage> fired;
    // Declared after fired, so it is destroyed before the vector its callback writes to.
    Platform::Rx::Subscription messages;
};

TEST_F(TimeSkipModuleTest, CountsComeFromTheSaveAndEveryChangeIsWrittenBack) {
    EXPECT_EQ(module->GetSkipAmount(TimeSkipId("hour")).Value(), 2);
    EXPECT_EQ(module->GetSkipAmount(TimeSkipId("day")).Value(), 0);
    EXPECT_EQ(Saved("day"), 0);  // written at once though the save lacked it

    module->AddTimeSkip(TimeSkipId("day"), 3);
    EXPECT_EQ(Saved("day"), 3);
    // 3 held minus 5 leaves -2, which is stored as it is and then counts as nothing to use.
    module->AddTimeSkip(TimeSkipId("day"), -5);  // no check of sign
    EXPECT_EQ(Saved("day"), -2);
    EXPECT_FALSE(module->TryUseTimeSkip(TimeSkipId("day")));
    // 2 are already held, so adding the largest 32-bit value would overflow; the sum stops at that
    // value instead.
    module->AddTimeSkip(TimeSkipId("hour"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Saved("hour"), std::numeric_limits<std::int32_t>::max());  // held, never wrapped
}

TEST_F(TimeSkipModuleTest, EnsureOnlyRaisesTheCount) {
    // Asking for at least 1 while 2 are held changes nothing; "day" below goes from 0 up to 1.
    module->EnsureTimeSkip(TimeSkipId("hour"), 1);
    EXPECT_EQ(Saved("hour"), 2);
    module->EnsureTimeSkip(TimeSkipId("day"), 1);
    EXPECT_EQ(Saved("day"), 1);
}

TEST_F(TimeSkipModuleTest, UsingOnePaysItsDurationAndLeavesTheClockAlone) {
    const auto cycleStart = world.production.Record("mine").StartTime;
    ASSERT_TRUE(module->TryUseTimeSkip(TimeSkipId("hour")));
    EXPECT_EQ(Saved("hour"), 1);
    // The chain at 80 % (a hair under 7 x 3600) plus the primary part in full.
    EXPECT_EQ(world.Held("gold"), 20159.0 + 25200.0);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].Id, TimeSkipId("hour"));
    EXPECT_EQ(fired[0].Duration, TimeStamp(3600));
    // The message reports the primary part alone, 7 x 3600 = 25200, while the gold held also
    // includes the 20159 from the chain.
    EXPECT_EQ(fired[0].Reward.ToDouble(), 25200.0);
    EXPECT_EQ(world.time->WorldTime, TimeStamp(1000));
    EXPECT_EQ(world.production.Record("mine").StartTime, cycleStart);
}

TEST_F(TimeSkipModuleTest, NothingHeldOrUnknownIsNotUsed) {
    EXPECT_FALSE(module->TryUseTimeSkip(TimeSkipId("day")));
    // An id outside the table is simply not used here, whereas the counting methods throw for it.
    EXPECT_FALSE(module->TryUseTimeSkip(TimeSkipId("week")));
    EXPECT_EQ(Saved("day"), 0);
    EXPECT_EQ(world.Held("gold"), 0.0);
    EXPECT_TRUE(fired.empty());
}

TEST_F(TimeSkipModuleTest, UnknownIdsAndDuplicateRowsFail) {
    const TimeSkipId week("week");
    // Catches KeyNotFoundError alone; an exception of another type escapes the helper and fails
    // the test.
    const auto expectNotFound = [](auto&& call) {
        try {
            call();
            ADD_FAILURE() << "expected a KeyNotFoundError";
        } catch (const Platform::KeyNotFoundError& error) {
            EXPECT_STREQ(error.what(), "No time skip with id week found!");
        }
    };
    expectNotFound([&] { (void)module->GetSkipAmount(week); });
    expectNotFound([&] { module->AddTimeSkip(week, 1); });
    expectNotFound([&] { module->EnsureTimeSkip(week, 1); });
    // The rows differ in duration, but the shared id is enough for the table to be refused.
    EXPECT_THROW(Make({Skip("hour", 1), Skip("hour", 2)}), Platform::ArgumentError);
}

}  // namespace

namespace {

TEST_F(TimeSkipModuleTest, DisposeLetsGoOfTheSimulator) {
    // The reward appliers keep the module; holding the simulator past teardown would keep the
    // whole world alive.
    const std::weak_ptr<TimeWrapSimulator> simulator = world.timeWrap;
    // The module has to let go first: once the fixture drops its own pointers below, the weak
    // pointer expires only if no other owner remains.
    module->Dispose();
    world.offline.reset();
    world.timeWrap.reset();
    EXPECT_TRUE(simulator.expired());
    // Two "hour" skips are still in the save, so the refusal comes from the missing simulator and
    // not from an empty stock.
    EXPECT_FALSE(module->TryUseTimeSkip(TimeSkipId("hour")));
    EXPECT_EQ(world.Held("gold"), 0.0);
}

}  // namespace
