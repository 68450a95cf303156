// The battle-pass screen drawn through the SDL host with the game's sprites and English texts:
// the quests page (daily gifts, two running quests, one waiting, two premium slots) and the reward
// track of a premium pass with level 2's premium reward taken.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/Assets/IconsManager.h"
#include "Game/Assets/SpriteProvider.h"
#include "Localization/LocalizationFacade.h"
#include "UI/Models/BattlePass/BattlePassTestWorld.h"
#include "UI/Screens/BattlePass/BattlePassScreen.h"
#include "UI/Screens/BattlePass/BattlePassScreenStyle.h"
#include "UI/Screens/BattlePass/BattlePassTemplates.h"
#include "resources/ResourceFolder.h"
#include "support/PictureProbe.h"
#include "support/Screenshot.h"
#include "support/ShippedEnglish.h"
#include "support/SpriteNames.h"
#include "ui/UiTestDriver.h"

namespace UI::Screens::BattlePass {
namespace {

using App::Testing::LightPixels;
using App::Testing::Near;
using App::Testing::PictureRect;
using BigDouble = Scripts::Utils::MathUtils::BigDouble;
using Platform::Ui::RectTransform;
using RewardType = Balance::Rewards::RewardType;

// All rewards in this test are of the resource kind; the id names the item.
Balance::Rewards::RewardData Reward(const char* id, double amount) { return {RewardType::Resources, id, BigDouble(amount)}; }

// A quest on owning `target` crowns, `count` of them held so far.
std::shared_ptr<Support::FakeBattlePassMission> Quest(const char* id, double target, double count) {
    // Starts from the test world's mission and replaces what the screen shows: the reward, the
    // points and the condition. The inner mission holds the quest's reward and condition, the
    // outer one its points and, for a waiting quest, its unlock time and price.
    auto mission = Support::BattlePassTestWorld::Mission(id);
    mission->mission->reward = Reward("crowns", 2500.0);
    // Points are paid in "writs", the item the module is given as its token below.
    mission->points = {TypedEntities::ItemId("writs"), BigDouble(15.0)};
    // The target is stored twice: in the data that describes the condition and in the running
    // condition that holds the count. Both come from one argument, so they cannot disagree.
    Balance::ConditionData condition;
    condition.ConditionType = Balance::ConditionType::ResourceQuantity;
    condition.ConditionId = "crowns";
    condition.Threshold = BigDouble(target);
    mission->mission->conditionData = condition;
    auto running = std::make_shared<Support::FakeCondition>(target);
    running->Count.Set(BigDouble(count));
    mission->mission->condition = running;
    return mission;
}

// Builds the whole screen for one test. The member initialisers run first, in the order written,
// and already instantiate the screen; the constructor then sets up the icons, fills the fake
// module, makes the model from it and binds it.
struct ScreenShot {
    ScreenShot() {
        auto provider = std::make_shared<Game::Assets::SpriteProvider>();
        provider->Inject(std::make_shared<App::Testing::NoIndustries>(), std::make_shared<App::Testing::SpriteNames>());
        // Must come before the model is bound below, since the screen's sprites are looked up
        // through this global manager.
        Game::Assets::IconsManager::InitWithProvider(provider);

        auto& m = *module;
        m.tokenId = TypedEntities::ItemId("writs");
        m.extraReward = {TypedEntities::ItemId("hardcurrency"), BigDouble(50.0)};
        // The module is a fake, so level, tokens and progress are each set by hand and nothing
        // works out one from another; keep them consistent when changing one.
        m.level.Set(TypedEntities::Level(4));
        m.tokens.Set(BigDouble(6.0));
        m.progress.Set(0.6f);
        // 12 days and 7 hours in seconds: 12 * 86400 + 7 * 3600 = 1062000.
        m.timeLeft.Set(TypedEntities::TimeStamp(12 * 86400 + 7 * 3600));
        const char* premium[] = {"hardcurrency", "scrolls"};
        // Levels 1 to 3 go to the unlocked list and 4 to 9 to the locked one. The premium item
        // alternates with id % 2: level 2 gives 20 "hardcurrency" and level 3 gives 30 "scrolls",
        // beside 1500 crowns in its free cell.
        for (int id = 1; id <= 9; ++id) {
            auto level = m.Level(id, Reward("crowns", 500.0 * id), Reward(premium[id % 2], 10.0 * id));
            (id <= 3 ? m.unlocked : m.locked).Add(level);
        }
        // Two running quests at different stages: 120 of 500 is 24 percent and 19000 of 20000 is
        // 95 percent.
        m.missions.Add(Quest("q1", 500.0, 120.0));
        m.missions.Add(Quest("q2", 20000.0, 19000.0));
        auto waiting = Quest("q3", 100.0, 0.0);
        // A waiting quest has no running condition, so the one made by Quest is dropped; the
        // unlock time of 3 h 20 min, 12000 seconds, and the price of 20 take its place.
        waiting->mission->condition = nullptr;
        waiting->timeToUnlock.Set(TypedEntities::TimeStamp(3 * 3600 + 20 * 60));
        waiting->unlockPrice.Set({TypedEntities::ItemId("hardcurrency"), BigDouble(20.0)});
        m.missions.Add(waiting);
        using Status = PlayerState::SpecOps::DailyGiftStatus;
        m.dailyGifts.gifts.Set({std::make_shared<Support::FakeDailyGift>(0, Reward("hardcurrency", 25.0), Status::Taken),
                                std::make_shared<Support::FakeDailyGift>(1, Reward("crowns", 1500.0), Status::CanTake),
                                std::make_shared<Support::FakeDailyGift>(2, Reward("scrolls", 40.0), Status::Locked)});
        m.dailyGifts.timeForUpdate.Set(TypedEntities::TimeStamp(5 * 3600 + 20 * 60));

        // Made after the module is filled, so the model finds the levels, quests and gifts in
        // place.
        model = std::make_shared<BattlePassScreenModel>(module, researchers, config, specOps, std::make_shared<Support::FakeScenarioFactory>(),
                                                        std::make_shared<Support::FakeGachaModule>(), rows,
                                                        std::make_shared<Support::FakeRewardViewService>(), analytics);
        screen.Bind(model);
        screen.Show();
    }
    // The app stops before the global icons are cleared and before the members it draws with are
    // destroyed.
    ~ScreenShot() {
        shot.App().Shutdown();
        Game::Assets::IconsManager::Clear();
    }
    RectTransform& Node(const std::string& path) { return ui.Get(root, path); }

    std::shared_ptr<Platform::ResourceFolder> resources = std::make_shared<Platform::ResourceFolder>(BRINDLEMOOR_TEST_RESOURCES);
    // Takes the shared resources, so they are declared above; the screenshot below keeps a plain
    // pointer to the same folder.
    Localization::ScopedLocalizationFacade facade{App::Testing::ShippedEnglish(resources)};
    App::Testing::Screenshot shot{resources.get()};
    Platform::Ui::UiTestDriver ui{shot.App(), App::Testing::Screenshot::FrameSeconds};
    RectTransform& canvas = ui.CreateCanvas();
    // Filled by a lambda in the initialiser, because the screen further down is instantiated from
    // this registry while the members are still being built; registering in the constructor's body
    // would come too late.
    Platform::Ui::TemplateRegistry registry = [] {
        Platform::Ui::TemplateRegistry templates;
        BattlePassTemplates::Register(templates);
        return templates;
    }();
    std::shared_ptr<Support::FakeBattlePassModule> module = std::make_shared<Support::FakeBattlePassModule>();
    std::shared_ptr<Support::FakeResearchersModule> researchers = std::make_shared<Support::FakeResearchersModule>();
    std::shared_ptr<UI::Models::Factories::RewardsDataFactory> rows =
        std::make_shared<UI::Models::Factories::RewardsDataFactory>(researchers);
    std::shared_ptr<NewLogic::Analytics::AnalyticsService> analytics =
        std::make_shared<NewLogic::Analytics::AnalyticsService>(std::make_shared<CoreTests::FakeCrashReporter>());
    Balance::BattlepassConfigData config = Support::PassConfig();
    Balance::SpecOpsSystemData specOps = Support::PassSpecOps();
    std::shared_ptr<BattlePassScreenModel> model;
    // Created during member initialisation, so it exists unbound until the constructor gives it
    // its model.
    BattlePassScreen& screen = registry.Instantiate<BattlePassScreen>(BattlePassScreen::TemplateName, &canvas);
    RectTransform& root = *RectTransform::Of(screen.Owner());
};

// One screen is pictured twice: first the quests page, then, after premium is switched on and a
// reward is taken, the reward track. The second half relies on the state the first leaves behind.
TEST(BattlePassScreenTest, Screenshot) {
    ScreenShot s;
    s.shot.Frames(20);
    const auto quests = s.shot.Capture(App::Testing::Screenshot::Folder() / "battle-pass-quests.png");
    ASSERT_TRUE(quests->IsLoaded());
    const std::string slots = "QuestsPage/List/Content/Slots/";
    // The slots stand last first: quest 0 at the bottom; the two premium slots on top show their lock.
    EXPECT_LT(PictureRect(s.Node(slots + "Quest4")).Y, PictureRect(s.Node(slots + "Quest0")).Y);
    // Two different locks: SlotLocked on a slot that needs premium, Locked on the third quest,
    // which has its slot but waits for its time.
    EXPECT_TRUE(s.Node(slots + "Quest4/SlotLocked").Owner().ActiveInHierarchy());
    EXPECT_TRUE(s.Node(slots + "Quest2/Locked").Owner().ActiveInHierarchy());
    EXPECT_GT(LightPixels(*quests, s.Node(slots + "Quest0/Unlocked/Desc")), 150);
    // Taken from the first quest's count and target, 120 and 500.
    EXPECT_EQ(s.ui.TextOf(s.Node(slots + "Quest0/Unlocked/Progress/Text")), "120/500");
    EXPECT_TRUE(Near(App::Testing::Centre(*quests, s.Node("Header"), 8.0f), 0x2B3145, 12));
    // The gifts above the slots, without overlapping them.
    const auto gifts = PictureRect(s.Node("QuestsPage/List/Content/DailyGifts"));
    const auto top = PictureRect(s.Node(slots + "Quest4"));
    // Touching is allowed here, overlapping is not.
    EXPECT_LE(gifts.Y + gifts.Height, top.Y);

    // Changed while the screen is open, so the second picture also proves that the views follow
    // the property without being bound again.
    s.module->isPremium.Set(true);
    // The list counts from zero and starts at level 1, so index 1 is level 2. The call stands in
    // an assertion because the checks of the taken cell mean nothing if it fails.
    ASSERT_TRUE(s.module->unlocked.At(1)->Premium()->TryTake());
    // Tap is given the full path, so the root's own path is put in front, unlike in Node.
    s.ui.Tap(s.root.Path() + "/Tabs/Rewards");
    s.shot.Frames(20);
    const auto track = s.shot.Capture(App::Testing::Screenshot::Folder() / "battle-pass-track.png");
    ASSERT_TRUE(track->IsLoaded());
    const auto& opened = s.Node("RewardsPage/Track/Content/Opened").Owner();
    // One row for each of the three unlocked levels; it is asserted because rows 0 and 1 are
    // fetched by index next.
    ASSERT_EQ(opened.ChildCount(), 3u);
    const auto& second = *RectTransform::Of(opened.Child(1));
    EXPECT_TRUE(s.ui.Get(second, "Elite/Taken").Owner().ActiveInHierarchy());
    // The lock must be gone as well as the mark shown: premium is on, so a taken cell may not look
    // locked.
    EXPECT_FALSE(s.ui.Get(second, "Elite/Locked").Owner().ActiveInHierarchy());
    EXPECT_TRUE(s.Node("Header/Elite/Activated").Owner().ActiveInHierarchy());
    // The taken cover dims the cell; the free cell and the premium cell of level 1 keep their colour.
    const auto& firstRow = *RectTransform::Of(opened.Child(0));
    // The cover leaves a little over a third of the cell's colour: red falls from 0x4A, 74, to
    // 0x1B, 27. That gap of 47 is wider than the tolerances of 16 and 12 together, so one colour
    // cannot pass for both cells.
    EXPECT_TRUE(Near(App::Testing::Centre(*track, s.ui.Get(second, "Elite"), 8.0f), 0x1B1527, 16));
    EXPECT_TRUE(Near(App::Testing::Centre(*track, s.ui.Get(firstRow, "Elite"), 8.0f), 0x4A3A68, 12));
    EXPECT_TRUE(Near(App::Testing::Centre(*track, s.ui.Get(second, "Free"), 8.0f), 0x3A4160, 12));
    EXPECT_GT(LightPixels(*track, s.ui.Get(second, "Free/Amount")), 60);
    EXPECT_GT(LightPixels(*track, s.Node("RewardsPage/Extra/Message")), 150);
    EXPECT_EQ(s.ui.TextOf(s.Node("Header/LevelBadge/Level")), "4");
    // Rows follow each other without overlapping, and the track ends above the extra reward.
    const auto first = PictureRect(firstRow);
    const auto next = PictureRect(second);
    // Rows may touch but not overlap, with level 1 above level 2.
    EXPECT_LE(first.Y + first.Height, next.Y);
    const auto viewport = PictureRect(s.Node("RewardsPage/Track"));
    // The track's own rectangle is compared, not its content, as the rows inside can be scrolled.
    EXPECT_LE(viewport.Y + viewport.Height, PictureRect(s.Node("RewardsPage/Extra")).Y);
}

}  // namespace
}  // namespace UI::Screens::BattlePass
