/*
 * Checks how one quest of the battle pass presents its mission: lock, progress, description,
 * reward and the actions behind its buttons. Mission builds a fake mission whose condition is
 * already running; the tests then alter that mission and read the quest again. The quest takes its
 * progress from the running condition and its description from the condition's data, so the two
 * can differ.
 */
#include "UI/Screens/BattlePass/BattlePassQuest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UI/Models/BattlePass/BattlePassTestWorld.h"

namespace UI::Screens::BattlePass {
namespace {

using Balance::ConditionType;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Support::BattlePassTestWorld;
using Support::FakeBattlePassMission;

class BattlePassQuestTest : public testing::Test {
protected:
    // A mission on `id` with a running condition of target 20 and counter 5, unlocked.
    static std::shared_ptr<FakeBattlePassMission> Mission(ConditionType type, const char* id,
                                                          std::optional<double> threshold = 20.0) {
        auto mission = BattlePassTestWorld::Mission("q1");
        mission->mission->reward = {Balance::Rewards::RewardType::Resources, "gold", BigDouble(7.0)};
        Balance::ConditionData condition;
        condition.ConditionType = type;
        condition.ConditionId = id;
        // Without a threshold the data stays unset, though the running condition below keeps its
        // target of 20.
        if (threshold) condition.Threshold = BigDouble(*threshold);
        mission->mission->conditionData = condition;
        auto running = std::make_shared<Support::FakeCondition>(20.0, type);
        running->Count.Set(BigDouble(5.0));
        mission->mission->condition = running;
        return mission;
    }

    BattlePassTestWorld world;
};

TEST_F(BattlePassQuestTest, AnUnlockedQuestShowsItsProgressAndConcreteDescriptionAtOnce) {
    auto mission = Mission(ConditionType::ResourceQuantity, "gold");
    BattlePassQuest quest(mission, nullptr, nullptr, nullptr);
    EXPECT_EQ(quest.Id(), "q1");
    EXPECT_FALSE(quest.IsLocked().Value());
    // Counter 5 of target 20, both from the running condition.
    EXPECT_EQ(quest.ProgressText().Value(), "5/20");
    EXPECT_EQ(quest.Desc().Value(), "Mine Gold: 20 Gold");
    EXPECT_EQ(quest.RewardIcon(), "item:gold");
    EXPECT_EQ(quest.RewardAmount(), BigDouble(7.0));
    EXPECT_EQ(quest.TokenIcon(), "item:bp_token");
    // This amount is not set in Mission; it comes with the mission made by the test world.
    EXPECT_EQ(quest.TokensAmount(), BigDouble(10.0));
}

TEST_F(BattlePassQuestTest, AWaitingQuestIsLockedAndBindsItsProgressWhenTheWaitEnds) {
    auto mission = Mission(ConditionType::ResourceQuantity, "gold");
    // Kept aside so that the same condition can be put back when the wait ends.
    auto running = mission->mission->condition;
    mission->mission->condition = nullptr;  // no condition runs while the quest waits
    mission->timeToUnlock.Set(TypedEntities::TimeStamp(30));
    mission->unlockPrice.Set({TypedEntities::ItemId("hardcurrency"), BigDouble(3.0)});
    BattlePassQuest quest(mission, nullptr, nullptr, nullptr);
    EXPECT_TRUE(quest.IsLocked().Value());
    EXPECT_EQ(quest.UnlockTime().Value(), TypedEntities::TimeStamp(30));
    // With no condition to read, the texts keep their placeholders unfilled.
    EXPECT_EQ(quest.ProgressText().Value(), "{0}/{1}");
    EXPECT_EQ(quest.Desc().Value(), "Mine Gold: {concrete}");

    // The price may change while the quest waits, and the quest must show the new one.
    mission->unlockPrice.Set({TypedEntities::ItemId("hardcurrency"), BigDouble(1.0)});
    EXPECT_EQ(quest.UnlockPrice().Value().Qty(), BigDouble(1.0));

    // Must come before the time is cleared. Setting this plain field notifies nobody; clearing the
    // time is what makes the quest read the condition.
    mission->mission->condition = running;
    mission->timeToUnlock.Set(std::nullopt);
    EXPECT_FALSE(quest.IsLocked().Value());
    EXPECT_EQ(quest.ProgressText().Value(), "5/20");
    EXPECT_EQ(quest.Desc().Value(), "Mine Gold: 20 Gold");
    // A change after the unlock shows that the quest follows the counter and did not just read it
    // once. The cast is needed because the field has the base type.
    std::static_pointer_cast<Support::FakeCondition>(running)->Count.Set(BigDouble(6.0));
    EXPECT_EQ(quest.ProgressText().Value(), "6/20");
}

TEST_F(BattlePassQuestTest, TheConcretePartByConditionItem) {
    struct Case {
        ConditionType type;
        const char* id;
        std::optional<double> threshold;
        const char* desc;
    };
    // "ANY" and "Any" give the same text, so the case of the id does not matter, and nothing
    // follows the colon. A missing threshold reads as 1 even though the running target is 20. For
    // cards, the rarity goes into the sentence and the number comes from the threshold, here 4.
    const Case cases[] = {
        {ConditionType::ResourceQuantity, "ANY", 20.0, "_item.any.action_ _item.any.name_: "},
        {ConditionType::ResourceQuantity, "Any", 20.0, "_item.any.action_ _item.any.name_: "},
        {ConditionType::ResourceQuantity, "gold", std::nullopt, "Mine Gold: 1 Gold"},
        {ConditionType::ResearcherCardsEarnedSinceSubscription, "RareCard", 4.0,
         "Earn Rare cards: 4 _item.rarecard.name_"},
    };
    for (const auto& c : cases) {
        BattlePassQuest quest(Mission(c.type, c.id, c.threshold), nullptr, nullptr, nullptr);
        EXPECT_EQ(quest.Desc().Value(), c.desc) << c.id;
    }
}

TEST_F(BattlePassQuestTest, ItsActionsPassTheMissionAndEmptyActionsDoNothing) {
    auto mission = Mission(ConditionType::ResourceQuantity, "gold");
    std::vector<std::string> calls;
    // Replace and unlock receive the mission, so one handler can serve many quests; premium
    // concerns the whole pass and receives nothing.
    BattlePassQuest quest(
        mission, [&](const auto& m) { calls.push_back("replace " + m->Mission().Id().ToString()); },
        [&](const auto& m) { calls.push_back("now " + m->Mission().Id().ToString()); }, [&] { calls.push_back("premium"); });
    quest.Replace();
    quest.UnlockNow();
    quest.Premium();
    EXPECT_EQ(calls, (std::vector<std::string>{"replace q1", "now q1", "premium"}));

    // Null actions are allowed, and calling them must neither fail nor crash.
    BattlePassQuest bare(mission, nullptr, nullptr, nullptr);
    bare.Replace();
    bare.UnlockNow();
    bare.Premium();
    bare.Collect();  // the mission decides; the fake never collects
}

}  // namespace
}  // namespace UI::Screens::BattlePass
