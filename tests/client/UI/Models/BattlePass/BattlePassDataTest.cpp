/*
 * Changes the lists and values of a fake battle-pass module and checks that the screen data built
 * over it follows. Tests usually fill the module first, build the data with Make, then edit the
 * module and compare again, so both the initial copy and the later updates are covered. Quests,
 * level lists, the progress label and the rewards are checked separately. The data and the test
 * share the module through the world, so an edit in a test reaches the data directly.
 */
#include "UI/Screens/BattlePass/BattlePassData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UI/Models/BattlePass/BattlePassTestWorld.h"
#include "log/EngineLog.h"

namespace UI::Screens::BattlePass {
namespace {

using Balance::Rewards::RewardType;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Support::BattlePassTestWorld;

class BattlePassDataTest : public testing::Test {
protected:
    // Called by each test after its own setup, so whatever the module holds by then must be picked
    // up at construction. The actions stay empty because these tests press nothing.
    std::unique_ptr<BattlePassData> Make() {
        return std::make_unique<BattlePassData>(world.module, world.config, world.specOps, world.gacha, world.rows,
                                                BattlePassData::Actions{});
    }
    // The ids of the quests, "-" for an empty slot.
    static std::vector<std::string> QuestIds(const BattlePassData& data) {
        std::vector<std::string> ids;
        for (const auto& quest : data.Quests()) ids.push_back(quest ? quest->Id() : "-");
        return ids;
    }
    void AddMissions(std::initializer_list<const char*> ids, std::size_t at = 0) {
        // The position grows with each insert, so the ids keep their order and land in front of
        // whatever is already there: "a", "b", "c" go to 0, 1 and 2.
        for (const char* id : ids) world.module->missions.Insert(at++, BattlePassTestWorld::Mission(id));
    }
    // Each item shows the module's level at the same index.
    static void ExpectMirrors(const IBattlePassData::ItemList& items,
                              const GameLogic::Modules::BattlePass::IBattlePassRewardsModule::Levels& levels) {
        // Equal counts are required before the loop indexes both lists. A failed ASSERT leaves
        // just this helper; the calling test carries on.
        ASSERT_EQ(items.Count(), levels.Count());
        for (std::size_t i = 0; i < items.Count(); ++i) {
            // The list holds the interface type; the cast reaches the module level behind the
            // item.
            const auto* item = dynamic_cast<const BattlePassItemData*>(items[i].get());
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->Item(), levels[i]) << "index " << i;
            EXPECT_EQ(item->Id(), std::to_string(levels[i]->Id()));
        }
    }

    BattlePassTestWorld world;
};

TEST_F(BattlePassDataTest, QuestSlotsFollowTheModuleAndKeepTheirEmptySlotsBehind) {
    AddMissions({"a", "b", "c"});
    auto data = Make();
    EXPECT_EQ(data->MaxQuests(), 5);
    // Three missions against a maximum of five leave two empty slots at the end.
    EXPECT_EQ(QuestIds(*data), (std::vector<std::string>{"a", "b", "c", "-", "-"}));

    // Premium: the module drops its three missions one by one and brings five.
    for (int i = 0; i < 3; ++i) world.module->missions.RemoveAt(0);
    AddMissions({"p1", "p2", "p3", "p4", "p5"});
    // The two empty slots from the start are pushed back, not filled: 5 quests + 2 empty slots
    // make 7 entries, more than the maximum of 5.
    EXPECT_EQ(QuestIds(*data), (std::vector<std::string>{"p1", "p2", "p3", "p4", "p5", "-", "-"}));

    // Premium lost: back to three.
    for (int i = 0; i < 5; ++i) world.module->missions.RemoveAt(0);
    AddMissions({"n1", "n2", "n3"});
    // Removing the five and inserting three brings the list back to 3 + 2 entries, so the empty
    // slots do not pile up over a premium period.
    EXPECT_EQ(QuestIds(*data), (std::vector<std::string>{"n1", "n2", "n3", "-", "-"}));

    // A collected quest is replaced in its slot.
    world.module->missions.Set(1, BattlePassTestWorld::Mission("r"));
    EXPECT_EQ(QuestIds(*data), (std::vector<std::string>{"n1", "r", "n3", "-", "-"}));
}

TEST_F(BattlePassDataTest, TheTrackListsMirrorTheModulesListsThroughEveryKindOfChange) {
    auto& m = *world.module;
    m.unlocked.Add(m.Level(1));
    // Filled before Make, so the first comparison tests the initial copy and the later ones test
    // the updates.
    for (int id : {2, 3, 4}) m.locked.Add(m.Level(id));
    auto data = Make();
    ExpectMirrors(data->OpenedItems(), m.unlocked);
    ExpectMirrors(data->ClosedItems(), m.locked);

    // A level reached: one removal from the closed levels, one append to the opened ones.
    m.unlocked.Add(m.locked[0]);
    // Until this line level 2 is in both lists. Afterwards the opened levels are 1, 2 and the
    // closed ones 3, 4.
    m.locked.RemoveAt(0);
    ExpectMirrors(data->OpenedItems(), m.unlocked);
    ExpectMirrors(data->ClosedItems(), m.locked);

    // A new season: the track replaces its lists entry by entry, then shortens or grows them.
    m.endTime.Set(TypedEntities::TimeStamp(1000));
    // The new end time has already rebuilt the items from the old levels, so these edits must
    // still be followed one by one after a rebuild. The opened list goes from 1, 2 to 11, and the
    // closed one from 3, 4 to 12, 13, 14.
    m.unlocked.Set(0, m.Level(11));
    m.unlocked.RemoveAt(1);
    m.locked.Set(0, m.Level(12));
    m.locked.Set(1, m.Level(13));
    m.locked.Add(m.Level(14));
    ExpectMirrors(data->OpenedItems(), m.unlocked);
    ExpectMirrors(data->ClosedItems(), m.locked);

    // Takes level 12 from the front to the end; the items must change order without a change in
    // their number.
    m.locked.Move(0, 2);
    ExpectMirrors(data->ClosedItems(), m.locked);
    m.locked.Clear();
    // Entries added after a clear must start again at index 0, with nothing left of the old ones.
    for (int id : {21, 22}) m.locked.Add(m.Level(id));
    ExpectMirrors(data->ClosedItems(), m.locked);
}

TEST_F(BattlePassDataTest, TheSeasonEndIsFollowedOnceWhateverTheEnabledValues) {
    auto& m = *world.module;
    m.unlocked.Add(m.Level(1));
    m.unlocked.Add(m.Level(2));
    auto data = Make();
    // Switching the pass off and on must not leave a second follower of the season end behind.
    m.enabled.Set(false);
    m.enabled.Set(true);
    int added = 0;
    auto subscription = data->OpenedItems().ObserveAdd().Subscribe([&](const auto&) { ++added; });
    m.endTime.Set(TypedEntities::TimeStamp(500));
    // Two followers would rebuild twice and count 4.
    EXPECT_EQ(added, 2);  // one rebuild of the two opened levels
    ExpectMirrors(data->OpenedItems(), m.unlocked);
}

TEST_F(BattlePassDataTest, TheProgressLabelFollowsTheTokensAndTheNextLevelsRequirement) {
    auto data = Make();
    EXPECT_EQ(data->LevelProgressLabel().Value(), "0/10");
    // Tokens and requirement change on their own here, so the label must listen to both of them.
    world.module->tokens.Set(BigDouble(4.0));
    EXPECT_EQ(data->LevelProgressLabel().Value(), "4/10");
    world.module->tokensToNext.Set(BigDouble(25.0));
    EXPECT_EQ(data->LevelProgressLabel().Value(), "4/25");
}

TEST_F(BattlePassDataTest, TrackRewardsShowTheirIconAndNameAndABadRewardShowsNeither) {
    // No icon means the reward could not be shown. The last two flags say whether chest content is
    // expected and whether building the item logs an error.
    struct Case {
        Balance::Rewards::RewardData reward;
        std::optional<std::string> icon;
        std::string name;
        bool chest;
        bool logged;
    };
    // Failing to show a reward and logging an error are separate matters. The unknown chest keeps
    // its icon and name but has no content and logs an error, while the "hero" reward shows
    // nothing and logs none.
    const Case cases[] = {
        {{RewardType::Resources, "gold", BigDouble(5.0)}, "item:gold", "Gold", false, false},
        {{RewardType::ResearcherByRarity, "RareCard", BigDouble(2.0)}, "rarity:RareCard", "Rare", false, false},
        {{RewardType::Gacha, "chest_a", BigDouble(1.0)}, "item:chest_a", "_chest.chest_a.name_", true, false},
        {{RewardType::Gacha, "chest_unknown", BigDouble(1.0)}, "item:chest_unknown", "_chest.chest_unknown.name_", false, true},
        {{RewardType::Researcher, "hero", BigDouble(1.0)}, std::nullopt, "", false, false},
        {{RewardType::ResearcherByRarity, "Shiny", BigDouble(1.0)}, std::nullopt, "", false, true},
        {{static_cast<RewardType>(6), "gold", BigDouble(1.0)}, std::nullopt, "", false, true},
    };
    // Just chest_a gets content, which is what makes chest_unknown unknown.
    world.gacha->Chests[TypedEntities::ItemId("chest_a")] = {{BattlePassTestWorld::Estimation{RewardType::Resources, "gold", {}, {}, BigDouble(5.0), {}}}, {}};
    auto& m = *world.module;
    // The levels are added in table order, so closed item i belongs to case i.
    for (const auto& c : cases) m.locked.Add(m.Level(static_cast<int>(m.locked.Count()) + 1, c.reward));
    // Opened before Make, so errors logged during construction are caught too.
    Platform::ScopedEngineLogCapture log;
    auto data = Make();
    int expectedErrors = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& reward = data->ClosedItems()[i]->FreeReward();
        EXPECT_EQ(reward.RewardIcon(), cases[i].icon) << i;
        EXPECT_EQ(reward.RewardName().Value(), cases[i].name) << i;
        EXPECT_EQ(reward.ChestContent() != nullptr, cases[i].chest) << i;
        EXPECT_EQ(reward.RewardAmount().Value(), cases[i].reward.Value) << i;
        // The flag adds 0 or 1; the table comes to 3 errors. Comparing the exact total also
        // catches an error logged twice.
        expectedErrors += cases[i].logged;
    }
    int errors = 0;
    for (const auto& line : log.Lines()) errors += line.Level == Platform::LogLevel::Error;
    EXPECT_EQ(errors, expectedErrors);

    // The free reward is always open; the premium one while the pass is premium.
    const auto& item = *data->ClosedItems()[0];
    EXPECT_TRUE(item.FreeReward().IsUnlocked().Value());
    EXPECT_FALSE(item.EliteReward().IsUnlocked().Value());
    // The item was built while the pass was not premium, so it must follow the flag and not keep
    // its first value.
    m.isPremium.Set(true);
    EXPECT_TRUE(item.EliteReward().IsUnlocked().Value());
}

}  // namespace
}  // namespace UI::Screens::BattlePass
